// The modify flow of the owner's management menu: the owned yacht is shown
// at the showroom with its saved configuration, the purchase menu charges or
// refunds the difference, and the yacht goes back to its mooring built from
// the record as saved, whatever was bought.
#pragma once

// Ends with the player on board at the mooring and closeMenus set, so the
// management menu closes too.
void ModifyYacht();

// The "Choose location" menu of the owner's management menu: the 36
// anchorages in two columns; a choice moves the yacht and the player there
// and closes the management menu too.
#pragma once

void LocationMenu();

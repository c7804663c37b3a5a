// The two free choices of the purchase menu: the country whose flag the
// yacht flies ("Choose country", 46 rows in two columns) and the yacht's
// name, typed on the game's on-screen keyboard. Both change the record in
// memory and rebuild the yacht so the flags and name boards show them.
#pragma once

void CountryMenu();
// An entry that is cancelled or empty changes nothing.
void EnterYachtName();

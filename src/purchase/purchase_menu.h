// The shop's main menu, "BRINECREST": seventeen rows that open the option
// lists, the country menu and the name entry (each followed by a rebuild of
// the yacht with the new cost line), step the camera, buy, or leave.
#pragma once

// Runs until back, or until "BUY YACHT" or "Exit" set closeMenus.
void PurchaseMenu();

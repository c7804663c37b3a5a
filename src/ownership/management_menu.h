// The owner's menu on the bridge point ("BRINECREST": change location,
// modify, pilot, sell, exit) and the sale, which refunds what was paid,
// forgets ownership and puts the shop back.
#pragma once

// Opened by the on-board controller with the player frozen on the bridge
// point; returns on back (the player still frozen, so it opens again next
// pass) or once a row has set closeMenus.
void ManagementMenu();

// Sells only what is owned: a repeat while select is held does nothing. A
// cash statistic that cannot be read, or a save that cannot be written,
// sells nothing: the yacht stays owned and streams back as usual.
void SellYacht();

// The twelve option-list menus of the shop: each shows its options and a
// "Change camera" row under a cost line, writes the chosen option's value and
// price into the yacht record (in memory only) and rebuilds the yacht so the
// choice is seen at once. Each runs until back and keeps only its
// highlighted row (menu/menu_rows.h).
#pragma once

void ModelMenu();
void FittingsMenu();
void LightingMenu();
void ColorMenu();
void Chopper1Menu();
void Chopper2Menu();
void Boat1Menu();
void Boat2Menu();
void Seashark1Menu();
void Seashark2Menu();
void Seashark3Menu();
void Seashark4Menu();

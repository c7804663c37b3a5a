// The game's help box for one frame: the prompts of the shop, the docks and
// the jacuzzi are issued every frame while they apply.
#pragma once

void ShowHelpText(const char* text);

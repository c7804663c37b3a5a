#include "menu/help_text.h"

#include "host/game_calls.h"

void ShowHelpText(const char* text) {
    BeginHelpText("STRING");
    AddTextComponentString(text);
    EndHelpText(0, false, true, -1);
}

#include "menu/help_text.h"

#include <cstdio>
#include <cstring>

#include "data/key_names.h"
#include "host/game_calls.h"
#include "host/game_text.h"
#include "host/keyboard_state.h"

namespace {

constexpr const char* kContextSymbol = "~INPUT_CONTEXT~";
constexpr size_t kPromptTextSize = 160;
constexpr size_t kKeyNameSize = 24;

}  // namespace

void ShowHelpText(const char* text) {
    BeginText(BeginHelpText, text);
    EndHelpText(0, false, true, -1);
}

void ContextPromptText(const char* text, char* out, size_t size) {
    const char* symbol = std::strstr(text, kContextSymbol);
    if (ContextKeysAreDefault() || symbol == nullptr) {
        std::snprintf(out, size, "%s", text);
        return;
    }
    char key[kKeyNameSize];
    KeyDisplayName(contextKey, key, sizeof key);
    const char* control = contextControl == kNoControl ? nullptr : ControlInputName(contextControl);
    const char* rest = symbol + std::strlen(kContextSymbol);
    while (*rest == ' ') ++rest;
    const int before = static_cast<int>(symbol - text);
    // A symbol shows as a button picture, which the texts follow with two
    // blanks; a key's name is a word and takes one.
    if (control != nullptr)
        std::snprintf(out, size, "%.*s%s or ~%s~  %s", before, text, key, control, rest);
    else
        std::snprintf(out, size, "%.*s%s %s", before, text, key, rest);
}

void ShowContextPrompt(const char* text) {
    char shown[kPromptTextSize];
    ContextPromptText(text, shown, sizeof shown);
    ShowHelpText(shown);
}

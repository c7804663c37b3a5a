#include "purchase/flag_and_name.h"

#include <cstdint>
#include <cstring>

#include "data/part_catalogue.h"
#include "host/game_calls.h"
#include "host/next_frame.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "menu/refresh_yacht.h"
#include "persistence/yacht_record.h"

namespace {

constexpr int32_t kCountryColumnSplit = 23;
constexpr int32_t kNameMaxLength = 32;       // the keyboard takes no more
constexpr int32_t kKeyboardTyping = 0;
constexpr int32_t kKeyboardConfirmed = 1;

void SelectCountry(int32_t row) {
    yachtRecord.country = row;
    RefreshYacht();
}

// Row r is country r; its label is the flag table's.
constexpr MenuDefinition kCountryMenu = {
    "Choose country", 25, nullptr, kCountryCount, kCountryColumnSplit,
    false,  // no cost line: a flag costs nothing
    true,   // keeps the name boards
    false,  // closeMenus is not for the country menu
    &countryRow, SelectCountry, CountryLabel,
};

}  // namespace

void CountryMenu() {
    ComputeAmountDue();
    RunMenu(kCountryMenu);
}

void EnterYachtName() {
    DisplayOnscreenKeyboard(1, "", "", "", "", "", "", kNameMaxLength);
    int32_t status = kKeyboardTyping;
    while ((status = UpdateOnscreenKeyboard()) == kKeyboardTyping) NextFrame(kNoOtherDuty);
    // After a cancel the game's buffer may still hold what was typed.
    if (status != kKeyboardConfirmed) return;
    const char* text = GetOnscreenKeyboardResult();
    if (IsStringNullOrEmpty(text)) return;
    const size_t length = strnlen(text, sizeof yachtRecord.yachtName - 1);
    std::memcpy(yachtRecord.yachtName, text, length);
    yachtRecord.yachtName[length] = '\0';
    RefreshYacht();
}

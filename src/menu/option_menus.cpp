// The twelve option menus built on the option tables, and the select action
// they share.
//
// Index: row labels | the twelve menus | select and run
#include "menu/option_menus.h"

#include <cstddef>
#include <cstdint>

#include "data/yacht_options.h"
#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "menu/refresh_yacht.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "purchase/preview_cameras.h"

namespace {

// ---- row labels ----------------------------------------------------------------
// A menu's rows: its options (data/yacht_options.h), then "Change camera".
template <size_t N>
struct RowLabels {
    const char* text[N + 1];
};
template <size_t N>
constexpr RowLabels<N> LabelsOf(const OptionRow (&options)[N]) {
    RowLabels<N> labels{};
    for (size_t i = 0; i < N; ++i) labels.text[i] = options[i].label;
    labels.text[N] = "Change camera";
    return labels;
}

constexpr RowLabels<3> kModelLabels = LabelsOf(kModelOptions);
constexpr RowLabels<2> kFittingsLabels = LabelsOf(kFittingsOptions);
constexpr RowLabels<8> kLightingLabels = LabelsOf(kLightingOptions);
constexpr RowLabels<16> kColorLabels = LabelsOf(kColorOptions);
constexpr RowLabels<10> kHelicopterLabels = LabelsOf(kHelicopterOptions);
constexpr RowLabels<9> kBoatLabels = LabelsOf(kBoatOptions);
constexpr RowLabels<2> kSeasharkLabels = LabelsOf(kSeasharkOptions);

// ---- the twelve menus ------------------------------------------------------------

struct OptionMenu {
    const char* title;
    float titleIndent;
    const OptionRow* options;
    int32_t optionCount;  // the "Change camera" row follows the options
    const char* const* labels;
    int32_t YachtRecord::*valueField;
    int32_t YachtRecord::*priceField;
    int32_t* highlightedRow;
};

template <size_t N>
constexpr int32_t CountOf(const OptionRow (&)[N]) {
    return static_cast<int32_t>(N);
}

enum OptionMenuId : size_t {
    kModelMenu, kFittingsMenu, kLightingMenu, kColorMenu, kChopper1Menu, kChopper2Menu,
    kBoat1Menu, kBoat2Menu, kSeashark1Menu, kSeashark2Menu, kSeashark3Menu, kSeashark4Menu,
};

// In OptionMenuId order.
constexpr OptionMenu kOptionMenus[] = {
    {"Choose model", 35, kModelOptions, CountOf(kModelOptions), kModelLabels.text,
     &YachtRecord::model, &YachtRecord::priceModel, &modelRow},
    {"Choose fittings", 25, kFittingsOptions, CountOf(kFittingsOptions), kFittingsLabels.text,
     &YachtRecord::fittings, &YachtRecord::priceFittings, &fittingsRow},
    {"Choose lighting", 25, kLightingOptions, CountOf(kLightingOptions), kLightingLabels.text,
     &YachtRecord::lighting, &YachtRecord::priceLighting, &lightingRow},
    {"Choose color", 35, kColorOptions, CountOf(kColorOptions), kColorLabels.text,
     &YachtRecord::color, &YachtRecord::priceColor, &colorRow},
    {"Choose Chopper 1", 15, kHelicopterOptions, CountOf(kHelicopterOptions), kHelicopterLabels.text,
     &YachtRecord::chopper1, &YachtRecord::priceChopper1, &chopper1Row},
    {"Choose Chopper 2", 15, kHelicopterOptions, CountOf(kHelicopterOptions), kHelicopterLabels.text,
     &YachtRecord::chopper2, &YachtRecord::priceChopper2, &chopper2Row},
    {"Choose Boat 1", 35, kBoatOptions, CountOf(kBoatOptions), kBoatLabels.text,
     &YachtRecord::boat1, &YachtRecord::priceBoat1, &boat1Row},
    {"Choose Boat 2", 35, kBoatOptions, CountOf(kBoatOptions), kBoatLabels.text,
     &YachtRecord::boat2, &YachtRecord::priceBoat2, &boat2Row},
    {"Choose Seashark 1", 10, kSeasharkOptions, CountOf(kSeasharkOptions), kSeasharkLabels.text,
     &YachtRecord::seashark1, &YachtRecord::priceSeashark1, &seashark1Row},
    {"Choose Seashark 2", 10, kSeasharkOptions, CountOf(kSeasharkOptions), kSeasharkLabels.text,
     &YachtRecord::seashark2, &YachtRecord::priceSeashark2, &seashark2Row},
    {"Choose Seashark 3", 10, kSeasharkOptions, CountOf(kSeasharkOptions), kSeasharkLabels.text,
     &YachtRecord::seashark3, &YachtRecord::priceSeashark3, &seashark3Row},
    {"Choose Seashark 4", 10, kSeasharkOptions, CountOf(kSeasharkOptions), kSeasharkLabels.text,
     &YachtRecord::seashark4, &YachtRecord::priceSeashark4, &seashark4Row},
};
static_assert(sizeof kOptionMenus / sizeof kOptionMenus[0] == kSeashark4Menu + 1, "one row per menu, in id order");

constexpr int64_t SumOfLargestBasePrices() {
    int64_t sum = 0;
    for (const OptionMenu& menu : kOptionMenus) {
        int64_t largest = 0;
        for (int32_t i = 0; i < menu.optionCount; ++i)
            if (menu.options[i].basePrice > largest) largest = menu.options[i].basePrice;
        sum += largest;
    }
    return sum;
}
static_assert(SumOfLargestBasePrices() == kLargestPricesSum,
              "the twelve menus must offer the options the dearest yacht is reckoned from");

// ---- select and run -------------------------------------------------------------

void SelectOption(const OptionMenu& menu, int32_t row) {
    if (row == menu.optionCount) {  // "Change camera": only the view changes
        CycleCamera();
        return;
    }
    const OptionRow& option = menu.options[row];
    // Vehicle model hashes are stored as the record's signed 32-bit fields.
    yachtRecord.*menu.valueField = static_cast<int32_t>(option.value);
    yachtRecord.*menu.priceField = PriceFor(option.basePrice);
    if (option.dropsSecondChopper) {
        yachtRecord.chopper2 = 0;
        yachtRecord.priceChopper2 = 0;
    }
    ComputeAmountDue();
    BuildCostText();
    RefreshYacht();
}

template <size_t kMenu>
void SelectIn(int32_t row) {
    SelectOption(kOptionMenus[kMenu], row);
}

template <size_t kMenu>
void RunOptionMenu() {
    constexpr const OptionMenu& menu = kOptionMenus[kMenu];
    static constexpr MenuDefinition definition = {
        menu.title, menu.titleIndent, menu.labels, menu.optionCount + 1, menu.optionCount + 1,
        true,   // cost line
        true,   // keeps the name boards
        false,  // closeMenus is not for the option lists
        menu.highlightedRow, &SelectIn<kMenu>,
    };
    ComputeAmountDue();
    BuildCostText();
    RunMenu(definition);
}

}  // namespace

void ModelMenu() { RunOptionMenu<kModelMenu>(); }
void FittingsMenu() { RunOptionMenu<kFittingsMenu>(); }
void LightingMenu() { RunOptionMenu<kLightingMenu>(); }
void ColorMenu() { RunOptionMenu<kColorMenu>(); }
void Chopper1Menu() { RunOptionMenu<kChopper1Menu>(); }
void Chopper2Menu() { RunOptionMenu<kChopper2Menu>(); }
void Boat1Menu() { RunOptionMenu<kBoat1Menu>(); }
void Boat2Menu() { RunOptionMenu<kBoat2Menu>(); }
void Seashark1Menu() { RunOptionMenu<kSeashark1Menu>(); }
void Seashark2Menu() { RunOptionMenu<kSeashark2Menu>(); }
void Seashark3Menu() { RunOptionMenu<kSeashark3Menu>(); }
void Seashark4Menu() { RunOptionMenu<kSeashark4Menu>(); }

// The menu loop: draws a frame of the menu until the pacing deadline passes,
// then polls the buttons once and acts on the first held one. Also owns the
// shared menu state (closeMenus, amountDue, costText).
//
// Index: shared state | drawing one frame | the loop
#include "menu/menu_loop.h"

#include <cstdio>

#include "host/flight_recorder.h"
#include "host/game_calls.h"
#include "host/next_frame.h"
#include "host/platform.h"
#include "menu/menu_input.h"
#include "persistence/yacht_record.h"

// ---- shared state ------------------------------------------------------------

bool closeMenus = false;
int32_t amountDue = 0;
char costText[kCostTextSize] = "";

void ResetMenuLoop() {
    closeMenus = false;
    amountDue = 0;
    costText[0] = '\0';
}

namespace {

int64_t PriceSum() {
    const YachtRecord& r = yachtRecord;
    const int32_t prices[] = {r.priceModel,     r.priceFittings,  r.priceLighting,  r.priceColor,
                              r.priceChopper1,  r.priceChopper2,  r.priceBoat1,     r.priceBoat2,
                              r.priceSeashark1, r.priceSeashark2, r.priceSeashark3, r.priceSeashark4};
    int64_t sum = 0;
    for (int32_t price : prices) sum += price;
    return sum;
}

int32_t ClampTo32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t SumOfPrices() { return ClampTo32(PriceSum()); }

void ComputeAmountDue() { amountDue = ClampTo32(PriceSum() - yachtRecord.amountPaid); }

void BuildCostText() {
    // The magnitude in 64 bits: minus the smallest 32-bit value does not fit in 32.
    const bool refund = amountDue < 0;
    const int64_t magnitude = refund ? -static_cast<int64_t>(amountDue) : amountDue;
    char digits[kThousandsTextSize];
    FormatThousands(static_cast<uint64_t>(magnitude), digits);
    std::snprintf(costText, sizeof costText, "%s%s", refund ? "COST : -$" : "COST : $", digits);
}

// ---- drawing one frame ---------------------------------------------------------

namespace {

// Pixels, as (marginY, top, left, textIndent) for DrawMenuLine.
constexpr float kTitleMarginY = 15.0f;
constexpr float kTitleTop = 18.0f;
constexpr float kRowMarginY = 3.0f;
constexpr float kFirstRowTop = 60.0f;
constexpr float kRowPitch = 18.0f;
constexpr float kRowTextIndent = 9.0f;
constexpr float kActiveRowTextIndent = 7.0f;

constexpr uint64_t kNavigationDelayMs = 150;
constexpr uint64_t kSelectDelayMs = 200;

const char* RowLabel(const MenuDefinition& menu, int32_t row) {
    return menu.rows != nullptr ? menu.rows[row] : menu.rowLabel(row);
}

void DrawRow(const MenuDefinition& menu, int32_t row, bool active) {
    const bool secondColumn = row >= menu.columnSplit;
    const int32_t place = secondColumn ? row - menu.columnSplit : row;
    DrawMenuLine(RowLabel(menu, row), kRowMarginY, kFirstRowTop + kRowPitch * static_cast<float>(place),
                 secondColumn ? kMenuPanelWidth : 0.0f, active ? kActiveRowTextIndent : kRowTextIndent, active,
                 false);
}

void DrawMenuFrame(const MenuDefinition& menu) {
    const int32_t highlighted = *menu.highlightedRow;
    DrawMenuLine(menu.title, kTitleMarginY, kTitleTop, 0.0f, menu.titleIndent, false, true);
    for (int32_t row = 0; row < menu.rowCount; ++row)
        if (row != highlighted) DrawRow(menu, row, false);
    // Last, so it stands over the rows it overlaps.
    DrawRow(menu, highlighted, true);
    if (menu.costLine)
        DrawMenuLine(costText, kRowMarginY, kFirstRowTop + kRowPitch * static_cast<float>(menu.rowCount), 0.0f,
                     kRowTextIndent, false, false);
    // In the new frame the menu's controls are its own before anything in it
    // reads them or a select action runs (a disable lasts one frame).
    NextFrame(kDutyMenuControls | (menu.keepsNameBoards ? kDutyNameBoards : kNoOtherDuty));
}

void PlayNavigationSound() { PlaySoundFrontend(-1, "NAV_UP_DOWN", "HUD_FRONTEND_DEFAULT_SOUNDSET", false); }

}  // namespace

// ---- the loop ----------------------------------------------------------------------

void RunMenu(const MenuDefinition& menu) {
    int32_t& row = *menu.highlightedRow;
    uint64_t delay = kNavigationDelayMs;
    RecordNamedStep("menu opened: %s", menu.title);
    ClaimMenuControls();  // this frame is the menu's from here on
    // The press that opened this menu (a select in the menu before) may still
    // be held: it belongs to that menu, not to the row highlighted here. Until
    // select has been seen up, it is watched every frame, so a quick second
    // press before the first poll still counts.
    bool selectReleased = false;
    const auto watchForRelease = [&selectReleased] {
        if (selectReleased) return;
        bool held = false;
        GetMenuButtons(&held, nullptr, nullptr, nullptr);
        selectReleased = !held;
    };
    watchForRelease();
    for (;;) {
        const uint64_t deadline = GetTickCount64() + delay;
        do {
            DrawMenuFrame(menu);
            watchForRelease();
        } while (GetTickCount64() < deadline);

        bool select = false, back = false, up = false, down = false;
        GetMenuButtons(&select, &back, &up, &down);
        if (select && selectReleased) {
            PlayNavigationSound();
            RecordNamedStep("menu %s: row %d selected", menu.title, row);
            menu.select(row);
            // The action may have spent frames of its own (a rebuild): the
            // frame it ended in is the menu's again.
            ClaimMenuControls();
            delay = kSelectDelayMs;
        } else if (back || (menu.honoursCloseMenus && closeMenus)) {
            PlayNavigationSound();
            RecordNamedStep("menu closed: %s", menu.title);
            return;
        } else if (up) {
            PlayNavigationSound();
            row = row == 0 ? menu.rowCount - 1 : row - 1;
            delay = kNavigationDelayMs;
        } else if (down) {
            PlayNavigationSound();
            row = row == menu.rowCount - 1 ? 0 : row + 1;
            delay = kNavigationDelayMs;
        } else {
            delay = 0;
        }
    }
}

// A shop visit played as a player plays it: the menu keys pressed and let go
// through the host's keyboard callback, a menu driven to a row and the row
// chosen, the on-screen keyboard typed on; and what the player then sees and
// holds: the open menu, the cost line, the notifications, the cash, the save
// file, where they stand and what stands in the world.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "host/host_library.h"
#include "host/keyboard_state.h"
#include "host/script_main.h"
#include "menu/menu_rows.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/checkout.h"
#include "purchase/preview.h"
#include "purchase/purchase_menu.h"
#include "sim/map.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "sim/water.h"
#include "tests/support/harness.h"
#include "tests/support/menu_keys.h"
#include "tests/support/read_only_folder.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace shop_test {

using namespace menu_keys;

// The rows of "BRINECREST", as the player counts them.
enum PurchaseMenuRow : int32_t {
    kModelRow = 0, kFittingsRow = 1, kLightingRow = 2, kColorRow = 3, kCountryRow = 4, kNameRow = 5,
    kChopper1Row = 6, kChopper2Row = 7, kBoat1Row = 8, kBoat2Row = 9, kSeashark1Row = 10,
    kChangeCameraRow = 14, kBuyRow = 15, kExitRow = 16,
};
constexpr int32_t kPurchaseRows = 17;

// Places of the world: the shop point is the product's (one rule for the
// prompt's radius and the soak), the others written from what the player is
// told, not from the product's tables.
inline const sim::Vec3 kShopPoint{shopPoint.x, shopPoint.y, shopPoint.z};
inline const sim::Vec3 kShopExit{-716.136f, -1296.18f, 5.101f};
inline const sim::Vec3 kPreviewWaitPoint{-1618.47f, -1828.24f, 5.89f};
constexpr const char* kShowroomSection = "apa_yacht_grp04_3";  // Vespucci Beach 3, anchorage 12

inline uint32_t CashStat(const char* name = "SP0_TOTAL_CASH") { return sim::Joaat(name); }

inline const char* const kNotEnoughMoney = "Sorry, not enought money to purchase this yacht.";
inline const char* const kThankYou = "Thank you for your purchase. Enjoy your yacht!";

class ShopTest : public harness::ScriptTest {
protected:
    void SetUp() override {
        harness::ScriptTest::SetUp();
        // The script's own keyboard callback, as the host calls it: the keys
        // the player presses reach the menus through it.
        keyboardHandlerRegister(OnKeyboardMessage);
    }

    void TearDown() override {
        harness::MakeWritableAgain();
        keyboardHandlerUnregister(OnKeyboardMessage);
        for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
        sim::ClearErrors();
        harness::ScriptTest::TearDown();
    }

    // ---- the player's hands -------------------------------------------------------
    // The player waits for the picture: nothing is pressed while the screen is
    // faded or fading.
    void WaitForPicture() {
        RunUntil([] { return sim::ScreenBlackness() == 0.0f; }, 3000, "the screen to come back");
    }
    static size_t Sounds() { return sim::Log().CountOf("PlaySoundFrontend"); }

    // Pressed until the open menu acts on it (its navigation sound), then let
    // go; a key let go stays up for a frame at least.
    void Tap(uint32_t key) {
        WaitForPicture();
        const size_t before = Sounds();
        sim::HoldKey(key);
        RunUntil([before] { return Sounds() > before; }, 300, "the menu to act on the key");
        Release(key);
    }
    // Held for `frames` frames whatever happens meanwhile.
    void Hold(uint32_t key, int frames) {
        sim::HoldKey(key);
        RunFrames(frames);
        Release(key);
    }
    void Release(uint32_t key) {
        sim::ReleaseKey(key);
        RunFrames(1);
    }
    // Holds up or down, whichever is the shorter way round, until the
    // highlight stands on the row.
    void Highlight(const int32_t* row, int32_t rowCount, int32_t target) {
        WaitForPicture();
        if (*row == target) return;
        const int32_t downSteps = (target - *row + rowCount) % rowCount;
        const uint32_t key = downSteps <= rowCount - downSteps ? kDownArrow : kUpArrow;
        sim::HoldKey(key);
        RunUntil([row, target] { return *row == target; }, 2000, "the highlight to reach row " + std::to_string(target));
        Release(key);
    }
    void Choose(const int32_t* row, int32_t rowCount, int32_t target) {
        Highlight(row, rowCount, target);
        Tap(kEnter);
    }
    // From the purchase menu into "Choose model", onto the row (chosen, or
    // only highlighted), and back once the purchase menu's rebuild is done.
    void VisitModelMenu(int32_t row, bool choose) {
        Choose(&purchaseRow, kPurchaseRows, kModelRow);
        WaitForMenu("Choose model");
        if (choose)
            Choose(&modelRow, 4, row);
        else
            Highlight(&modelRow, 4, row);
        Tap(kBackspace);
        WaitForMenu("BRINECREST");
        WaitForPicture();
    }

    // ---- flows, started as the game starts them ------------------------------------------
    // What the buy prompt runs once the player asks for the shop.
    static void NewPurchaseVisit() {
        PreparePreview();
        PurchaseMenu();
        Checkout();
    }
    void StartVisit(std::function<void()> visit, const char* firstMenu = "BRINECREST") {
        StartOnScript(std::move(visit));
        WaitForMenu(firstMenu);
    }
    void WaitForMenu(const std::string& title) {
        RunUntil([title] { return harness::MenuTitle() == title; }, 3000, "the menu \"" + title + "\"");
    }
    void WaitForVisitToEnd() { RunUntil([this] { return ScriptFunctionDone(); }, 5000, "the visit to end"); }

    // ---- what the player brings ---------------------------------------------------------------
    void MakeShopMarkers() {
        ASSERT_TRUE(RunOnScript([] {
            shopBlip = AddBlipForCoord(kShopPoint.x, kShopPoint.y, kShopPoint.z);
            shopCheckpoint = CreateCheckpoint(45, kShopPoint.x, kShopPoint.y, kShopPoint.z - 1.0f, 0.0f, 0.0f, 0.0f,
                                              1.5f, 245, 245, 112, 180, 0);
        }));
    }
    // An owner with this save, aboard the yacht the main loop has streamed
    // in at its mooring, its map blip made.
    void BoardOwnedYacht(const std::string& save) {
        WriteFile("Brinecrest/Brinecrest.sav", save);
        ASSERT_TRUE(RunOnScript([] { LoadYachtRecord(); }));
        sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z + 10.0f});
        ASSERT_TRUE(RunOnScript([] {
            while (!yachtSpawned) {
                MainLoopPass();
                scriptWait(0);
            }
            // The owned pass made it; one blip only, or the first is lost.
            if (!yachtBlipShown) {
                yachtBlip = AddBlipForCoord(anchorPosition.x, anchorPosition.y, anchorPosition.z);
                yachtBlipShown = true;
            }
        }));
        sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    }

    // ---- what the player sees and holds ---------------------------------------------------------------
    static std::string CostLine() {
        const auto& texts = sim::LastFrame().texts;
        return texts.empty() ? std::string() : texts.back().text;
    }
    static std::vector<std::string> PostBodies() {
        std::vector<std::string> bodies;
        for (const sim::FeedPost& post : sim::FeedPosts()) bodies.push_back(post.body);
        return bodies;
    }
    // The value of a key of the save file as written on disk, "" when absent.
    std::string Saved(const std::string& key) const {
        const std::string text = ReadFile("Brinecrest/Brinecrest.sav");
        const std::string start = key + "=";
        for (size_t at = 0; at < text.size();) {
            size_t end = text.find_first_of("\r\n", at);
            if (end == std::string::npos) end = text.size();
            if (text.compare(at, start.size(), start) == 0) return text.substr(at + start.size(), end - at - start.size());
            at = end + 1;
        }
        return "";
    }
    static bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
    static float PlayerDistanceTo(const sim::Vec3& point) { return sim::Distance(sim::PlayerPosition(), point); }
    static size_t Hulls() { return sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(); }
};

}  // namespace shop_test

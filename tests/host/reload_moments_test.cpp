// A reload from any moment is a first start: whatever the script was doing
// when the game reloaded, what it does afterwards (every game call over the
// frames it takes to build, show and stream everything, and every file it
// writes) is what a script the game has just loaded does in the same world
// with the same files. The first start is played by a twin of the test's
// process forked before the script ever ran, so no global can be left off a
// list: a value kept over the reload shows as a call made otherwise.
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "data/anchorages.h"
#include "host/entry_point.h"
#include "menu/menu_rows.h"
#include "onboard/jacuzzi.h"
#include "onboard/onboard_controller.h"
#include "ownership/name_boards.h"
#include "ownership/yacht_blip.h"
#include "persistence/yacht_record.h"
#include "purchase/checkout.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/screen.h"
#include "sim/sim.h"
#include "tests/support/first_start.h"
#include "tests/support/harness.h"
#include "tests/support/menu_keys.h"
#include "world/map_data.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

using namespace menu_keys;

constexpr const char* kOwnedSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=12\n";
const sim::Vec3 kShopPoint{-714.105f, -1297.27f, 5.101f};
const uint32_t kCash = sim::Joaat("SP0_TOTAL_CASH");
constexpr int kLoadingScreenFrames = 20;
// Long enough for the yacht to be built, its boards drawn, its guests seated
// and a wait for a hull that never comes to be given up and told.
constexpr int kFramesCompared = 1300;

int twinModule;  // its address stands in for the twin's module handle
void LoadTwinScript() { DllMain(&twinModule, kProcessAttach, nullptr); }

sim::Vec3 Mooring() {
    const Vector3 p = AnchoragePosition(12);
    return sim::Vec3{p.x, p.y, p.z + 10.0f};
}
sim::Vec3 AsVec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }

// ---- after the reload, in both runs --------------------------------------------------------------
// The same player's hands in the reloaded run and in the twin's first start:
// what a value kept over the reload would change shows only when the script
// is used again (a visit ended, the bridge left in a mission, a stay in the
// jacuzzi), so the player uses it. Each step reads the world and the globals
// of its own run; one that does not come cuts the run short, which the
// comparison shows.
bool tourWhole = true;  // every step of the player's came, in this run
void Reach(const std::function<bool()>& condition, int frameLimit) {
    if (!sim::RunUntil(condition, frameLimit)) tourWhole = false;
}
bool PictureBack() { return sim::ScreenBlackness() == 0.0f && sim::RenderingCamera() == sim::kNoCamera; }

void TapKey(uint32_t key) {
    Reach([] { return sim::ScreenBlackness() == 0.0f; }, 3000);
    const size_t before = sim::Log().CountOf("PlaySoundFrontend");
    sim::HoldKey(key);
    Reach([before] { return sim::Log().CountOf("PlaySoundFrontend") > before; }, 300);
    sim::ReleaseKey(key);
    sim::RunFrames(1);
}
void ChooseRow(const int32_t* row, int32_t target) {
    for (int step = 0; *row != target && step < 40; ++step) TapKey(kDownArrow);
    TapKey(kEnter);
}
void HoldContextUntil(const std::function<bool()>& condition) {
    sim::SetControlPressed(2, 74, true);
    Reach(condition, 3000);
    sim::SetControlPressed(2, 74, false);
    sim::RunFrames(1);
}

void ShopAgain() {
    sim::SetPlayerPosition(kShopPoint);
    HoldContextUntil([] { return harness::MenuTitle() == "BRINECREST" && sim::ScreenBlackness() == 0.0f; });
    ChooseRow(&purchaseRow, 16);  // "Exit"
    Reach(PictureBack, 3000);
    sim::RunFrames(60);
}

void AtTheHelmAgain() {
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    Reach([] { return harness::MenuTitle() == "BRINECREST" && sim::ScreenBlackness() == 0.0f; }, 600);
    ChooseRow(&managementRow, 2);  // "Pilot yacht"
    Reach([] { return dockingActive; }, 3000);
    sim::RunFrames(60);
}

void AboardAgain() {
    if (!yachtSpawned) return;  // a hull that never comes: the comparison has seen the give-up
    // The bridge: reached while a mission runs (no menu), then Back, then a
    // mission begun while the menu is open and ended after it, then a modify
    // visit left by "Exit".
    sim::SetMissionRunning(true, true);
    sim::RunFrames(5);
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
    sim::RunFrames(10);
    sim::SetMissionRunning(false, true);
    Reach([] { return harness::MenuTitle() == "BRINECREST"; }, 600);
    TapKey(kBackspace);
    sim::RunFrames(10);
    sim::SetMissionRunning(true, true);
    sim::RunFrames(5);
    TapKey(kBackspace);
    sim::RunFrames(30);
    sim::SetMissionRunning(false, true);
    Reach([] { return harness::MenuTitle() == "BRINECREST" && managementRow == 0; }, 600);
    ChooseRow(&managementRow, 1);  // "Modify yacht"
    Reach([] { return harness::MenuTitle() == "BRINECREST" && sim::RenderingCamera() != sim::kNoCamera; }, 3000);
    ChooseRow(&purchaseRow, 16);  // "Exit"
    Reach(PictureBack, 3000);
    sim::RunFrames(60);
    // A stay in the jacuzzi, at its first free place; then the helm.
    if (yachtRecord.model == 0) return AtTheHelmAgain();
    int32_t seat = 1;
    while (seat < kJacuzziSeatCount && !seatFree[seat]) ++seat;
    sim::SetPlayerPosition(AsVec(yachtPositions.jacuzziSeatPos[seat]));
    HoldContextUntil([] { return jacuzziState == kJacuzziInWater; });
    sim::RunFrames(30);
    HoldContextUntil([] { return jacuzziState == kJacuzziOutside; });
    sim::RunFrames(60);
    AtTheHelmAgain();
}

void PlayAgain() {
    if (yachtRecord.owned == 1)
        AboardAgain();
    else
        ShopAgain();
}

class ReloadMomentTest;

// A moment of play: the world and files the script starts in (the twin's
// too), what the player does to reach the moment, and where the loaded save
// puts them.
struct Moment {
    const char* name;
    bool owned;
    std::function<void()> world;  // before the script first runs; may be empty
    std::function<void(ReloadMomentTest&)> reach;
    void (*changed)() = nullptr;  // the world's settings the moment changed, as the save loads
};
void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }

class ReloadMomentTest : public harness::ScriptTest, public ::testing::WithParamInterface<Moment> {
public:
    bool Until(const std::function<bool()>& condition, int frameLimit, const std::string& what) {
        return RunUntil(condition, frameLimit, what);
    }
    void RunFramesForMoment(int count) { RunFrames(count); }
    void EditSave(const std::string& text) { WriteFile("Brinecrest/Brinecrest.sav", text); }
    void WaitForPicture() { Until([] { return sim::ScreenBlackness() == 0.0f; }, 3000, "the screen to come back"); }
    void WaitForMenu(const std::string& title) {
        Until([title] { return harness::MenuTitle() == title && sim::ScreenBlackness() == 0.0f; }, 3000, "the menu \"" + title + "\"");
    }
    // Pressed until the open menu acts on it (its sound), then let go.
    void Tap(uint32_t key) {
        WaitForPicture();
        const size_t before = sim::Log().CountOf("PlaySoundFrontend");
        sim::HoldKey(key);
        Until([before] { return sim::Log().CountOf("PlaySoundFrontend") > before; }, 300, "the menu to act on the key");
        sim::ReleaseKey(key);
        RunFrames(1);
    }
    void Choose(const int32_t* row, int32_t target) {
        WaitForPicture();
        // Bounded: a menu that stops answering fails here, not at the suite's timeout.
        for (int step = 0; *row != target && step < 40; ++step) Tap(kDownArrow);
        if (*row != target) ADD_FAILURE() << "the highlight never reached row " << target;
        Tap(kEnter);
    }
    void PressContextUntil(const std::function<bool()>& condition, const std::string& what) {
        sim::SetControlPressed(2, 74, true);
        Until(condition, 3000, what);
        sim::SetControlPressed(2, 74, false);
    }

    // ---- the places -------------------------------------------------------------------------------
    void Aboard() { Until([] { return yachtSpawned && nameBoardState == 3 && yachtBlipShown; }, 3000, "the yacht"); }
    void AtTheBridge() {
        Aboard();
        sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgePoint));
        WaitForMenu("BRINECREST");
    }
    void InTheShop() {
        sim::SetPlayerPosition(kShopPoint);
        PressContextUntil([] { return harness::MenuTitle() == "BRINECREST"; }, "the shop's menu");
        WaitForMenu("BRINECREST");
    }
    void InTheModifyVisit() {
        AtTheBridge();
        Choose(&managementRow, 1);
        WaitForMenu("BRINECREST");
        Until([] { return managementRow == 1 && sim::RenderingCamera() != sim::kNoCamera; }, 3000, "the showroom");
    }
    void IntoTheJacuzzi(int32_t state) {
        Aboard();
        int32_t seat = 1;
        while (seat < kJacuzziSeatCount && !seatFree[seat]) ++seat;
        sim::SetPlayerPosition(AsVec(yachtPositions.jacuzziSeatPos[seat]));
        PressContextUntil([] { return jacuzziState == kJacuzziInWater; }, "the seat");
        if (state == kJacuzziInWater || state == kJacuzziLoading) return;
        RunFrames(5);
        PressContextUntil([state] { return jacuzziState == state; }, "the jacuzzi state " + std::to_string(state));
    }

    void PlayAndCompare() {
        const Moment& moment = GetParam();
        sim::SetStat(kCash, 900'000'000);
        if (moment.owned) {
            WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
            sim::SetPlayerPosition(Mooring());
        }
        if (moment.world) moment.world();
        first_start::ForkTwins(LoadTwinScript);
        LoadScript();
        moment.reach(*this);
        if (HasFailure()) return;
        // Nothing is held as the save loads: the twin holds nothing either.
        for (uint32_t key : {kEnter, kBackspace, kDownArrow, kUpArrow}) sim::ReleaseKey(key);
        sim::SetControlPressed(2, 74, false);
        RunFrames(1);
        // Where the loaded save puts an owner (a purchase may just have made one).
        const sim::Vec3 at = yachtRecord.owned == 1 ? Mooring() : kShopPoint;
        EXPECT_EQ(first_start::ReloadBesideAFirstStart(at, kLoadingScreenFrames, kFramesCompared, PlayAgain,
                                                                moment.changed),
                  "");
        EXPECT_TRUE(tourWhole) << "the player's steps after the reload did not all come";
    }
};

TEST_P(ReloadMomentTest, TheScriptDoesWhatAFirstStartDoes) { PlayAndCompare(); }

// The option menus of the purchase menu, by their row.
Moment ShopMenu(const char* name, int32_t row, const char* title) {
    return {name, false, nullptr, [row, title](ReloadMomentTest& t) {
                t.InTheShop();
                t.Choose(&purchaseRow, row);
                t.WaitForMenu(title);
            }};
}

const Moment kMoments[] = {
    {"ShopFadeToTheShowroom", false, nullptr,
     [](ReloadMomentTest& t) {
         sim::SetPlayerPosition(kShopPoint);
         t.PressContextUntil([] { return sim::ScreenFadingOrFadedOut(); }, "the fade to the showroom");
     }},
    {"ShopMenu", false, nullptr, [](ReloadMomentTest& t) { t.InTheShop(); }},
    {"ShopSecondCamera", false, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheShop();
         t.Choose(&purchaseRow, 14);
     }},
    ShopMenu("ModelMenu", 0, "Choose model"),
    ShopMenu("FittingsMenu", 1, "Choose fittings"),
    ShopMenu("LightingMenu", 2, "Choose lighting"),
    ShopMenu("ColorMenu", 3, "Choose color"),
    ShopMenu("CountryMenu", 4, "Choose country"),
    ShopMenu("Chopper1Menu", 6, "Choose Chopper 1"),
    ShopMenu("Boat1Menu", 8, "Choose Boat 1"),
    ShopMenu("Boat2Menu", 9, "Choose Boat 2"),
    ShopMenu("Seashark1Menu", 10, "Choose Seashark 1"),
    ShopMenu("Seashark2Menu", 11, "Choose Seashark 2"),
    ShopMenu("Seashark3Menu", 12, "Choose Seashark 3"),
    ShopMenu("Seashark4Menu", 13, "Choose Seashark 4"),
    {"ShopRebuildAfterAChoice", false, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheShop();
         t.Choose(&purchaseRow, 0);
         t.WaitForMenu("Choose model");
         t.Choose(&modelRow, 2);
         t.Tap(kBackspace);
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 300, "the rebuild's fade");
     }},
    {"ShopNameKeyboard", false, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheShop();
         t.Choose(&purchaseRow, 5);
         t.Until([] { return sim::KeyboardOpen(); }, 300, "the on-screen keyboard");
     }},
    {"CheckoutFade", false, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheShop();
         t.Choose(&purchaseRow, 15);
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 100, "the purchase's fade");
     }},
    // Paid and saved, the thanks not yet told.
    {"PurchaseBeforeItsThanks", false, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheShop();
         t.Choose(&purchaseRow, 15);
         t.Until([] { return purchaseMade; }, 300, "the payment");
     }},
    {"NameBoardsLoading", true, nullptr,
     [](ReloadMomentTest& t) {
         t.Until([] { return yachtSpawned && nameBoardState > 0 && nameBoardState < 3; }, 3000, "the boards loading");
     }},
    {"ManagementMenu", true, nullptr, [](ReloadMomentTest& t) { t.AtTheBridge(); }},
    {"HeldOnTheBridgeAfterBack", true, nullptr,
     [](ReloadMomentTest& t) {
         t.AtTheBridge();
         t.Tap(kBackspace);
         t.Until([] { return heldOwner != 0; }, 300, "the owner held after Back");
     }},
    {"ChangeLocationMenu", true, nullptr,
     [](ReloadMomentTest& t) {
         t.AtTheBridge();
         t.Choose(&managementRow, 0);
         t.WaitForMenu("Choose location");
     }},
    {"ModifyFade", true, nullptr,
     [](ReloadMomentTest& t) {
         t.AtTheBridge();
         t.Choose(&managementRow, 1);
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 300, "the modify visit's fade");
     }},
    {"ModifyMenu", true, nullptr, [](ReloadMomentTest& t) { t.InTheModifyVisit(); }},
    {"ModifyOptionMenu", true, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheModifyVisit();
         t.Choose(&purchaseRow, 3);
         t.WaitForMenu("Choose color");
     }},
    // The ORION of a shop visit has no second pad: the PISCES owned here has.
    {"ModifyChopper2Menu", true, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheModifyVisit();
         t.Choose(&purchaseRow, 7);
         t.WaitForMenu("Choose Chopper 2");
     }},
    {"ModifyCheckoutFade", true, nullptr,
     [](ReloadMomentTest& t) {
         t.InTheModifyVisit();
         t.Choose(&purchaseRow, 15);
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 100, "the modification's fade");
     }},
    {"Helm", true, nullptr,
     [](ReloadMomentTest& t) {
         t.AtTheBridge();
         t.Choose(&managementRow, 2);
         t.Until([] { return dockingActive && nameBoardState == 3; }, 3000, "the helm");
     }},
    {"PassageFade", true, nullptr,
     [](ReloadMomentTest& t) {
         t.Aboard();
         sim::SetPlayerPosition(AsVec(yachtPositions.passage1EntryPos));
         t.Until([] { return sim::ScreenFadingOrFadedOut(); }, 50, "the passage's fade");
     }},
    {"JacuzziEntering", true, nullptr, [](ReloadMomentTest& t) { t.IntoTheJacuzzi(kJacuzziLoading); }},
    {"JacuzziSeated", true, nullptr, [](ReloadMomentTest& t) { t.IntoTheJacuzzi(kJacuzziInWater); }},
    {"JacuzziLeaving", true, nullptr, [](ReloadMomentTest& t) { t.IntoTheJacuzzi(kJacuzziLeaving); }},
    // The hull never comes, before the reload and after it: the give-up is
    // told again, as at a first start.
    {"GiveUpAndItsRetryPause", true, [] { sim::SetHullPlacementFrames(sim::kNeverFrames); },
     [](ReloadMomentTest& t) {
         t.Until([] { return sim::FeedPosts().size() == 1; }, 2000, "the give-up");
         t.RunFramesForMoment(60);
     }},
    {"NameBoardsGiveUpAndItsRetryPause", true, [] { sim::SetMovieMissing("YACHT_NAME"); },
     [](ReloadMomentTest& t) {
         t.Until([] { return sim::FeedPosts().size() == 1; }, 2000, "the boards' give-up");
         t.RunFramesForMoment(60);
     }},
    // Another script held the screen through a passage's fade and has let
    // it go as the save loads; the fade's retry pause was running.
    {"FadeGiveUpAndItsRetryPause", true, [] { sim::SetFadeOutsNeverComplete(true); },
     [](ReloadMomentTest& t) {
         t.Aboard();
         sim::SetPlayerPosition(AsVec(yachtPositions.passage1EntryPos));
         t.Until([] { return sim::FeedPosts().size() == 1; }, 1000, "the fade's give-up");
         t.RunFramesForMoment(60);
     },
     [] { sim::SetFadeOutsNeverComplete(false); }},
    // Moored at Paleto Bay (anchorage 5), the save then edited to an
    // anchorage that is none of the 36: the loaded save's yacht stands at 12.
    {"SaveEditedToNoAnchorage", true,
     [] {
         std::ofstream("Brinecrest/Brinecrest.sav") << "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=5\n";
         const Vector3 five = AnchoragePosition(5);
         sim::SetPlayerPosition(sim::Vec3{five.x, five.y, five.z + 10.0f});
     },
     [](ReloadMomentTest& t) {
         t.Aboard();
         t.EditSave("[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=99\n");
     }},
    {"MapDataMayBeOff", true, nullptr,
     [](ReloadMomentTest& t) {
         t.Aboard();
         sim::SetMissionRunning(true, true);
         t.RunFramesForMoment(30);
         sim::SetLoadingScreenFrames(200);
         sim::SetMissionRunning(false, true);
         t.Until([] { return mapDataMayBeOff && !missionRunning; }, 30, "the map data marked as possibly off");
     }},
    {"MissionRunning", true, nullptr,
     [](ReloadMomentTest& t) {
         t.Aboard();
         sim::SetMissionRunning(true, true);
         t.Until([] { return missionRunning; }, 30, "the mission");
         t.RunFramesForMoment(30);
     }},
};

INSTANTIATE_TEST_SUITE_P(Moments, ReloadMomentTest, ::testing::ValuesIn(kMoments),
                         [](const ::testing::TestParamInfo<Moment>& moment) { return moment.param.name; });

}  // namespace

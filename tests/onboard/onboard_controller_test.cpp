// The on-board frame as the player meets it: what runs at which distance from
// the anchorage, the guests' clips (fresh ones on every return), the four
// one-way passages, the bridge point, and an ORION with no jacuzzi.
//
// UpdateOnBoard runs on the script once per frame, as the main loop's owned
// branch runs it.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "onboard/jacuzzi.h"
#include "onboard/onboard_controller.h"
#include "tests/onboard/onboard_fixture.h"

namespace {

using onboard_test::AsVec;
using onboard_test::CallsOn;
using onboard_test::kBartenderDict;
using onboard_test::Offset;
using onboard_test::Place;

constexpr const char* kGuestStanding01 = "anim@amb@yacht@jacuzzi@standing@female@variation_01@";
constexpr const char* kGuestSeated01 = "anim@amb@yacht@jacuzzi@seated@female@variation_01@";

class OnBoardControllerTest : public onboard_test::OnBoardTest {
protected:
    void StartFrames() {
        StartOnScript([] {
            for (;;) {
                UpdateOnBoard();
                scriptWait(0);
            }
        });
        RunFrame();
    }
    static bool ManagementMenuShowing() {
        for (const sim::DrawnText& t : sim::LastFrame().texts)
            if (t.text == "BRINECREST") return true;
        return false;
    }

    // The player `metres` north of the anchorage; the y values stay in one
    // binade of float, so the distance the game computes is exact.
    static void PlaceAt(float metres) {
        sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y + metres, anchorPosition.z});
    }

    // A PISCES with one guest, at seat 3, the player 300 m off: the frames
    // run until the guest's first clip plays; the guest.
    int32_t StartWithTheGuestAtSeat3() {
        Build(2, {3});
        const int32_t guest = yachtEntities.jacuzziGuests[3];
        PlaceAt(300.0f);
        StartFrames();
        EXPECT_TRUE(RunUntil([&] { return sim::Details(guest).anims.size() == 1; }, 20, "the first clip"));
        return guest;
    }

    static size_t CountInLastFrame(const std::string& role) {
        size_t count = 0;
        for (const sim::Call* c : sim::Log().CallsTo(role))
            if (c->frame == sim::FrameNumber() - 1) ++count;
        return count;
    }
};

// ---- the gates ---------------------------------------------------------------------------

struct GateCase {
    float metres;
    bool guests;  // the guests' clips are looked at
    bool near;    // the passages, the bridge point and the jacuzzi are looked at
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.metres << " m"; }

class GateTest : public OnBoardControllerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(GateTest, WhatRunsDependsOnTheDistanceFromTheAnchorage) {
    const GateCase& c = GetParam();
    Build(1, {2, 7});
    PlaceAt(300.0f);
    StartFrames();
    RunFrames(5);
    ASSERT_FALSE(guestAnimRestart);

    PlaceAt(c.metres);
    RunFrame();
    EXPECT_EQ(CountInLastFrame("GetEntityAnimTime"), c.guests ? 2u : 0u);
    // The anchorage; then the four passage triggers, the bridge point, the
    // jacuzzi's centre for its places and again for the swimwear.
    EXPECT_EQ(CountInLastFrame("GetDistanceBetweenCoords"), c.near ? 8u : 1u);
    EXPECT_EQ(guestAnimRestart, !c.guests);
}

INSTANTIATE_TEST_SUITE_P(OnBoard, GateTest,
                         ::testing::Values(GateCase{79.5f, true, true}, GateCase{80.0f, true, false},
                                           GateCase{399.5f, true, false}, GateCase{400.0f, false, false}),
                         [](const ::testing::TestParamInfo<GateCase>& p) {
                             return "At" + std::to_string(static_cast<int>(p.param.metres * 10.0f)) + "dm";
                         });

// ---- the guests ------------------------------------------------------------------------

// Frames from one clip's start to the next: the frame whose progress reads
// 0.99 or more starts the next clip at once.
int FramesPerClip() { return onboard_test::FramesToClipEnd(); }

std::vector<std::string> ClipsOf(int32_t guest) {
    std::vector<std::string> clips;
    for (const sim::PlayedAnim& a : sim::Details(guest).anims) clips.push_back(a.dictionary + " " + a.clip);
    return clips;
}

// Each clip played from the guest's dictionary, which is given back right
// after, as the captain's is.
void ExpectEachDictionaryGivenBackOnceItsClipPlays(const std::set<int32_t>& guests) {
    const std::vector<sim::Call>& calls = sim::Log().All();
    size_t plays = 0;
    for (size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].role != "TaskPlayAnim" || guests.count(calls[i].args[0].Int()) == 0) continue;
        ++plays;
        EXPECT_EQ(calls[i + 1].role, "RemoveAnimDict") << calls[i].Describe();
        EXPECT_EQ(calls[i + 1].args[0].text, calls[i].args[1].text) << calls[i].Describe();
    }
    EXPECT_GT(plays, 0u);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
}

TEST_F(OnBoardControllerTest, GuestsIdleClipAfterClipAndStartAfreshOnEveryReturn) {
    Build(2, {1, 5});
    const int32_t standing = yachtEntities.jacuzziGuests[1];
    const int32_t seated = yachtEntities.jacuzziGuests[5];
    PlaceAt(300.0f);
    sim::random::Queue({1, 2});
    StartFrames();
    ASSERT_TRUE(RunUntil([&] { return sim::Details(seated).anims.size() == 1; }, 20, "the first clips"));
    EXPECT_EQ(ClipsOf(standing), std::vector<std::string>{std::string(kGuestStanding01) + " idle_a"});
    EXPECT_EQ(ClipsOf(seated), std::vector<std::string>{std::string(kGuestSeated01) + " idle_b"});
    EXPECT_FALSE(guestAnimRestart);
    const sim::Call* first = CallsOn("TaskPlayAnim", standing).at(0);
    EXPECT_FLOAT_EQ(first->args[3].real, 1.5f);
    EXPECT_FLOAT_EQ(first->args[4].real, -1.5f);
    EXPECT_EQ(first->args[5].Int(), -1);
    EXPECT_EQ(first->args[6].Int(), 0);

    // Away past 400 m and back: both start new clips in the first frame,
    // although neither had run out.
    RunFrames(100);
    EXPECT_EQ(sim::Details(standing).anims.size(), 1u);
    PlaceAt(500.0f);
    RunFrames(3);
    EXPECT_TRUE(guestAnimRestart);
    sim::random::Queue({3, 4, 2});
    PlaceAt(300.0f);
    RunFrame();
    const int back = sim::FrameNumber() - 1;
    ASSERT_EQ(sim::Details(standing).anims.size(), 2u);
    ASSERT_EQ(sim::Details(seated).anims.size(), 2u);
    EXPECT_EQ(sim::Details(standing).anims[1].clip, "idle_c");
    EXPECT_EQ(sim::Details(seated).anims[1].clip, "base");
    EXPECT_EQ(sim::Details(standing).anims[1].frameStarted, back);
    EXPECT_EQ(sim::Details(seated).anims[1].frameStarted, back);
    EXPECT_FALSE(guestAnimRestart);

    // From then on a guest's next clip waits for the current one to end.
    RunFrames(FramesPerClip() + 2);
    ASSERT_EQ(sim::Details(standing).anims.size(), 3u);
    EXPECT_EQ(sim::Details(standing).anims[2].clip, "idle_b");
    EXPECT_EQ(sim::Details(standing).anims[2].frameStarted - back, FramesPerClip());
    EXPECT_EQ(sim::Details(seated).anims.size(), 3u);
    ExpectEachDictionaryGivenBackOnceItsClipPlays({standing, seated});
}

// At 15 frames a second a 2 s clip spends less than a frame past 0.99: the
// progress reads step from 0.97 to the 0 of a clip that no longer plays, and
// the guest still gets the next clip in the first frame after the end.
TEST_F(OnBoardControllerTest, AtFifteenFramesASecondEachClipEndStillStartsTheNext) {
    constexpr uint64_t kFrameMs = 67;
    constexpr uint64_t kClipMs = 2000;
    sim::SetFrameStepMs(kFrameMs);
    sim::SetAnimClipMs(kClipMs);
    const int32_t guest = StartWithTheGuestAtSeat3();
    RunFrames(3 * static_cast<int>(kClipMs / kFrameMs) + 5);
    const std::vector<sim::PlayedAnim>& anims = sim::Details(guest).anims;
    ASSERT_GE(anims.size(), 4u) << "a clip end was missed";
    const uint64_t framesPerClip = (kClipMs + kFrameMs - 1) / kFrameMs;  // 30: the first frame past the end
    for (size_t i = 1; i < anims.size(); ++i)
        EXPECT_EQ(anims[i].startMs - anims[i - 1].startMs, framesPerClip * kFrameMs) << "clip " << i + 1;
    EXPECT_GT(sim::Log().CountOf("IsEntityPlayingAnim"), 0u);
    for (const sim::Call* call : sim::Log().CallsTo("IsEntityPlayingAnim")) EXPECT_EQ(call->args[0].Int(), guest);
}

// A clip whose progress reads exactly the end mark has ended: with a 1.6 s
// clip the 99th frame of 16 ms reads 1584 / 1600, 0.99 as near as a float
// holds it, and the next clip starts in that frame, not when the clip runs out.
TEST_F(OnBoardControllerTest, AClipReadingExactlyTheEndMarkStartsTheNextInThatFrame) {
    constexpr uint64_t kClipMs = 1600;
    constexpr uint64_t kFramesToTheMark = 99;
    sim::SetAnimClipMs(kClipMs);
    const int32_t guest = StartWithTheGuestAtSeat3();
    RunFrames(2 * static_cast<int>(kFramesToTheMark) + 5);
    const std::vector<sim::PlayedAnim>& anims = sim::Details(guest).anims;
    ASSERT_GE(anims.size(), 3u);
    for (size_t i = 1; i < anims.size(); ++i)
        EXPECT_EQ(anims[i].startMs - anims[i - 1].startMs, kFramesToTheMark * sim::kDefaultFrameMs) << "clip " << i + 1;
}

// ---- passages and the bridge point ---------------------------------------------------------

struct PassageCase {
    int passage;
    Vector3 YachtPositions::*trigger;
    Vector3 YachtPositions::*landing;
};

void PrintTo(const PassageCase& c, std::ostream* out) { *out << "passage " << c.passage; }

class PassageTest : public OnBoardControllerTest, public ::testing::WithParamInterface<PassageCase> {};

// Onto the trigger: one fade, one move to the landing once black, the fade
// back; the landing never carries the player back.
TEST_P(PassageTest, CarriesThePlayerOnceAndNeverBack) {
    const PassageCase& c = GetParam();
    Build(1);
    const sim::Vec3 landing = AsVec(yachtPositions.*c.landing);
    sim::SetPlayerPosition(AsVec(yachtPositions.*c.trigger));
    StartFrames();
    ASSERT_TRUE(RunUntil([&] { return sim::Distance(sim::PlayerPosition(), landing) == 0.0f; }, 200, "the landing"));
    RunFrames(100);

    const int32_t player = sim::PlayerPed();
    ASSERT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 1u);
    const size_t black = harness::ExpectFadedOutFirst(sim::Log().IndexOf("DoScreenFadeOut"));
    const std::vector<sim::Call>& calls = sim::Log().All();
    ASSERT_LT(black + 1, calls.size());
    ASSERT_EQ(calls[black].role, "PlayerPedId");
    const sim::Call& move = calls[black + 1];
    ASSERT_EQ(move.role, "SetEntityCoordsNoOffset");
    EXPECT_EQ(move.args[0].Int(), player);
    EXPECT_EQ(move.args[1].real, landing.x);
    EXPECT_EQ(move.args[2].real, landing.y);
    EXPECT_EQ(move.args[3].real, landing.z);
    EXPECT_FALSE(move.args[4].Bool() || move.args[5].Bool() || move.args[6].Bool());
    EXPECT_EQ(calls[black + 2].role, "DoScreenFadeIn");
    EXPECT_EQ(calls[black + 2].args[0].Int(), 800);
    EXPECT_EQ(CallsOn("SetEntityCoordsNoOffset", player).size(), 1u);
    const sim::Vec3 at = sim::PlayerPosition();
    EXPECT_EQ(sim::Distance(at, landing), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    OnBoard, PassageTest,
    ::testing::Values(PassageCase{1, &YachtPositions::passage1EntryPos, &YachtPositions::passage1ExitPos},
                      PassageCase{2, &YachtPositions::passage2EntryPos, &YachtPositions::passage2ExitPos},
                      PassageCase{3, &YachtPositions::passage3EntryPos, &YachtPositions::passage3ExitPos},
                      PassageCase{4, &YachtPositions::passage4EntryPos, &YachtPositions::boardingPointPos}),
    [](const ::testing::TestParamInfo<PassageCase>& p) { return "Passage" + std::to_string(p.param.passage); });

// The passage radius is 1.5 m: just inside it carries the player, just
// outside it does not (steps of 2^-13 m keep the distances exact at x).
TEST_F(OnBoardControllerTest, APassageTakesThePlayerOnlyWithinItsRadius) {
    Build(1);
    const sim::Vec3 trigger = AsVec(yachtPositions.passage2EntryPos);
    const float step = 1.0f / 8192.0f;
    sim::SetPlayerPosition(Offset(trigger, 0.0f, 1.5f, 0.0f));
    StartFrames();
    RunFrames(5);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
    sim::SetPlayerPosition(Offset(trigger, 0.0f, 1.5f - step, 0.0f));
    RunFrame();
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 1u);
}

// Stepping onto the bridge point freezes the player (for the management
// menu); 1.2 m away it does not.
TEST_F(OnBoardControllerTest, TheBridgePointFreezesThePlayerWithinItsRadius) {
    Build(1);
    const sim::Vec3 bridge = AsVec(yachtPositions.bridgePointPos);
    const int32_t player = sim::PlayerPed();
    // x steps of 2^-13 m: the nearest distances either side of 1.2 m.
    sim::SetPlayerPosition(Offset(bridge, 9831.0f / 8192.0f, 0.0f, 0.0f));
    StartFrames();
    RunFrames(5);
    EXPECT_EQ(CallsOn("FreezeEntityPosition", player).size(), 0u);
    EXPECT_FALSE(sim::FindEntity(player)->frozen);

    sim::SetPlayerPosition(Offset(bridge, 9830.0f / 8192.0f, 0.0f, 0.0f));
    RunFrame();
    const std::vector<const sim::Call*> freezes = CallsOn("FreezeEntityPosition", player);
    ASSERT_EQ(freezes.size(), 1u);
    EXPECT_TRUE(freezes[0]->args[1].Bool());
    EXPECT_TRUE(sim::FindEntity(player)->frozen);
}

// Needs ManagementMenu in the build: the menu opens on the bridge point, and
// back leaves the player frozen there, so it opens again on the next frame.
TEST_F(OnBoardControllerTest, TheBridgePointOpensTheManagementMenuAndBackReopensIt) {
    Build(1);
    const int32_t player = sim::PlayerPed();
    sim::SetPlayerPosition(AsVec(yachtPositions.bridgePointPos));
    StartFrames();
    ASSERT_TRUE(RunUntil(ManagementMenuShowing, 20, "the management menu"));
    RunFrames(30);
    EXPECT_TRUE(ManagementMenuShowing());
    EXPECT_EQ(CallsOn("FreezeEntityPosition", player).size(), 1u);  // the menu holds the frame

    OnKeyboardMessage(0x08, 1, 0, 0, 0, 0, 0);  // Backspace down
    ASSERT_TRUE(RunUntil([&] { return CallsOn("FreezeEntityPosition", player).size() >= 2; }, 40, "the menu to reopen"));
    OnKeyboardMessage(0x08, 1, 0, 0, 0, 1, 1);
    ASSERT_TRUE(RunUntil(ManagementMenuShowing, 20, "the menu again"));
    EXPECT_TRUE(sim::FindEntity(player)->frozen);
}

// A change of character while the menu is open: the game removes the frozen
// owner and another script's entity gets its number. Back, off the bridge
// point, names that number no more: their entity is neither asked about nor
// unfrozen as ours.
TEST_F(OnBoardControllerTest, AnOwnerTheGameRemovedWhileTheMenuWasOpenIsForgottenNotAskedAbout) {
    Build(1);
    const int32_t owner = sim::PlayerPed();
    sim::SetPlayerPosition(AsVec(yachtPositions.bridgePointPos));
    StartFrames();
    ASSERT_TRUE(RunUntil(ManagementMenuShowing, 20, "the management menu"));
    sim::SwitchPlayerCharacter(sim::Joaat("player_one"));
    sim::Entity& theirs = sim::CreateAnotherScriptsEntity();
    ASSERT_EQ(theirs.handle, owner) << "the lowest free number";
    theirs.frozen = true;
    sim::SetPlayerPosition(Offset(AsVec(yachtPositions.bridgePointPos), 5.0f, 0.0f, 0.0f));
    RunFrames(2);

    const size_t from = sim::Log().Size();
    OnKeyboardMessage(0x08, 1, 0, 0, 0, 0, 0);  // Backspace down
    RunFrames(10);
    OnKeyboardMessage(0x08, 1, 0, 0, 0, 1, 1);
    RunFrames(10);
    EXPECT_FALSE(ManagementMenuShowing());
    EXPECT_EQ(heldOwner, 0);
    EXPECT_TRUE(harness::NoCallNamesSince(owner, from));
    EXPECT_TRUE(sim::FindEntity(owner)->frozen) << "their entity untouched";
}

// ---- an ORION ---------------------------------------------------------------------------------

// No jacuzzi: no guests, no prompt at a place, no swimwear; the passages and
// the bridge point all the same.
TEST_F(OnBoardControllerTest, AnOrionHasPassagesAndTheBridgeButNoGuestsOrJacuzzi) {
    Build(0);
    const int32_t player = sim::PlayerPed();
    sim::SetPlayerPosition(Place(3));
    HoldContextKey(true);
    StartFrames();
    RunFrames(60);
    HoldContextKey(false);
    EXPECT_TRUE(Help().empty());
    EXPECT_EQ(sim::Log().CountOf("GetEntityAnimTime"), 0u);
    EXPECT_EQ(CallsOn("SetPedComponentVariation", player).size(), 0u);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_FALSE(swimwearOn);

    const sim::Vec3 landing = AsVec(yachtPositions.passage3ExitPos);
    sim::SetPlayerPosition(AsVec(yachtPositions.passage3EntryPos));
    ASSERT_TRUE(RunUntil([&] { return sim::Distance(sim::PlayerPosition(), landing) == 0.0f; }, 200, "the landing"));

    sim::SetPlayerPosition(AsVec(yachtPositions.bridgePointPos));
    RunFrames(2);
    EXPECT_TRUE(sim::FindEntity(player)->frozen);
    EXPECT_EQ(sim::Log().CountOf("GetEntityAnimTime"), 0u);
}

// ---- a stay the game cuts short -----------------------------------------------------------------

enum class TakenBy { SwitchFarAway, SwitchWhereTheySat, DeathRespawningAway };
struct TakenCase {
    const char* name;
    TakenBy how;
    int32_t state;  // the stay's state when the game strikes: sitting down, or the way out
};
void PrintTo(const TakenCase& c, std::ostream* out) { *out << c.name; }

class StayCutShortTest : public OnBoardControllerTest, public ::testing::WithParamInterface<TakenCase> {};

// Behind one of the stay's fades (the dictionary not yet in, or the way out
// not yet set down) the game takes the player away: another character,
// beyond the on-board gates, or a respawn away from the yacht. The stay goes
// on only at the place, so it ends wherever the player is now: the screen
// comes back, the stay's dictionary goes, and the player is free where the
// game put them.
TEST_P(StayCutShortTest, TheScreenComesBackWhereverTheGamePutThePlayer) {
    const TakenCase c = GetParam();
    Build(1);
    sim::SetPlayerPosition(Place(3));
    StartFrames();
    if (c.state == kJacuzziLoading) sim::SetAnimDictLoadFrames(1000000);  // never in
    HoldContextKey(true);
    ASSERT_TRUE(RunUntil([] { return jacuzziState != kJacuzziOutside && sim::ScreenBlackness() == 1.0f; }, 200,
                         "the entering fade"));
    HoldContextKey(false);
    if (c.state == kJacuzziLeaving) {
        ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater && sim::ScreenBlackness() == 0.0f; }, 300,
                             "the player in the water"));
        HoldContextKey(true);
        ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziLeaving && sim::ScreenBlackness() == 1.0f; }, 300,
                             "the way out's fade"));
        HoldContextKey(false);
    }
    ASSERT_EQ(jacuzziState, c.state);
    const int32_t sat = sim::PlayerPed();
    const sim::Vec3 away = Offset(AsVec(anchorPosition), 900.0f, 0.0f, 0.0f);  // beyond the far gate
    switch (c.how) {
        case TakenBy::SwitchFarAway: sim::SwitchPlayerCharacter(sim::Joaat("player_one"), away); break;
        case TakenBy::SwitchWhereTheySat:
            sim::SwitchPlayerCharacter(sim::Joaat("player_one"));
            sim::SetPlayerPosition(away);
            break;
        case TakenBy::DeathRespawningAway:
            sim::KillPlayer(away, 30);
            yachtSpawned = false;  // the streaming lets the yacht go beyond its radius
            break;
    }
    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunUntil([] { return sim::ScreenBlackness() == 0.0f && !sim::PlayerDead(); }, 200,
                         "the screen to come back"));
    RunFrames(3);
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
    EXPECT_FALSE(sim::FindEntity(sim::PlayerPed())->frozen);
    EXPECT_EQ(sim::FindEntity(sim::PlayerPed())->attachment.parent, 0);
    EXPECT_LT(sim::Distance(sim::PlayerPosition(), away), 1e-3f) << "where the game put them";
    if (c.how != TakenBy::DeathRespawningAway) {
        EXPECT_TRUE(harness::NoCallNamesSince(sat, from));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stay, StayCutShortTest,
    ::testing::Values(TakenCase{"SittingDownSwitchFarAway", TakenBy::SwitchFarAway, kJacuzziLoading},
                      TakenCase{"SittingDownSwitchWhereTheySat", TakenBy::SwitchWhereTheySat, kJacuzziLoading},
                      TakenCase{"SittingDownDeathRespawningAway", TakenBy::DeathRespawningAway, kJacuzziLoading},
                      TakenCase{"LeavingSwitchFarAway", TakenBy::SwitchFarAway, kJacuzziLeaving}),
    [](const ::testing::TestParamInfo<TakenCase>& p) { return std::string(p.param.name); });

// Not built: nothing at all, not even the player's position.
TEST_F(OnBoardControllerTest, NothingRunsWhileTheYachtIsNotBuilt) {
    Build(1, {3});
    yachtSpawned = false;
    PlaceAt(10.0f);
    const size_t built = sim::Log().Size();
    StartFrames();
    RunFrames(10);
    EXPECT_EQ(sim::Log().Size(), built);
    EXPECT_TRUE(guestAnimRestart);
}

}  // namespace

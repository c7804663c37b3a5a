// The jacuzzi with the whole script running, as the owner meets it aboard a
// PISCES streamed in at its anchorage: one place served at a time where two
// stand within reach, and a change of character in the water that lets go of
// the ped that sat down.
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "onboard/jacuzzi.h"
#include "tests/onboard/onboard_fixture.h"

namespace {

using onboard_test::CallsOn;
using onboard_test::kBartenderDict;
using onboard_test::Place;

using onboard_test::kEnterHelp;
using onboard_test::kExitHelp;
constexpr const char* kStanding02 = "anim@amb@yacht@jacuzzi@standing@male@variation_02@";
constexpr const char* kSeated03 = "anim@amb@yacht@jacuzzi@seated@male@variation_03@";

// An owned PISCES at anchorage 12.
constexpr const char* kPiscesSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=1\nYD7=12\n";

using Texts = std::vector<std::string>;

class JacuzziScriptTest : public onboard_test::OnBoardTest {
protected:
    // The yacht streamed in with every place free, the player aboard.
    void ComeAboard() {
        WriteFile("Brinecrest/Brinecrest.sav", kPiscesSave);
        onboard_test::QueueGuestDraws({});
        const Vector3 a = AnchoragePosition(12);
        sim::SetPlayerPosition(sim::Vec3{a.x, a.y, a.z + 10.0f});
        LoadScript();
        ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 2000, "the yacht to stream in"));
        RunFrames(30);
        for (int seat = 1; seat <= kJacuzziSeatCount; ++seat) ASSERT_TRUE(seatFree[seat]);
    }

    // The key for one frame with the dictionary and clip rolls given, until
    // the first clip plays.
    void PressToEnter(int dictRoll, int clipRoll) {
        sim::random::Queue({dictRoll, clipRoll});
        HoldContextKey(true);
        RunFrame();
        HoldContextKey(false);
        ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater; }, 200, "the first clip"));
    }
};

// ---- one place at a time --------------------------------------------------------------

struct BetweenCase {
    const char* name;
    float towardPlace2;  // 0 at place 1 .. 1 at place 2
    int seat;
    const char* dictionary;  // with the first roll
    float heading;
};

class BetweenPlacesTest : public JacuzziScriptTest, public ::testing::WithParamInterface<BetweenCase> {};

// Places 1 (standing) and 2 (seated) lie 1.075 m apart, so a player between
// them is within reach of both: one prompt a frame, and the key seats them at
// the nearer with that place's own posture (the lower place on a tie).
TEST_P(BetweenPlacesTest, OnlyTheNearerPlacePromptsAndSeatsThePlayerInItsPosture) {
    const BetweenCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ComeAboard());
    const sim::Vec3 p1 = Place(1), p2 = Place(2);
    ASSERT_LT(sim::Distance(p1, p2), 2.0f);
    const float t = c.towardPlace2;
    const sim::Vec3 at{p1.x + (p2.x - p1.x) * t, p1.y + (p2.y - p1.y) * t, p1.z + (p2.z - p1.z) * t};
    ASSERT_LT(sim::Distance(at, p1), 1.0f);
    ASSERT_LT(sim::Distance(at, p2), 1.0f);
    sim::SetPlayerPosition(at);
    RunFrames(3);
    EXPECT_EQ(Help(), Texts{kEnterHelp});

    const int32_t player = sim::PlayerPed();
    ASSERT_NO_FATAL_FAILURE(PressToEnter(2, 1));
    const sim::Attachment& on = sim::FindEntity(player)->attachment;
    EXPECT_EQ(on.parent, yachtEntities.markers.jacuzziSeats[c.seat]);
    EXPECT_FLOAT_EQ(on.rotation.z, c.heading);
    const std::vector<const sim::Call*> attaches = CallsOn("AttachEntityToEntity", player);
    EXPECT_EQ(attaches.size(), 1u);
    const std::vector<sim::PlayedAnim>& anims = sim::Details(player).anims;
    ASSERT_EQ(anims.size(), 1u);
    EXPECT_EQ(anims[0].dictionary, c.dictionary);
    RunFrame();
    EXPECT_EQ(Help(), Texts{kExitHelp});
}

INSTANTIATE_TEST_SUITE_P(
    Between, BetweenPlacesTest,
    ::testing::Values(BetweenCase{"NearerPlace1", 0.4f, 1, kStanding02, 169.99982f},
                      BetweenCase{"NearerPlace2", 0.6f, 2, "anim@amb@yacht@jacuzzi@seated@male@variation_02@",
                                  194.99986f}),
    [](const ::testing::TestParamInfo<BetweenCase>& p) { return std::string(p.param.name); });

// ---- the E key ---------------------------------------------------------------------------

// E is also the game's context, pickup and talk: held from the prompt into
// the water (through the fade and the sitting down), and again from the way
// out's prompt until the player stands free, it does nothing else.
TEST_F(JacuzziScriptTest, EInAndOutOfTheWaterDoesNothingElseInTheGame) {
    ASSERT_NO_FATAL_FAILURE(ComeAboard());
    sim::SetPlayerPosition(Place(2));
    RunFrames(2);
    const size_t from = sim::GameActions().size();
    sim::random::Queue({2, 1});
    sim::HoldKey('E');
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziLoading; }, 5, "the way in"));
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater; }, 200, "the first clip"));
    sim::ReleaseKey('E');
    RunFrames(5);
    EXPECT_EQ(Help(), Texts{kExitHelp});
    EXPECT_TRUE(harness::NoGameActionsSince(from)) << "the way in";

    sim::HoldKey('E');
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziOutside; }, 300, "the way out"));
    RunFrames(10);
    sim::ReleaseKey('E');
    EXPECT_TRUE(harness::NoGameActionsSince(from)) << "the way out";
}

// ---- a change of character in the water -------------------------------------------------

struct SwitchCase {
    const char* name;
    bool oldPedRemoved;  // the game removes the old ped where it sat
};

class SwitchInTheWaterTest : public JacuzziScriptTest, public ::testing::WithParamInterface<SwitchCase> {};

// The player becomes someone else while sitting in the water: the ped that
// sat down is left as the game left it and never named again (the game may
// have handed its number on), the stay's dictionary is given back, and the
// new character is offered a seat of his own.
TEST_P(SwitchInTheWaterTest, TheOldPedIsLetGoAndTheNewOneOfferedASeat) {
    const SwitchCase c = GetParam();
    ASSERT_NO_FATAL_FAILURE(ComeAboard());
    sim::SetPlayerPosition(Place(4));
    RunFrames(2);
    ASSERT_NO_FATAL_FAILURE(PressToEnter(3, 1));
    const int32_t old = sim::PlayerPed();
    ASSERT_EQ(sim::FindEntity(old)->attachment.parent, yachtEntities.markers.jacuzziSeats[4]);
    ASSERT_GT(sim::EntityAnimTime(old, kSeated03, "idle_a"), 0.0f);
    ASSERT_EQ(sim::ClaimedAnimDicts(), (std::set<std::string>{kBartenderDict, kSeated03}));

    const size_t from = sim::Log().Size();
    const int32_t franklin = c.oldPedRemoved ? sim::SwitchPlayerCharacter(sim::Joaat("player_one"))
                                             : sim::SwitchPlayerCharacter(sim::Joaat("player_one"), Place(6));
    if (c.oldPedRemoved) sim::SetPlayerPosition(Place(6));
    RunFrames(2);

    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
    EXPECT_TRUE(harness::NoCallNamesSince(old, from));
    if (!c.oldPedRemoved) {
        EXPECT_EQ(sim::FindEntity(old)->attachment.parent, yachtEntities.markers.jacuzziSeats[4]) << "as the game left it";
    }
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 1u) << "only the entering fade";
    EXPECT_EQ(Help(), Texts{kEnterHelp});

    ASSERT_NO_FATAL_FAILURE(PressToEnter(3, 2));
    EXPECT_EQ(sim::FindEntity(franklin)->attachment.parent, yachtEntities.markers.jacuzziSeats[6]);
    RunFrame();
    EXPECT_EQ(Help(), Texts{kExitHelp});
}

INSTANTIATE_TEST_SUITE_P(Switch, SwitchInTheWaterTest,
                         ::testing::Values(SwitchCase{"OldPedKept", false}, SwitchCase{"OldPedRemoved", true}),
                         [](const ::testing::TestParamInfo<SwitchCase>& p) { return std::string(p.param.name); });

}  // namespace

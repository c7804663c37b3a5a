// The waits of life on board end: a jacuzzi dictionary that never loads lets
// the player go at the place with the screen back, a guest's dictionary that
// never loads leaves the guests as they are until the player comes back, and
// a passage whose fade never completes leaves the player where they stand.
// Each is told once, and works once the game delivers.
#include <string>

#include "data/player_texts.h"
#include "host/game_calls.h"
#include "onboard/jacuzzi.h"
#include "onboard/onboard_controller.h"
#include "tests/onboard/onboard_fixture.h"
#include "world/screen_fade.h"

namespace {

using onboard_test::Place;

constexpr const char* kSeated02 = "anim@amb@yacht@jacuzzi@seated@male@variation_02@";
constexpr const char* kGuestDict = "anim@amb@yacht@jacuzzi@seated@female@variation_01@";  // a middle seat's draw 1

int FramesOfMs(int ms) { return ms / static_cast<int>(sim::kDefaultFrameMs) + 1; }

class OnBoardWaitsTest : public onboard_test::OnBoardTest {
protected:
    void TearDown() override {
        for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
        sim::ClearErrors();
        onboard_test::OnBoardTest::TearDown();
    }
    // The on-board controller every frame, as the main loop runs it.
    void StartOnBoardFrames() {
        StartOnScript([] {
            for (;;) {
                UpdateOnBoard();
                scriptWait(0);
            }
        });
        RunFrame();
    }
    void ExpectToldOnce(const char* subject) {
        ASSERT_EQ(sim::FeedPosts().size(), 1u);
        EXPECT_EQ(sim::FeedPosts().front().subject, subject);
        EXPECT_EQ(sim::FeedPosts().front().body.rfind("Sorry, ", 0), 0u);
    }
    void UntilScreenBack() { RunUntil([] { return sim::ScreenBlackness() == 0.0f; }, 200, "the screen to come back"); }
    static bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
    // The context key down for one frame, as a quick press gives it.
    void TapContextKey() {
        HoldContextKey(true);
        RunFrame();
        HoldContextKey(false);
    }
    static size_t FadeOuts() { return sim::Log().CountOf("DoScreenFadeOut"); }
};

TEST_F(OnBoardWaitsTest, AJacuzziDictionaryThatNeverLoadsLetsThePlayerGoAtThePlace) {
    Build(1);
    sim::SetAnimDictMissing(kSeated02);
    sim::SetPlayerPosition(Place(3));
    StartOnBoardFrames();
    sim::random::Queue({2});
    TapContextKey();
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, FramesOfMs(10000 + 1000) + 100, "the player told"));

    ExpectToldOnce("~y~Animation not loaded");
    UntilScreenBack();
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_EQ(sim::FindEntity(sim::PlayerPed())->attachment.parent, 0);
    EXPECT_EQ(sim::ClaimedAnimDicts().count(kSeated02), 0u);

    // Nothing again without the key; with it, once the game has the dictionary, the player sits.
    const size_t fades = FadeOuts();
    RunFrames(100);
    EXPECT_EQ(FadeOuts(), fades);
    sim::SetAnimDictMissing(kSeated02, false);
    sim::random::Queue({2});
    TapContextKey();
    EXPECT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater; }, 200, "the player in the water"));
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

TEST_F(OnBoardWaitsTest, AGuestDictionaryThatNeverLoadsIsTriedAgainOnlyAfterTheGuestsRestart) {
    Build(1, {2});
    sim::SetAnimDictMissing(kGuestDict);
    sim::SetPlayerPosition(onboard_test::Offset(onboard_test::Centre(), 0.0f, 0.0f, 30.0f));
    StartOnBoardFrames();
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, FramesOfMs(10000) + 100, "the player told"));
    ExpectToldOnce("~y~Animation not loaded");
    EXPECT_EQ(sim::ClaimedAnimDicts().count(kGuestDict), 0u);

    const size_t asked = sim::Log().CountOf("HasAnimDictLoaded");
    RunFrames(600);
    EXPECT_EQ(sim::Log().CountOf("HasAnimDictLoaded"), asked) << "no wait frame after frame";

    // Away beyond 400 m and back: the guests start afresh, now with their clip.
    sim::SetAnimDictMissing(kGuestDict, false);
    sim::SetPlayerPosition(onboard_test::Offset(onboard_test::Centre(), 500.0f, 0.0f, 0.0f));
    RunFrames(2);
    sim::SetPlayerPosition(onboard_test::Offset(onboard_test::Centre(), 0.0f, 0.0f, 30.0f));
    RunFrames(10);
    EXPECT_FALSE(sim::Details(yachtEntities.jacuzziGuests[2]).anims.empty());
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

// One guest's dictionary that never came holds every guest: the guests after
// it in the same pass wait for nothing, so the frame ends after one bound.
TEST_F(OnBoardWaitsTest, AGuestDictionaryThatNeverLoadsHoldsTheGuestsAfterItToo) {
    Build(1, {2, 5});  // both middle seats, both on the same dictionary
    sim::SetAnimDictMissing(kGuestDict);
    sim::SetPlayerPosition(onboard_test::Offset(onboard_test::Centre(), 0.0f, 0.0f, 30.0f));
    const size_t from = sim::Log().Size();
    StartOnBoardFrames();
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, FramesOfMs(10000) + 100, "the player told"));
    RunFrames(100);

    size_t requests = 0;
    for (size_t i = from; i < sim::Log().Size(); ++i) {
        const sim::Call& call = sim::Log().All()[i];
        if (call.role == "RequestAnimDict" && call.args[0].text == kGuestDict) ++requests;
    }
    EXPECT_EQ(requests, 1u) << "one wait for the dictionary, not one for each guest";
    EXPECT_TRUE(sim::Details(yachtEntities.jacuzziGuests[5]).anims.empty());
    ExpectToldOnce("~y~Animation not loaded");
}

// Another mod holds the screen: leaving the water is a way out, so it goes
// ahead in the open rather than keeping the player in the seat.
TEST_F(OnBoardWaitsTest, AScreenThatNeverGoesBlackStillLetsThePlayerOutOfTheWater) {
    Build(1);
    sim::SetPlayerPosition(Place(3));
    StartOnBoardFrames();
    sim::random::Queue({2});
    TapContextKey();
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater; }, 600, "the player in the water"));
    RunFrames(5);
    sim::SetFadeOutsNeverComplete(true);
    TapContextKey();
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziOutside; }, FramesOfMs(5000 + 2000) + 100, "the player out"));
    UntilScreenBack();
    EXPECT_EQ(sim::FindEntity(sim::PlayerPed())->attachment.parent, 0);
    EXPECT_FALSE(PlayerFrozen());
    ExpectToldOnce("~y~Screen not faded");
    EXPECT_EQ(sim::FeedPosts().front().body, kScreenNotFadedWayOutText) << "the player was moved all the same";
    sim::SetFadeOutsNeverComplete(false);
}

TEST_F(OnBoardWaitsTest, APassageWhoseFadeNeverCompletesLeavesThePlayerWhereTheyStand) {
    Build(0);
    sim::SetFadeOutsNeverComplete(true);
    const sim::Vec3 entry = onboard_test::AsVec(yachtPositions.passage1EntryPos);
    sim::SetPlayerPosition(entry);
    StartOnBoardFrames();
    ASSERT_TRUE(RunUntil([] { return !sim::FeedPosts().empty(); }, FramesOfMs(5000) + 100, "the player told"));
    ExpectToldOnce("~y~Screen not faded");
    sim::SetFadeOutsNeverComplete(false);
    UntilScreenBack();
    EXPECT_LT(sim::Distance(sim::PlayerPosition(), entry), 0.01f);

    // Standing on, no fade is asked for during the pause; after it the passage carries them.
    const size_t fades = FadeOuts();
    RunFrames(FramesOfMs(kFadeRetryMs) - 100);
    EXPECT_EQ(FadeOuts(), fades);
    ASSERT_TRUE(RunUntil([entry] { return sim::Distance(sim::PlayerPosition(), entry) > 1.5f; }, 300, "the passage"));
    EXPECT_NEAR(sim::Distance(sim::PlayerPosition(), onboard_test::AsVec(yachtPositions.passage1ExitPos)), 0.0f, 0.01f);
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

}  // namespace

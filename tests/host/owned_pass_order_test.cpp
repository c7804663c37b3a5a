// The order of the owned branch within one pass of the main loop, as the game
// sees it: when the player comes into range, the same pass builds the yacht,
// calms the water and then starts on the name boards, all before the pass
// yields. With the boards first, their first step would wait a frame for the
// yacht. The not-owned branch touches none of it.
#include <string>

#include "ownership/name_boards.h"
#include "persistence/yacht_record.h"
#include "sim/blips.h"
#include "sim/map.h"
#include "sim/render.h"
#include "sim/sim.h"
#include "sim/water.h"
#include "tests/support/harness.h"
#include "world/world_state.h"

namespace {

const sim::Vec3 kAnchorage12{-1605.07f, -1872.46f, 5.42f};
constexpr const char* kSection12 = "apa_yacht_grp04_3";
constexpr uint32_t kPortBoardModel = 0x4E4CCF6E;  // the first board the boards' step asks for

class OwnedPassOrderTest : public harness::ScriptTest {
protected:
    void StartWith(const std::string& owned) {
        WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=" + owned + "\n[yachtdata]\nYD7=12\n");
        sim::SetPlayerPosition(sim::Vec3{kAnchorage12.x + 3000.0f, kAnchorage12.y, kAnchorage12.z});
        LoadScript();
        RunFrames(5);
    }
    // Within 400 m, so the boards' step acts in the pass that builds the yacht.
    static void ComeAlongside() {
        sim::SetPlayerPosition(sim::Vec3{kAnchorage12.x + 60.0f, kAnchorage12.y, kAnchorage12.z + 2.0f});
    }
};

size_t FirstRequestOf(uint32_t model, size_t from) {
    const auto& calls = sim::Log().All();
    for (size_t i = from; i < calls.size(); ++i)
        if (calls[i].role == "RequestModel" && calls[i].args[0].Hash() == model) return i;
    return calls.size();
}

TEST_F(OwnedPassOrderTest, ThePassThatBuildsTheYachtStartsTheNameBoardsAfterIt) {
    StartWith("1");
    ASSERT_FALSE(yachtSpawned);
    const size_t from = sim::Log().Size();
    const int arrival = sim::FrameNumber();
    ComeAlongside();
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 600, "the yacht to stream in"));

    const auto& calls = sim::Log().All();
    const size_t section = sim::Log().IndexOf("RequestIpl", from);
    const size_t calm = sim::Log().IndexOf("AddWaterCalmingQuad", from);
    const size_t board = FirstRequestOf(kPortBoardModel, from);
    ASSERT_LT(section, calls.size());
    ASSERT_LT(calm, calls.size());
    ASSERT_LT(board, calls.size()) << "the boards' first step comes in the same pass";
    EXPECT_EQ(calls[section].frame, arrival) << "the first pass in range streams the yacht in";
    EXPECT_LT(calm, board) << "the stream's build and calm water come before the name boards";
    EXPECT_EQ(calls[board].frame, calls[calm].frame) << "both in one pass: " << calls[board].Describe();
    for (size_t i = from; i < calm; ++i)
        EXPECT_NE(calls[i].role, "RegisterNamedRenderTarget") << "no board before the yacht: " << calls[i].Describe();

    // The passes that follow finish the boards on the yacht just built.
    ASSERT_TRUE(RunUntil([] { return nameBoardState == 3; }, 200, "the name boards to be drawn"));
    EXPECT_EQ(sim::LiveRenderTargets().size(), 3u);
}

class NotOwnedPassTest : public OwnedPassOrderTest, public ::testing::WithParamInterface<const char*> {};

// Only exactly 1 is owned: with anything else the player can stand where the
// yacht would be and nothing of it is streamed, named or calmed.
TEST_P(NotOwnedPassTest, NothingOfTheOwnedBranchRuns) {
    StartWith(GetParam());
    ComeAlongside();
    RunFrames(120);
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(sim::Log().CountOf("RequestIpl"), 0u);
    EXPECT_FALSE(sim::IplLoaded(kSection12));
    EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty());
    EXPECT_EQ(FirstRequestOf(kPortBoardModel, 0), sim::Log().Size()) << "no name board asked for";
    EXPECT_TRUE(sim::LiveRenderTargets().empty());
    EXPECT_TRUE(sim::LiveMovies().empty());
    EXPECT_TRUE(sim::LiveCalmingQuads().empty());
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty()) << "no owned yacht's blip";
    EXPECT_EQ(nameBoardState, 0);
}

INSTANTIATE_TEST_SUITE_P(OwnedNotOne, NotOwnedPassTest, ::testing::Values("0", "2"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return std::string("Owned") + p.param; });

}  // namespace

// The rebuild after a menu change as the game sees it: nothing in the world
// changes until the screen is black, the name boards go before the yacht, the
// yacht comes back from the record, and the fade-in is started, not awaited.
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "menu/refresh_yacht.h"
#include "ownership/name_boards.h"
#include "persistence/yacht_record.h"
#include "sim/sim.h"
#include "tests/menu/menu_fixture.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"
#include "world/yacht_spawn.h"

namespace {

using namespace menu_test;

class RefreshYachtTest : public MenuTest {
protected:
    // A built yacht with the player aboard and its name boards drawn.
    void BuildYachtWithBoards() {
        ASSERT_TRUE(RunOnScript([] {
            SpawnYacht();
            yachtSpawned = true;
        }));
        sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y, anchorPosition.z + 5.0f});
        for (int i = 0; i < 50 && nameBoardState != 3; ++i) {
            UpdateNameBoards();  // as the main loop would, once a frame
            RunFrames(1);
        }
        ASSERT_EQ(nameBoardState, 3);
    }

    static int FirstIndex(const std::string& role, size_t from) {
        const auto& calls = sim::Log().All();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].role == role) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(RefreshYachtTest, RebuildsBehindTheFadeBoardsFirstAndDoesNotWaitForTheFadeIn) {
    BuildYachtWithBoards();
    const Object oldHullPart = yachtEntities.hullParts[0];
    const Object oldBoard = portBoard;
    ASSERT_TRUE(sim::EntityExists(oldHullPart));
    yachtRecord.model = 2;  // the record changed in a menu

    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunOnScript(RefreshYacht));
    const auto& calls = sim::Log().All();

    // Fade out, then nothing but asking whether it is black, for 800 ms.
    ASSERT_EQ(calls[from].role, "DoScreenFadeOut");
    EXPECT_EQ(calls[from].args[0].Int(), 800);
    size_t i = from + 1;
    while (i < calls.size() && calls[i].role == "IsScreenFadedOut") ++i;
    ASSERT_LT(i, calls.size());
    EXPECT_GE(calls[i].frame - calls[from].frame, 50) << "the first change to the world comes once black: "
                                                       << calls[i].Describe();

    // Boards released, then the yacht removed, then built again.
    const int released = FirstIndex("ReleaseNamedRenderTarget", from);
    const int removed = FirstIndex("RemoveNavBlockingBox", from);
    const int built = FirstIndex("AddNavBlockingBox", from);
    ASSERT_GE(released, 0);
    EXPECT_LT(released, removed);
    EXPECT_LT(removed, built);
    EXPECT_FALSE(sim::EntityExists(oldBoard));
    EXPECT_FALSE(sim::EntityExists(oldHullPart));
    EXPECT_TRUE(sim::EntityExists(yachtEntities.hullParts[0]));
    EXPECT_NE(yachtEntities.hullParts[0], oldHullPart);

    EXPECT_EQ(calls.back().role, "DoScreenFadeIn");
    EXPECT_EQ(calls.back().args[0].Int(), 800);
    EXPECT_GT(sim::ScreenBlackness(), 0.9f) << "returned as the fade-in began";
    EXPECT_FALSE(teardownRequested);
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(nameBoardState, 0) << "the boards are built again by the next passes";
}

TEST_F(RefreshYachtTest, LeavesYachtSpawnedAsItWas) {
    yachtSpawned = false;
    ASSERT_TRUE(RunOnScript(RefreshYacht));
    EXPECT_FALSE(yachtSpawned);
    EXPECT_FALSE(teardownRequested);
}

}  // namespace

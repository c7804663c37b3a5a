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

};

TEST_F(RefreshYachtTest, RebuildsBehindTheFadeBoardsFirstAndDoesNotWaitForTheFadeIn) {
    BuildYachtWithBoards();
    const uint64_t oldHullPart = sim::SerialOf(yachtEntities.hullParts[0]);
    const uint64_t oldBoard = sim::SerialOf(portBoard);
    ASSERT_TRUE(sim::SerialExists(oldHullPart));
    yachtRecord.model = 2;  // the record changed in a menu

    const size_t from = sim::Log().Size();
    ASSERT_TRUE(RunOnScript(RefreshYacht));
    const auto& calls = sim::Log().All();

    // Fade out, then nothing but asking whether it is black, for 800 ms.
    harness::ExpectFadedOutFirst(from);

    // Boards released, then the yacht removed, then built again.
    const size_t released = sim::Log().IndexOf("ReleaseNamedRenderTarget", from);
    const size_t removed = sim::Log().IndexOf("RemoveNavBlockingBox", from);
    const size_t built = sim::Log().IndexOf("AddNavBlockingBox", from);
    ASSERT_LT(released, calls.size());
    EXPECT_LT(released, removed);
    EXPECT_LT(removed, built);
    EXPECT_FALSE(sim::SerialExists(oldBoard));
    EXPECT_FALSE(sim::SerialExists(oldHullPart));
    EXPECT_TRUE(sim::EntityExists(yachtEntities.hullParts[0]));
    EXPECT_NE(sim::SerialOf(yachtEntities.hullParts[0]), oldHullPart);

    EXPECT_EQ(calls.back().role, "DoScreenFadeIn");
    EXPECT_EQ(calls.back().args[0].Int(), 800);
    EXPECT_GT(sim::ScreenBlackness(), 0.9f) << "returned as the fade-in began";
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(nameBoardState, 0) << "the boards are built again by the next passes";
}

TEST_F(RefreshYachtTest, LeavesYachtSpawnedAsItWas) {
    yachtSpawned = false;
    ASSERT_TRUE(RunOnScript(RefreshYacht));
    EXPECT_FALSE(yachtSpawned);
}

}  // namespace

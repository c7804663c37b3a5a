// The owned yacht visited at each of the 36 anchorages: the player arrives,
// the yacht is built on the hull the game's map section places there, with
// the calm water and the navigation box around it; the player leaves and all
// of it goes. The places and section names below are typed from the
// anchorage table as published, so a wrong row in the script's own table (a
// flipped sign, a mistyped digit, swapped sections) shows as a yacht that
// never comes, stands elsewhere, or loads the wrong sections.
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "ownership/name_boards.h"
#include "sim/render.h"
#include "sim/water.h"
#include "tests/world/spawn_fixture.h"
#include "world/world_state.h"

namespace {

struct AnchorageRow {
    int index;
    const char* exterior;
    float x;
    float y;
};

constexpr float kAnchorZ = 5.42f;

constexpr AnchorageRow kRows[] = {
    {1, "apa_yacht_grp02_1", -2814.48f, 4072.73f},   {2, "apa_yacht_grp02_2", -3254.55f, 3685.67f},
    {3, "apa_yacht_grp02_3", -2368.44f, 4697.87f},   {4, "apa_yacht_grp01_1", -3542.82f, 1488.24f},
    {5, "apa_yacht_grp01_2", -3148.37f, 2807.55f},   {6, "apa_yacht_grp01_3", -3280.5f, 2140.5f},
    {7, "apa_yacht_grp03_1", -3205.34f, -219.01f},   {8, "apa_yacht_grp03_2", -3448.25f, 311.5f},
    {9, "apa_yacht_grp03_3", -2697.86f, -540.61f},   {10, "apa_yacht_grp04_1", -1995.72f, -1523.69f},
    {11, "apa_yacht_grp04_2", -2117.58f, -2543.34f}, {12, "apa_yacht_grp04_3", -1605.07f, -1872.46f},
    {13, "apa_yacht_grp05_1", -753.07f, -3919.06f},  {14, "apa_yacht_grp05_2", -351.06f, -3553.32f},
    {15, "apa_yacht_grp05_3", -1460.53f, -3761.4f},  {16, "apa_yacht_grp06_1", 1546.89f, -3045.62f},
    {17, "apa_yacht_grp06_2", 2490.88f, -2428.84f},  {18, "apa_yacht_grp06_3", 2049.78f, -2821.62f},
    {19, "apa_yacht_grp07_1", 3029.01f, -1495.7f},   {20, "apa_yacht_grp07_2", 3021.25f, -723.39f},
    {21, "apa_yacht_grp07_3", 2976.62f, -1994.75f},  {22, "apa_yacht_grp08_1", 3404.5f, 1977.04f},
    {23, "apa_yacht_grp08_2", 3411.1f, 1193.44f},    {24, "apa_yacht_grp08_3", 3784.8f, 2548.54f},
    {25, "apa_yacht_grp09_1", 4225.02f, 3988.0f},    {26, "apa_yacht_grp09_2", 4250.58f, 4576.56f},
    {27, "apa_yacht_grp09_3", 4204.35f, 3373.7f},    {28, "apa_yacht_grp10_1", 3751.68f, 5753.5f},
    {29, "apa_yacht_grp10_2", 3490.1f, 6305.78f},    {30, "apa_yacht_grp10_3", 3684.85f, 5212.23f},
    {31, "apa_yacht_grp11_1", 581.59f, 7124.55f},    {32, "apa_yacht_grp11_2", 2004.46f, 6907.15f},
    {33, "apa_yacht_grp11_3", 1396.63f, 6860.2f},    {34, "apa_yacht_grp12_1", -1170.69f, 5980.68f},
    {35, "apa_yacht_grp12_2", -777.48f, 6566.9f},    {36, "apa_yacht_grp12_3", -381.77f, 6946.9f},
};
static_assert(sizeof kRows / sizeof kRows[0] == 36, "one case per anchorage");

void PrintTo(const AnchorageRow& row, std::ostream* os) {
    *os << row.index << " " << row.exterior << " (" << row.x << ", " << row.y << ")";
}

// How near everything the yacht brings must stand to its anchorage: the hull
// is about 150 m long, its boats and jet-skis lie beside it.
constexpr float kYachtReach = 150.0f;

std::vector<std::string> SectionCalls(const std::string& role) {
    std::vector<std::string> names;
    for (const sim::Call* c : sim::Log().CallsTo(role)) names.push_back(c->args[0].text);
    return names;
}

bool NothingOfTheYachtLeft(const std::string& exterior) {
    return !yachtSpawned && sim::PlacedHull(exterior) == 0 && sim::LiveEntities().empty() &&
           sim::LiveCalmingQuads().empty() && sim::LiveNavBlockingBoxes().empty() && sim::LiveCheckpoints().empty() &&
           sim::LiveRenderTargets().empty() && sim::LiveMovies().empty();
}

class AnchorageTourTest : public world_test::SpawnTest, public ::testing::WithParamInterface<AnchorageRow> {};

TEST_P(AnchorageTourTest, TheYachtIsBuiltThereWhileThePlayerIsNearAndGoneOnceFar) {
    const AnchorageRow row = GetParam();
    const sim::Vec3 anchor{row.x, row.y, kAnchorZ};
    const std::string exterior = row.exterior;
    const std::vector<std::string> sections = {exterior, exterior + "_int"};

    // The test bed's own table agrees with the published one: the hull the
    // game places is where this row says.
    sim::Vec3 placedAt;
    ASSERT_TRUE(sim::SectionPosition(exterior, placedAt)) << exterior;
    world_test::ExpectNear(placedAt, anchor, 0.0f, "the game's place of " + exterior);

    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\n[yachtdata]\nYD7=" + std::to_string(row.index) + "\n");
    sim::SetPlayerPosition(sim::Vec3{anchor.x + 1500.0f, anchor.y, anchor.z});
    LoadScript();
    RunFrames(5);
    ASSERT_FALSE(yachtSpawned) << "nothing is built from 1500 m";
    ASSERT_TRUE(sim::Log().CallsTo("RequestIpl").empty());

    // Arriving on a boat alongside.
    sim::SetPlayerPosition(sim::Vec3{anchor.x + 40.0f, anchor.y - 30.0f, anchor.z + 2.0f});
    ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3; }, 600,
                         "the yacht at anchorage " + std::to_string(row.index) + " to be built and named"));

    EXPECT_EQ(SectionCalls("RequestIpl"), sections);
    EXPECT_TRUE(sim::IplLoaded(sections[0]));
    EXPECT_TRUE(sim::IplLoaded(sections[1]));
    const int32_t hull = sim::PlacedHull(exterior);
    ASSERT_NE(hull, 0);
    EXPECT_EQ(yachtEntities.yachtRoot, hull) << "the yacht is dressed on the hull the section placed";
    EXPECT_EQ(sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(), 1u);
    world_test::ExpectNear(sim::WorldPosition(hull), anchor, 0.0f, "the hull");
    EXPECT_FALSE(world_test::AttachedTo(hull).empty()) << "its parts ride on it";
    for (const sim::Entity* e : sim::LiveEntities())
        EXPECT_LT(sim::Distance(sim::WorldPosition(e->handle), anchor), kYachtReach)
            << "entity " << e->handle << " (" << e->createdBy << ")";
    for (const sim::CheckpointInfo* k : sim::LiveCheckpoints())
        EXPECT_LT(sim::Distance(k->position, anchor), kYachtReach) << "checkpoint " << k->handle;

    ASSERT_EQ(sim::LiveCalmingQuads().size(), 1u);
    const sim::CalmingQuad& quad = *sim::LiveCalmingQuads().front();
    EXPECT_FLOAT_EQ(quad.xLow, anchor.x - 200.0f);
    EXPECT_FLOAT_EQ(quad.yLow, anchor.y - 200.0f);
    EXPECT_FLOAT_EQ(quad.xHigh, anchor.x + 200.0f);
    EXPECT_FLOAT_EQ(quad.yHigh, anchor.y + 200.0f);
    ASSERT_EQ(sim::LiveNavBlockingBoxes().size(), 1u);
    world_test::ExpectNear(sim::LiveNavBlockingBoxes().front()->position, anchor, 0.0f, "the navigation box");

    // Gone again once the player is far.
    sim::SetPlayerPosition(sim::Vec3{anchor.x, anchor.y + 1500.0f, anchor.z});
    ASSERT_TRUE(RunUntil([&exterior] { return NothingOfTheYachtLeft(exterior); }, 200,
                         "everything at anchorage " + std::to_string(row.index) + " to go"));
    EXPECT_EQ(SectionCalls("RemoveIpl"), sections);
    EXPECT_FALSE(sim::IplLoaded(sections[0]));
    EXPECT_FALSE(sim::IplLoaded(sections[1]));
    EXPECT_FLOAT_EQ(sim::WaveScale(), 1.0f);
    EXPECT_TRUE(sim::ClaimedModels().empty());
}

INSTANTIATE_TEST_SUITE_P(EveryAnchorage, AnchorageTourTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<AnchorageRow>& p) {
                             return "Anchorage" + std::to_string(p.param.index);
                         });

}  // namespace

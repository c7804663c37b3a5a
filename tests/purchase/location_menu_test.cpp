// The owner's "Choose location" menu, opened from the bridge as the
// management menu opens it: the 36 anchorages in two columns, a choice moving
// the yacht and the player there and closing the enclosing menu, the current
// anchorage rebuilt in place all the same, and a long press on the row that
// opens it moving nothing.
#include <string>

#include "menu/menu_loop.h"
#include "purchase/location_menu.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

constexpr const char* kOwnedAtTerminal =
    "[misc]\r\nM1=1\r\nM2=600000\r\n[yachtdata]\r\nYD1=0\r\nYD7=17\r\n[pricedata]\r\nPD1=600000\r\n";

// A stand-in for the management menu and its row that opens the location
// menu (the menu clears closeMenus when it opens and honours it).
int32_t standInRow = 0;
const char* const kStandInRows[] = {"Change location"};
void OpenLocationMenu(int32_t) { LocationMenu(); }
const MenuDefinition kStandInMenu = {"Yacht", 40, kStandInRows, 1, 1, false, false, true, &standInRow,
                                     OpenLocationMenu};
void StandInManagementMenu() {
    FreezeEntityPosition(PlayerPedId(), true);  // held on the bridge point
    closeMenus = false;
    RunMenu(kStandInMenu);
}

class LocationMenuTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        BoardOwnedYacht(kOwnedAtTerminal);
    }
    void ExpectMooredAt(const char* section, const std::string& anchorage) {
        EXPECT_NE(sim::PlacedHull(section), 0) << section;
        EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(section)) << section;
        EXPECT_EQ(Hulls(), 1u) << section;
        EXPECT_EQ(Saved("YD7"), anchorage);
        EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.bridgeArrival)), 1e-3f) << "on the bridge";
        EXPECT_FALSE(PlayerFrozen());
        EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    }
};

TEST_F(LocationMenuTest, ShowsTheAnchoragesInTwoColumnsAndMovesTheYachtToTheChosenOne) {
    StartVisit(StandInManagementMenu, "Yacht");
    Tap(kEnter);
    WaitForMenu("Choose location");
    const auto& texts = sim::LastFrame().texts;
    ASSERT_EQ(texts.size(), 37u);
    EXPECT_EQ(texts[1].text, "Lago Zancudo 2");
    EXPECT_EQ(texts.back().text, "Lago Zancudo 1") << "row 0 highlighted";
    const sim::DrawnText* right = nullptr;
    for (const sim::DrawnText& t : texts)
        if (t.text == "Palomino Highlands 1") right = &t;
    ASSERT_NE(right, nullptr);
    EXPECT_NEAR(right->x, 259.0f / 1280.0f, 1e-6) << "row 18 tops the second column";
    EXPECT_NEAR(right->y, 60.0f / 720.0f + 0.00278f + 3.0f / 720.0f - 0.0025f, 1e-6);

    Highlight(&locationRow, 36, 17);
    Tap(kDownArrow);
    EXPECT_EQ(locationRow, 18);
    Highlight(&locationRow, 36, 0);
    Tap(kEnter);
    WaitForVisitToEnd();
    EXPECT_TRUE(closeMenus);
    ExpectMooredAt("apa_yacht_grp02_1", "1");  // Lago Zancudo 1

    StartVisit(StandInManagementMenu, "Yacht");
    Tap(kEnter);
    WaitForMenu("Choose location");
    EXPECT_EQ(locationRow, 0) << "reopens on the row last highlighted";
    Choose(&locationRow, 36, 35);
    WaitForVisitToEnd();
    ExpectMooredAt("apa_yacht_grp12_3", "36");  // Paleto Bay 3
}

TEST_F(LocationMenuTest, ChoosingTheCurrentAnchorageStillRunsTheWholeRelocation) {
    const uint64_t hullBefore = sim::SerialOf(yachtEntities.yachtRoot);
    locationRow = 16;  // Terminal 2, where the yacht lies
    closeMenus = true;  // left set by the last final action
    StartVisit(LocationMenu, "Choose location");
    RunFrames(30);  // the player reads the list a while
    const size_t from = sim::Log().Size();
    Tap(kEnter);
    WaitForVisitToEnd();
    EXPECT_LT(sim::Log().IndexOf("DoScreenFadeOut", from), sim::Log().Size());
    EXPECT_LT(sim::Log().IndexOf("RemoveIpl", from), sim::Log().Size()) << "removed and built again";
    EXPECT_NE(sim::SerialOf(yachtEntities.yachtRoot), hullBefore);
    ExpectMooredAt("apa_yacht_grp06_2", "17");
}

TEST_F(LocationMenuTest, ALongPressOnTheRowThatOpensItMovesNothing) {
    locationRow = 4;  // remembered from an earlier visit
    const std::string saved = ReadFile("Brinecrest/Brinecrest.sav");
    const int32_t hull = yachtEntities.yachtRoot;
    StartVisit(StandInManagementMenu, "Yacht");
    Hold(kEnter, 60);
    EXPECT_EQ(harness::MenuTitle(), "Choose location");
    EXPECT_EQ(sim::Log().CountOf("RemoveIpl"), 0u);
    EXPECT_EQ(yachtEntities.yachtRoot, hull);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), saved);
    Tap(kBackspace);
    WaitForMenu("Yacht");
    EXPECT_FALSE(closeMenus);
    Tap(kBackspace);
    WaitForVisitToEnd();
    EXPECT_EQ(sim::Log().CountOf("RemoveIpl"), 0u);
    EXPECT_TRUE(sim::EntityExists(hull));
}

}  // namespace

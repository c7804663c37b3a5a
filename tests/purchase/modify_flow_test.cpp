// The owner's modify flow from a far anchorage (Paleto Bay 3, 7 km from the
// showroom), played with the menu keys: a cheaper yacht refunds the
// difference, an unchanged one costs nothing, "Exit" drops every unpaid
// change, and however the visit ends the yacht stands at its mooring built
// from the save file, with one calm-water area, nothing of the showroom left
// and the owner on board and free.
#include <climits>
#include <string>

#include "menu/menu_loop.h"
#include "menu/menu_rows.h"
#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "purchase/modify_yacht.h"
#include "sim/blips.h"
#include "sim/entities.h"
#include "sim/render.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

constexpr const char* kMooringSection = "apa_yacht_grp12_3";  // Paleto Bay 3
constexpr uint32_t kJacuzziPart = 0x98B5E3D4;                  // PISCES and AQUARIUS only

// An AQUARIUS with a Maverick, bought at a tenth of the base prices.
constexpr const char* kOwnedAtPaleto =
    "[misc]\r\nM1=1\r\nM2=878000\r\n[yachtdata]\r\nYD1=2\r\nYD5=38\r\nYD6=Sea Breeze\r\nYD7=36\r\n"
    "[vehicledata]\r\nVD1=-1660661558\r\n[pricedata]\r\nPD1=800000\r\nPD5=78000\r\n";

class ModifyFlowTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        priceMultiplier = 10;
        // The shop's marker and blip, removed by the purchase long ago.
        MakeShopMarkers();
        ASSERT_TRUE(RunOnScript([] {
            RemoveShopMarkers();
        }));
        BoardOwnedYacht(kOwnedAtPaleto);
        ASSERT_EQ(sim::PlacedHull(kMooringSection), yachtEntities.yachtRoot);
        mooringBlip = yachtBlip;
        visitStart = sim::Log().Size();
        StartVisit(ModifyYacht);
    }

    void ChooseOrion() {
        VisitModelMenu(0, true);
        EXPECT_EQ(CostLine(), "COST : -$200 000");
    }
    void Buy() {
        Choose(&purchaseRow, kPurchaseRows, kBuyRow);
        WaitForVisitToEnd();
    }
    size_t CallsSince(size_t from, const std::string& role, int32_t firstArgument) const {
        size_t n = 0;
        for (size_t i = from; i < sim::Log().Size(); ++i) {
            const sim::Call& call = sim::Log().All()[i];
            n += call.role == role && (firstArgument == kAnyArgument || call.args[0].Int() == firstArgument);
        }
        return n;
    }
    static constexpr int32_t kAnyArgument = INT_MIN;

    // However the visit ended.
    void ExpectAtTheMooring(bool aquarius) {
        ASSERT_TRUE(ScriptFunctionDone());
        EXPECT_TRUE(closeMenus) << "the management menu closes too";
        EXPECT_TRUE(yachtSpawned);
        EXPECT_NE(sim::PlacedHull(kMooringSection), 0);
        EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(kMooringSection));
        EXPECT_EQ(Hulls(), 1u) << "no bare hull left at the showroom";
        EXPECT_FALSE(sim::IplLoaded(kShowroomSection));
        EXPECT_FALSE(sim::IplLoaded(std::string(kShowroomSection) + "_int"));
        EXPECT_EQ(sim::LiveEntitiesOfModel(kJacuzziPart).size(), aquarius ? 1u : 0u) << "built as saved";

        const auto quads = sim::LiveCalmingQuads();
        ASSERT_EQ(quads.size(), 1u);
        sim::Vec3 mooring;
        ASSERT_TRUE(sim::SectionPosition(kMooringSection, mooring));
        EXPECT_NEAR((quads[0]->xLow + quads[0]->xHigh) / 2.0f, mooring.x, 0.01f);
        EXPECT_NEAR((quads[0]->yLow + quads[0]->yHigh) / 2.0f, mooring.y, 0.01f);
        EXPECT_FLOAT_EQ(sim::WaveScale(), 0.02f);

        EXPECT_LT(PlayerDistanceTo(sim::WorldPosition(yachtEntities.markers.boardingPoint)), 1e-3f);
        EXPECT_FALSE(PlayerFrozen());
        EXPECT_TRUE(sim::LiveCameras().empty());
        EXPECT_FALSE(sim::ScriptCamerasRendering());
        EXPECT_FALSE(sim::ScreenFadingOrFadedOut()) << "the picture comes back";

        EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty()) << "the mooring's blip " << mooringBlip << " went";
        EXPECT_FALSE(yachtBlipShown) << "the main loop makes it again";
        EXPECT_EQ(yachtRecord.anchorage, 36);
        EXPECT_EQ(Saved("YD7"), "36");
        // The shop's marker and blip went with the first purchase and are
        // not freed again (the game would fail a test on a checkpoint freed
        // twice; its old number now names one of the yacht's).
        EXPECT_EQ(CallsSince(visitStart, "RemoveBlip", kAnyArgument), 1u) << "the yacht's blip only";
    }

    Blip mooringBlip = 0;
    size_t visitStart = 0;
};

TEST_F(ModifyFlowTest, TheShowroomShowsTheSavedYachtAtAnchorage12WithThePlayerOnShore) {
    EXPECT_NE(sim::PlacedHull(kShowroomSection), 0);
    EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(kShowroomSection));
    EXPECT_EQ(sim::PlacedHull(kMooringSection), 0) << "the mooring's yacht went first";
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u) << "the mooring's calm water went with it";
    EXPECT_EQ(sim::LiveEntitiesOfModel(kJacuzziPart).size(), 1u) << "the owner's AQUARIUS, not the default";
    EXPECT_EQ(CostLine(), "COST : $0");
    EXPECT_LT(PlayerDistanceTo(kPreviewWaitPoint), 1e-3f);
    EXPECT_TRUE(PlayerFrozen());
    Tap(kBackspace);
    WaitForVisitToEnd();
    ExpectAtTheMooring(true);
}

TEST_F(ModifyFlowTest, ACheaperYachtRefundsTheDifferenceAndStaysMooredAtPaleto) {
    sim::SetStat(CashStat(), 1000);
    ChooseOrion();
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 201000);
    EXPECT_EQ(Saved("YD1"), "0");
    EXPECT_EQ(Saved("M2"), "678000");
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kThankYou});
    ExpectAtTheMooring(false);
}

TEST_F(ModifyFlowTest, AnUnchangedYachtCostsNothingAndADollarOfCashIsEnough) {
    sim::SetStat(CashStat(), 1);
    EXPECT_EQ(CostLine(), "COST : $0");
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 1);
    EXPECT_EQ(Saved("M2"), "878000");
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kThankYou});
    ExpectAtTheMooring(true);
}

// The record is read again before and after the menu, but the log tells what
// the save holds once per start of the script, not at each modification.
TEST_F(ModifyFlowTest, AModificationWritesNoLineOfTheStartUpToTheLog) {
    sim::SetStat(CashStat(), 1);
    Buy();
    ExpectAtTheMooring(true);
    const std::string log = ReadFile(kLogFilePath);
    EXPECT_EQ(log.find("Save: "), std::string::npos) << log;
}

TEST_F(ModifyFlowTest, ExitDropsEveryUnpaidChangeInTheWorldAndTheRecord) {
    sim::SetStat(CashStat(), 5000000);
    const std::string saved = ReadFile("Brinecrest/Brinecrest.sav");
    ChooseOrion();
    Choose(&purchaseRow, kPurchaseRows, kNameRow);
    RunUntil([] { return sim::KeyboardOpen(); }, 100, "the keyboard");
    sim::TypeOnKeyboard("Changed");
    WaitForMenu("BRINECREST");
    ASSERT_STREQ(yachtRecord.yachtName, "Changed");
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();

    EXPECT_EQ(yachtRecord.model, 2);
    EXPECT_STREQ(yachtRecord.yachtName, "Sea Breeze");
    EXPECT_EQ(yachtRecord.amountPaid, 878000);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), saved);
    EXPECT_EQ(sim::Stat(CashStat()), 5000000);
    EXPECT_TRUE(sim::FeedPosts().empty()) << "nothing was bought";
    ExpectAtTheMooring(true);
    // The main loop's name boards show the saved name again.
    const size_t back = sim::Log().Size();
    StartOnScript([] {
        for (;;) {
            MainLoopPass();
            scriptWait(0);
        }
    });
    const size_t name = sim::Log().IndexOf("AddScaleformParamString", back);
    RunUntil([back] { return sim::Log().IndexOf("AddScaleformParamString", back) < sim::Log().Size(); }, 100,
             "the name boards");
    ASSERT_LT(sim::Log().IndexOf("AddScaleformParamString", back), sim::Log().Size());
    EXPECT_EQ(sim::Log().All()[sim::Log().IndexOf("AddScaleformParamString", back)].args[0].text, "Sea Breeze");
    (void)name;
}

TEST_F(ModifyFlowTest, ARefundThatWouldPassTheLargestCashStopsThere) {
    sim::SetStat(CashStat(), INT_MAX - 100000);
    ChooseOrion();
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), INT_MAX);
    ExpectAtTheMooring(false);
}

TEST_F(ModifyFlowTest, ACashStatisticTheGameCannotReadIsNoMoneyEvenForARefund) {
    sim::SetStat(CashStat(), 1000);
    sim::SetStatUnreadable(CashStat());
    ChooseOrion();
    Buy();
    EXPECT_EQ(sim::Log().CountOf("StatSetInt"), 0u);
    EXPECT_EQ(PostBodies(), std::vector<std::string>{kNotEnoughMoney});
    EXPECT_EQ(Saved("YD1"), "2");
    ExpectAtTheMooring(true);
}

TEST_F(ModifyFlowTest, AModificationThatCannotBeSavedChangesNothing) {
    sim::SetStat(CashStat(), 1000);
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    ChooseOrion();
    Buy();
    EXPECT_EQ(sim::Stat(CashStat()), 1000);
    ASSERT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(sim::FeedPosts()[0].subject, "~y~Yacht not saved");
    EXPECT_EQ(yachtRecord.model, 2);
    ExpectAtTheMooring(true);
}

}  // namespace

// The showroom as the game sees it: nothing moves before the screen is black,
// the player is parked and frozen on the beach, the five cameras stand and
// look where they should, the yacht is built at anchorage 12 with its calm
// water, the picture comes back once the first camera shows; a new buyer
// always starts from the default configuration; the tear-down leaves no
// camera behind.
#include <cstring>
#include <string>

#include "persistence/settings.h"
#include "purchase/preview_cameras.h"
#include "tests/purchase/shop_scenario.h"

namespace {

using namespace shop_test;

// Anchorage 12 as the game places its hull.
const sim::Vec3 kShowroom{-1605.07f, -1872.46f, 5.42f};

class PreviewTest : public ShopTest {};

TEST_F(PreviewTest, SetUpParksThePlayerMakesTheFiveCamerasAndBuildsTheYachtBehindAFade) {
    sim::SetPlayerPosition(kShopPoint);
    const size_t from = sim::Log().Size();
    StartOnScript(PreparePreview);
    RunUntil([this] { return ScriptFunctionDone(); }, 2000, "the preview");
    const size_t firstChange = harness::ExpectFadedOutFirst(from);
    EXPECT_EQ(sim::Log().All()[firstChange].role, "PlayerPedId") << "the player is the first thing moved";

    EXPECT_LT(PlayerDistanceTo(kPreviewWaitPoint), 1e-3f);
    EXPECT_TRUE(PlayerFrozen());

    struct CameraExpectation {
        Cam* camera;
        sim::Vec3 position, target;
    };
    const CameraExpectation cameras[] = {
        {&previewCam1, {8, 92, 15}, {0, 52, 8}},      {&previewCam2, {50, -62, 15}, {-52, -3, -15}},
        {&previewCam3, {40, -45, -2}, {-65, 25, 3}},  {&previewCam4, {-60, -105, 20}, {0, -3, 8}},
        {&previewCam5, {-34, 61, -3}, {0, 35, 7}},
    };
    ASSERT_EQ(sim::LiveCameras().size(), 5u);
    for (const CameraExpectation& c : cameras) {
        const sim::CameraInfo* cam = sim::FindCamera(*c.camera);
        ASSERT_NE(cam, nullptr);
        EXPECT_EQ(cam->name, "DEFAULT_SCRIPTED_CAMERA");
        EXPECT_FLOAT_EQ(cam->fov, 50.0f);
        EXPECT_NEAR(cam->position.x, kShowroom.x + c.position.x, 1e-3f);
        EXPECT_NEAR(cam->position.y, kShowroom.y + c.position.y, 1e-3f);
        EXPECT_NEAR(cam->position.z, kShowroom.z + c.position.z, 1e-3f);
        ASSERT_TRUE(cam->pointing);
        EXPECT_NEAR(cam->pointAt.x, kShowroom.x + c.target.x, 1e-3f);
        EXPECT_NEAR(cam->pointAt.y, kShowroom.y + c.target.y, 1e-3f);
        EXPECT_NEAR(cam->pointAt.z, kShowroom.z + c.target.z, 1e-3f);
    }
    EXPECT_EQ(sim::RenderingCamera(), previewCam1);
    EXPECT_EQ(previewRenderCam, previewCam1);

    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(yachtEntities.yachtRoot, sim::PlacedHull(kShowroomSection));
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    // The fade-in starts only once the first camera shows, and is not awaited.
    const size_t rendering = sim::Log().IndexOf("GetRenderingCam", from);
    const size_t fadeIn = sim::Log().IndexOf("DoScreenFadeIn", from);
    ASSERT_LT(fadeIn, sim::Log().Size());
    EXPECT_LT(rendering, fadeIn);
    EXPECT_EQ(fadeIn, sim::Log().Size() - 1);

    // The tear-down: the game's camera back, no script camera left.
    ASSERT_TRUE(RunOnScript(TearDownPreview));
    EXPECT_TRUE(sim::LiveCameras().empty());
    EXPECT_FALSE(sim::ScriptCamerasRendering());
    RunFrames(1);
    EXPECT_EQ(sim::RenderingCamera(), sim::kNoCamera);
    EXPECT_EQ(sim::Log().All().back().role, "DoScreenFadeIn");
}

TEST_F(PreviewTest, ANewBuyerStartsFromTheDefaultConfigurationWhateverWasChosenBefore) {
    priceMultiplier = 25;
    // What an earlier visit left in the record without buying.
    YachtRecord& r = yachtRecord;
    r.model = 2;
    r.fittings = 1;
    r.lighting = 5;
    r.color = 9;
    r.country = 40;
    std::strcpy(r.yachtName, "Old name");
    r.anchorage = 30;
    r.chopper1 = r.chopper2 = static_cast<int32_t>(0x9D0450CAu);
    r.boat1 = r.boat2 = static_cast<int32_t>(0x56590FE9u);
    r.seashark1 = r.seashark2 = r.seashark3 = r.seashark4 = 1;
    int32_t YachtRecord::*const prices[] = {
        &YachtRecord::priceFittings, &YachtRecord::priceLighting,  &YachtRecord::priceColor,
        &YachtRecord::priceChopper1, &YachtRecord::priceChopper2,  &YachtRecord::priceBoat1,
        &YachtRecord::priceBoat2,    &YachtRecord::priceSeashark1, &YachtRecord::priceSeashark2,
        &YachtRecord::priceSeashark3, &YachtRecord::priceSeashark4};
    for (auto price : prices) r.*price = 1234;
    r.priceModel = 999;
    r.amountPaid = 77;

    StartVisit(NewPurchaseVisit);
    EXPECT_EQ(r.model, 0);
    EXPECT_EQ(r.fittings, 0);
    EXPECT_EQ(r.lighting, 3);
    EXPECT_EQ(r.color, 0);
    EXPECT_EQ(r.country, 1);
    EXPECT_STREQ(r.yachtName, "Yacht Name");
    EXPECT_EQ(r.anchorage, 12);
    EXPECT_EQ(r.chopper1 | r.chopper2 | r.boat1 | r.boat2, 0);
    EXPECT_EQ(r.seashark1 + r.seashark2 + r.seashark3 + r.seashark4, 0);
    for (auto price : prices) EXPECT_EQ(r.*price, 0);
    EXPECT_EQ(r.priceModel, 1500000) << "a quarter of the ORION's 6 000 000";
    EXPECT_EQ(r.amountPaid, 0);
    EXPECT_EQ(CostLine(), "COST : $1 500 000");
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
}

// The showroom's cameras are destroyed as a visit ends, and other scripts
// then get their numbers: a later visit whose fade gives up has made no
// camera of its own and touches none of the earlier visit's numbers.
TEST_F(PreviewTest, AVisitWhoseFadeGivesUpTouchesNoCameraOfAnEarlierVisit) {
    const auto visit = [] {
        if (PreparePreview()) PurchaseMenu();
        Checkout();
    };
    StartVisit(visit);
    Choose(&purchaseRow, kPurchaseRows, kExitRow);
    WaitForVisitToEnd();
    std::vector<int32_t> theirs;
    for (int i = 0; i < 5; ++i) theirs.push_back(sim::CreateAnotherScriptsCamera());

    sim::SetFadeOutsNeverComplete(true);
    const size_t from = sim::Log().Size();
    StartOnScript(visit);
    WaitForVisitToEnd();
    sim::SetFadeOutsNeverComplete(false);
    EXPECT_EQ(sim::Log().IndexOf("DestroyCam", from), sim::Log().Size()) << "none of their cameras destroyed";
    for (int32_t cam : theirs) EXPECT_TRUE(sim::FindCamera(cam)->exists);
}

}  // namespace

// Every wait for the game ends. For each thing the game may never deliver
// (the hull, a model, a dictionary, a section's removal, a fade, the showroom
// camera, the name movie) the build or visit that waited is given up with the
// world left whole: nothing of it stays, the screen comes back, the player is
// free, no money moves and the save file is as it was. The player is told
// once, the log gets a line, and a later delivery builds the yacht as usual.
#include <functional>
#include <set>
#include <string>

#include "host/script_main.h"
#include "ownership/buy_prompt.h"
#include "ownership/name_boards.h"
#include "ownership/piloting.h"
#include "sim/entities.h"
#include "sim/render.h"
#include "tests/purchase/shop_scenario.h"
#include "world/screen_fade.h"
#include "world/streaming.h"
#include "world/world_state.h"
#include "world/yacht_spawn.h"

namespace {

constexpr const char* kBartenderDict = "anim@mini@yacht@bar@drink@IDLE_A";  // kept loaded by design

constexpr const char* kOwnedSave = "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=2\nYD7=12\n";  // an AQUARIUS at 12
constexpr const char* kShowroomSection = shop_test::kShowroomSection;
const sim::Vec3 kAboveAnchorage12{-1605.07f, -1872.46f, 40.0f};
constexpr const char* kCaptainDict = "ANIM@AMB@YACHT@CAPTAIN@";

int MsOfFrames(int frames) { return frames * static_cast<int>(sim::kDefaultFrameMs); }
int FramesOfMs(int ms) { return ms / static_cast<int>(sim::kDefaultFrameMs) + 1; }

// A thing the game can be made never to deliver, and what the player is told.
struct Withheld {
    const char* name;
    std::function<void(bool never)> withhold;
    std::function<bool(const sim::Call&)> startsTheWait;  // the wait's first question to the game
    int boundMs;
    const char* subject;
    const char* told;  // words of the notification
    const char* logged;  // words of the log line
};

void NeverHull(bool never) { sim::SetHullPlacementFrames(never ? sim::kNeverFrames : 3); }
void NeverMarkerModel(bool never) { sim::SetModelMissing(sim::Joaat("prop_golf_ball"), never); }
void NeverCaptainDict(bool never) { sim::SetAnimDictMissing(kCaptainDict, never); }

bool HullSearch(const sim::Call& c) { return c.role == "GetClosestObjectOfType"; }
bool MarkerModelAsked(const sim::Call& c) {
    return c.role == "HasModelLoaded" && c.args[0].Hash() == sim::Joaat("prop_golf_ball");
}
bool CaptainDictAsked(const sim::Call& c) { return c.role == "HasAnimDictLoaded" && c.args[0].text == kCaptainDict; }

const Withheld kBuildWaits[] = {
    {"hull", NeverHull, HullSearch, 15000, "~y~Yacht not built", "online map data is not loaded",
     "online map data"},
    {"model", NeverMarkerModel, MarkerModelAsked, 10000, "~y~Yacht not built", "did not load one of its models",
     "a model did not load"},
    {"dictionary", NeverCaptainDict, CaptainDictAsked, 10000, "~y~Animation not loaded",
     "did not load an animation", "animation dictionary"},
};

class BoundedWaitsTest : public harness::ScriptTest {
protected:
    void SetUp() override {
        harness::ScriptTest::SetUp();
        WriteFile("Brinecrest/Brinecrest.ini", "");  // the folder the log goes to
    }
    void TearDown() override {
        for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
        sim::ClearErrors();
        harness::ScriptTest::TearDown();
    }
    static const sim::Call* FirstCall(const std::function<bool(const sim::Call&)>& matches) {
        for (const sim::Call& call : sim::Log().All())
            if (matches(call)) return &call;
        return nullptr;
    }
    static std::vector<std::string> PostBodies() {
        std::vector<std::string> bodies;
        for (const sim::FeedPost& post : sim::FeedPosts()) bodies.push_back(post.body);
        return bodies;
    }
    static bool PlayerFrozen() { return sim::FindEntity(sim::PlayerPed())->frozen; }
    static float PlayerDistanceTo(const sim::Vec3& point) { return sim::Distance(sim::PlayerPosition(), point); }
    static size_t Hulls() { return sim::LiveEntitiesOfModel(sim::kYachtHullModel).size(); }
    void WaitForMenu(const std::string& title) {
        RunUntil([title] { return harness::MenuTitle() == title; }, 3000, "the menu \"" + title + "\"");
    }
    bool UntilTold(size_t posts, int frameLimit) {
        return RunUntil([posts] { return sim::FeedPosts().size() >= posts; }, frameLimit, "the player to be told");
    }
    int LogLines() const {
        const std::string log = ReadFile("Brinecrest/Brinecrest.log");
        int lines = 0;
        for (size_t at = log.find("Gave up"); at != std::string::npos; at = log.find("Gave up", at + 1)) ++lines;
        return lines;
    }
    // Told once, in the dealer's words, with the given subject; one log line naming the cause.
    void ExpectToldOnce(const char* subject, const char* told, const char* logged) {
        ASSERT_EQ(sim::FeedPosts().size(), 1u) << PostBodies().back();
        const sim::FeedPost& post = sim::FeedPosts().front();
        EXPECT_EQ(post.subject, subject);
        EXPECT_EQ(post.sender, "~h~DOCKTEASE");
        EXPECT_EQ(post.body.rfind("Sorry, ", 0), 0u) << post.body;
        EXPECT_NE(post.body.find(told), std::string::npos) << post.body;
        EXPECT_NE(ReadFile("Brinecrest/Brinecrest.log").find(logged), std::string::npos);
    }
    // Nothing of a yacht stays: no entity, box, checkpoint, section, calm
    // water or claim on a model or dictionary.
    static void ExpectNoYacht() {
        for (const sim::Entity* e : sim::LiveEntities())
            ADD_FAILURE() << "stays: model " << e->model << " made by " << e->createdBy << " at frame " << e->frameCreated;
        EXPECT_TRUE(sim::LiveNavBlockingBoxes().empty());
        for (const sim::CheckpointInfo* k : sim::LiveCheckpoints())
            EXPECT_LT(sim::Distance(k->position, shop_test::kShopPoint), 5.0f) << "a checkpoint of the yacht stays";
        EXPECT_FALSE(sim::IplLoaded(kShowroomSection));
        EXPECT_FALSE(sim::IplLoaded(std::string(kShowroomSection) + "_int"));
        EXPECT_TRUE(sim::LiveCalmingQuads().empty());
        // A teardown keeps the name boards' model claims for the next build.
        const std::set<uint32_t> boardModels = {0x4E4CCF6E, 0x3FCBB5B2, 0x68A1D07A};
        for (uint32_t model : sim::ClaimedModels())
            if (boardModels.count(model) == 0) ADD_FAILURE() << "claimed: " << model;
        for (const std::string& dictionary : sim::ClaimedAnimDicts()) EXPECT_EQ(dictionary, kBartenderDict);
        EXPECT_FALSE(yachtSpawned);
    }
    // The screen back and the player's own camera.
    void ExpectScreenAndCameraBack() {
        RunUntil([] { return sim::ScreenBlackness() == 0.0f; }, 200, "the screen to come back");
        EXPECT_TRUE(sim::LiveCameras().empty());
        EXPECT_FALSE(sim::ScriptCamerasRendering());
        EXPECT_EQ(sim::RenderingCamera(), sim::kNoCamera);
        EXPECT_FALSE(PlayerFrozen());
    }
    void StartOwnedNearTheYacht() {
        WriteFile("Brinecrest/Brinecrest.sav", kOwnedSave);
        sim::SetPlayerPosition(kAboveAnchorage12);
        LoadScript();
    }
    // At the shop's point with the context key held until the visit starts.
    void AskForTheShop() {
        sim::SetPlayerPosition(shop_test::kShopPoint);
        sim::SetControlPressed(2, 74, true);
        RunUntil([] { return interactionBusy; }, 100, "the visit to start");
        sim::SetControlPressed(2, 74, false);
    }
};

class BuildWaitTest : public BoundedWaitsTest, public ::testing::WithParamInterface<Withheld> {};

// The owned yacht streams in as the player comes near; one of its waits never
// ends. The build is undone, the player told once, and the streaming tries
// again after a pause without telling again; once the game delivers, the
// yacht is built as usual.
TEST_P(BuildWaitTest, TheStreamedBuildIsUndoneToldOnceAndBuiltOnceTheGameDelivers) {
    const Withheld& w = GetParam();
    w.withhold(true);
    const std::string save = kOwnedSave;
    StartOwnedNearTheYacht();
    ASSERT_TRUE(UntilTold(1, FramesOfMs(w.boundMs) + 400));
    RunFrames(10);  // the undo ends once the game has taken the hull away

    // The wait lasted its bound in game time, no less and hardly more.
    const sim::Call* start = FirstCall(w.startsTheWait);
    ASSERT_NE(start, nullptr);
    const int waitedMs = MsOfFrames(sim::FeedPosts().front().frame - start->frame);
    EXPECT_GE(waitedMs, w.boundMs);
    EXPECT_LE(waitedMs, w.boundMs + 100);

    ExpectToldOnce(w.subject, w.told, w.logged);
    ExpectNoYacht();
    EXPECT_EQ(LogLines(), 1);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
    EXPECT_FALSE(PlayerFrozen());

    // The script runs on: no rebuild every frame, one more try after the
    // pause, told of nothing new.
    const size_t requests = sim::Log().CountOf("RequestIpl");
    RunFrames(FramesOfMs(20000));
    EXPECT_EQ(sim::Log().CountOf("RequestIpl"), requests) << "tried again within the pause";
    RunFrames(FramesOfMs(kSpawnRetryMs + w.boundMs));
    EXPECT_GT(sim::Log().CountOf("RequestIpl"), requests);
    EXPECT_EQ(LogLines(), 2);
    EXPECT_EQ(sim::FeedPosts().size(), 1u) << sim::FeedPosts().back().subject << ReadFile("Brinecrest/Brinecrest.log");

    w.withhold(false);
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, FramesOfMs(kSpawnRetryMs + w.boundMs) + 200, "the yacht"));
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
}

INSTANTIATE_TEST_SUITE_P(Waits, BuildWaitTest, ::testing::ValuesIn(kBuildWaits),
                         [](const ::testing::TestParamInfo<Withheld>& p) { return std::string(p.param.name); });

// A player who leaves the range and comes back is tried for at once, pause or not.
TEST_F(BoundedWaitsTest, ComingBackIntoRangeTriesAgainAtOnce) {
    NeverHull(true);
    StartOwnedNearTheYacht();
    ASSERT_TRUE(UntilTold(1, FramesOfMs(15000) + 400));
    NeverHull(false);
    sim::SetPlayerPosition(sim::Vec3{kAboveAnchorage12.x + 1200.0f, kAboveAnchorage12.y, kAboveAnchorage12.z});
    RunFrames(2);
    sim::SetPlayerPosition(kAboveAnchorage12);
    EXPECT_TRUE(RunUntil([] { return yachtSpawned; }, 300, "the yacht"));
}

// A shop visit whose showroom never comes, or whose camera never shows, or
// whose screen never goes black: the visit ends with the player back at the
// shop, free, the screen and the camera back, nothing charged, saved or
// left; told once. The next visit, once the game delivers, opens the menu.
struct VisitCase {
    const char* name;
    std::function<void(bool never)> withhold;
    int boundMs;
    const char* subject;
    const char* told;
    const char* logged;
};
void NeverCamera(bool never) { sim::SetScriptCamerasNeverRender(never); }
void NeverFade(bool never) { sim::SetFadeOutsNeverComplete(never); }
const VisitCase kVisitWaits[] = {
    {"hull", NeverHull, 15000, "~y~Yacht not built", "online map data is not loaded", "online map data"},
    {"camera", NeverCamera, 5000, "~y~Showroom closed", "camera did not start", "camera"},
    {"fade", NeverFade, 5000, "~y~Screen not faded", "could not be faded out", "did not fade out"},
};

class VisitWaitTest : public BoundedWaitsTest, public ::testing::WithParamInterface<VisitCase> {};

TEST_P(VisitWaitTest, TheVisitEndsAtTheShopWithNothingChargedAndTheNextOneOpens) {
    const VisitCase& v = GetParam();
    sim::SetStat(shop_test::CashStat(), 50000000);
    v.withhold(true);
    LoadScript();
    AskForTheShop();
    ASSERT_TRUE(UntilTold(1, FramesOfMs(v.boundMs) + 400));
    RunUntil([] { return !interactionBusy; }, 400, "the visit to end");

    ExpectToldOnce(v.subject, v.told, v.logged);
    v.withhold(false);
    ExpectScreenAndCameraBack();
    ExpectNoYacht();
    EXPECT_LT(PlayerDistanceTo(shop_test::kShopExit), 0.5f);
    EXPECT_EQ(sim::Stat(shop_test::CashStat()), 50000000);
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav"));
    EXPECT_NE(yachtRecord.owned, 1);

    RunFrames(FramesOfMs(kFadeRetryMs));
    AskForTheShop();
    WaitForMenu("BRINECREST");
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Waits, VisitWaitTest, ::testing::ValuesIn(kVisitWaits),
                         [](const ::testing::TestParamInfo<VisitCase>& p) { return std::string(p.param.name); });

// The game keeps the hull of a section the script gave back: the despawn
// stops waiting at its bound, tells the player once, and the script runs
// on; back in range, the yacht is built again on the hull that stayed.
TEST_F(BoundedWaitsTest, AHullTheGameNeverTakesAwayEndsTheDespawnsWait) {
    StartOwnedNearTheYacht();
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 2000, "the yacht"));
    sim::SetHullRemovalFrames(sim::kNeverFrames);
    sim::SetPlayerPosition(sim::Vec3{kAboveAnchorage12.x + 1200.0f, kAboveAnchorage12.y, kAboveAnchorage12.z});
    ASSERT_TRUE(UntilTold(1, FramesOfMs(10000) + 400));
    ExpectToldOnce("~y~Yacht not removed", "did not take the old yacht's hull away", "not removed");
    EXPECT_FALSE(yachtSpawned);
    EXPECT_EQ(sim::LiveEntities().size(), 1u) << "only the game's hull stays";
    const int waits = sim::ScriptWaitCount();
    RunFrames(10);
    EXPECT_EQ(sim::ScriptWaitCount(), waits + 10) << "the main loop runs again";

    sim::SetPlayerPosition(kAboveAnchorage12);
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 600, "the yacht again"));
    EXPECT_EQ(Hulls(), 1u);
}

// The name movie never loads: the boards are given up (nothing of them
// stays), the yacht stays, the player is told once; after the pause the
// boards are made again and, once the movie comes, drawn.
TEST_F(BoundedWaitsTest, ANameMovieThatNeverLoadsGivesUpTheBoardsAndTheyComeLater) {
    sim::SetMovieMissing("YACHT_NAME");
    StartOwnedNearTheYacht();
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, 2000, "the yacht"));
    ASSERT_TRUE(UntilTold(1, FramesOfMs(10000) + 400));
    ExpectToldOnce("~y~Name boards not shown", "name boards", "name boards");
    RunFrames(1);
    EXPECT_TRUE(sim::LiveMovies().empty());
    EXPECT_TRUE(sim::LiveRenderTargets().empty());
    EXPECT_FALSE(sim::EntityExists(portBoard));
    EXPECT_FALSE(sim::EntityExists(sternBoard));
    EXPECT_TRUE(yachtSpawned);
    EXPECT_EQ(Hulls(), 1u);

    sim::SetMovieMissing("YACHT_NAME", false);
    ASSERT_TRUE(RunUntil([] { return nameBoardState == 3; }, FramesOfMs(kNameBoardRetryMs) + 200, "the boards"));
    RunFrames(1);
    EXPECT_EQ(sim::DrawsLastFrame().size(), 3u);
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

}  // namespace

namespace {

// A relocation whose hull never comes at the new anchorage: the save names
// the new anchorage already, so the yacht is moored there unbuilt, the
// player waits free in the sea there with the screen back, and the streaming
// builds it there once the game delivers.
TEST_F(BoundedWaitsTest, ARelocationWhoseHullNeverComesMoorsItWhereTheFileSays) {
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\n[yachtdata]\nYD7=12\n");
    ASSERT_TRUE(RunOnScript([] {
        LoadYachtRecord();
        SpawnYacht();
        yachtSpawned = true;
        CalmWaterOn();
    }));
    sim::SetPlayerPosition(kAboveAnchorage12);
    NeverHull(true);
    relocationTarget = 5;
    ASSERT_TRUE(RunOnScript([] { RelocateYacht(); }, FramesOfMs(20000)));

    ExpectToldOnce("~y~Yacht not built", "online map data is not loaded", "online map data");
    const std::string target = sim::Log().CallsTo("RequestIpl").back()->args[0].text;
    EXPECT_NE(target.find("apa_yacht_grp"), std::string::npos);
    EXPECT_FALSE(sim::IplLoaded(target));
    ExpectScreenAndCameraBack();
    ExpectNoYacht();
    EXPECT_EQ(yachtRecord.anchorage, 5);
    EXPECT_NE(ReadFile("Brinecrest/Brinecrest.sav").find("YD7=5"), std::string::npos);
    const Vector3 at = AnchoragePosition(5);
    EXPECT_LT(PlayerDistanceTo(sim::Vec3{at.x, at.y, at.z}), 1.0f) << "in the sea at the new mooring";
    EXPECT_FALSE(sim::FindEntity(sim::PlayerPed())->frozen);

    NeverHull(false);
    StartOnScript([] {
        for (;;) {
            MainLoopPass();
            scriptWait(0);
        }
    });
    ASSERT_TRUE(RunUntil([] { return yachtSpawned; }, FramesOfMs(kSpawnRetryMs) + 200, "the yacht at its new mooring"));
    EXPECT_TRUE(sim::IplLoaded(target));
    EXPECT_FALSE(sim::IplLoaded(kShowroomSection));
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

}  // namespace

namespace {

// The helm asked for, and a model of the pilot build never loads: piloting
// does not start, what it made goes, the player is let go on the bridge and
// the moored yacht is built again at once; told once. (With the hull's model
// missing, the pilot root is made first, under the number the moored hull
// gave back as its section went.)
class PilotWaitTest : public BoundedWaitsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PilotWaitTest, APilotBuildThatCannotLoadLeavesTheYachtMoored) {
    const std::string which = GetParam();
    const uint32_t missing = which == "boat"   ? 0xC1CE1183u
                             : which == "root" ? sim::Joaat("apa_mp_apa_yacht_win")
                                               : sim::kYachtHullModel;
    StartOwnedNearTheYacht();
    ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3; }, 2000, "the moored yacht"));
    const std::string save = ReadFile("Brinecrest/Brinecrest.sav");
    sim::SetModelMissing(missing);
    sim::SetPlayerPosition(sim::WorldPosition(yachtEntities.markers.bridgeArrival));
    sim::FindEntity(sim::PlayerPed())->frozen = true;
    const int32_t mooredHull = yachtEntities.yachtRoot;
    pilotRequested = true;
    if (which == "boat") {
        // Another script's entity takes the number the moored hull gave back:
        // the give-up must not take it for ours.
        ASSERT_TRUE(RunUntil([&] { return !sim::EntityExists(mooredHull); }, 300, "the moored hull to go"));
        const sim::Entity& theirs = sim::CreateAnotherScriptsEntity();
        ASSERT_EQ(theirs.handle, mooredHull) << "the lowest free number";
    }
    ASSERT_TRUE(UntilTold(1, FramesOfMs(10000) + 200));
    ExpectToldOnce("~y~Yacht not built", "did not load one of its models", "a model did not load");
    sim::SetModelMissing(missing, false);
    if (which == "boat") {
        EXPECT_TRUE(sim::EntityExists(mooredHull)) << "their entity untouched";
    }
    EXPECT_FALSE(piloting);
    EXPECT_FALSE(dockingActive);
    EXPECT_FALSE(PlayerFrozen());
    EXPECT_EQ(sim::PlayerVehicle(), 0);

    ASSERT_TRUE(RunUntil([] { return yachtSpawned && nameBoardState == 3; }, 600, "the moored yacht again"));
    EXPECT_EQ(Hulls(), 1u);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(0xC1CE1183u).empty()) << "the pilot boat";
    EXPECT_TRUE(sim::LiveEntitiesOfModel(sim::Joaat("apa_mp_apa_yacht_win")).empty()) << "the pilot root";
    EXPECT_EQ(sim::LiveCalmingQuads().size(), 1u);
    EXPECT_EQ(ReadFile("Brinecrest/Brinecrest.sav"), save);
    EXPECT_EQ(sim::FeedPosts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Waits, PilotWaitTest, ::testing::Values("boat", "root", "hull"));

}  // namespace

// The name boards as the game sees them: the boards made on the yacht, their
// render targets, the two movies filled once per build, what is drawn into
// which target each frame, and everything released again on a teardown.
//
// UpdateNameBoards never waits, so the tests call it from the test thread once
// per simulated frame, as the main loop would.
#include <cstddef>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "data/anchorages.h"
#include "data/part_catalogue.h"
#include "ownership/name_boards.h"
#include "persistence/yacht_record.h"
#include "sim/entities.h"
#include "sim/render.h"
#include "tests/support/harness.h"
#include "world/world_state.h"
#include "world/yacht_entities.h"

namespace {

constexpr uint32_t kPortModel = 0x4E4CCF6E;
constexpr uint32_t kStarboardModel = 0x3FCBB5B2;
constexpr uint32_t kSternModel = 0x68A1D07A;

struct BoardExpectation {
    uint32_t model;
    const char* target;
    const char* movie;
    float x, width, height;
};
const BoardExpectation kBoards[] = {
    {kPortModel, "port_text", "YACHT_NAME", 0.4f, 0.5f, 1.0f},
    {kStarboardModel, "starb_text", "YACHT_NAME", 0.37f, 0.5f, 1.0f},
    {kSternModel, "stern_text", "YACHT_NAME_STERN", 0.4f, 0.7f, 0.75f},
};

class NameBoardsTest : public harness::ScriptTest {
protected:
    void SetUp() override {
        harness::ScriptTest::SetUp();
        const sim::Vec3 anchor{anchorPosition.x, anchorPosition.y, anchorPosition.z};
        root = sim::CreateEntity(sim::EntityKind::Object, kHullModel, anchor, 0.0f, "test yacht root").handle;
        yachtEntities.yachtRoot = root;
        yachtSpawned = true;
        PlaceAt(350.0f);
    }

    void TearDown() override {
        // The harness resets the sim before it looks at the errors, so look here.
        for (const std::string& error : sim::Errors()) ADD_FAILURE() << "the game saw: " << error;
        sim::ClearErrors();
        harness::ScriptTest::TearDown();
    }

    // The player `metres` north of the anchorage. Both y values stay in one
    // binade of float, so the distance the game computes is exact.
    static void PlaceAt(float metres) {
        sim::SetPlayerPosition(sim::Vec3{anchorPosition.x, anchorPosition.y + metres, anchorPosition.z});
    }

    // One main-loop pass: the call, then the frame ends. Returns the roles the
    // call made.
    static std::vector<std::string> Pass(void (*call)() = UpdateNameBoards) {
        const size_t start = sim::Log().Size();
        call();
        std::vector<std::string> roles;
        for (size_t i = start; i < sim::Log().Size(); ++i) roles.push_back(sim::Log().All()[i].role);
        sim::RunFrame();
        return roles;
    }

    // Passes until the boards are being drawn (one drawing pass included).
    void BuildAndDraw() {
        for (int i = 0; i < 50 && nameBoardState != 3; ++i) Pass();
        ASSERT_EQ(nameBoardState, 3) << sim::Log().Tail(12);
        Pass();
        ASSERT_EQ(sim::DrawsLastFrame().size(), 3u);
    }

    void RequestTeardown() { Pass(ReleaseNameBoards); }

    static const sim::MovieInfo* LatestMovie(const std::string& name) {
        const auto movies = sim::MoviesNamed(name);
        return movies.empty() ? nullptr : movies.back();
    }

    static void ExpectNothingLeft() {
        for (const BoardExpectation& b : kBoards) {
            EXPECT_TRUE(sim::LiveEntitiesOfModel(b.model).empty()) << b.target;
            EXPECT_EQ(sim::ClaimedModels().count(b.model), 0u) << b.target;
        }
        EXPECT_TRUE(sim::LiveRenderTargets().empty());
        EXPECT_TRUE(sim::LinkedModels().empty());
        EXPECT_TRUE(sim::LiveMovies().empty());
        EXPECT_EQ(sim::LiveEntities().size(), 1u) << "only the yacht root stays";
        EXPECT_EQ(nameBoardState, 0);
        EXPECT_EQ(portRenderId, -1);
        EXPECT_EQ(starboardRenderId, -1);
        EXPECT_EQ(sternRenderId, -1);
    }

    int32_t root = 0;
};

TEST_F(NameBoardsTest, FirstDrawingComesOnTheSixthCallAfterATeardown) {
    BuildAndDraw();
    RequestTeardown();
    // The models are loaded by now; each movie loads by the next frame.
    sim::SetMovieLoadFrames(1);
    const int expectedState[] = {1, 1, 2, 2, 3};
    for (int call = 1; call <= 5; ++call) {
        Pass();
        EXPECT_TRUE(sim::DrawsLastFrame().empty()) << "call " << call;
        EXPECT_EQ(nameBoardState, expectedState[call - 1]) << "call " << call;
    }
    Pass();
    EXPECT_EQ(sim::DrawsLastFrame().size(), 3u);
}

TEST_F(NameBoardsTest, BuildsThreeBoardsOnTheYachtWithLinkedRenderTargets) {
    BuildAndDraw();
    const int32_t* ids[] = {&portRenderId, &starboardRenderId, &sternRenderId};
    for (size_t i = 0; i < 3; ++i) {
        const BoardExpectation& b = kBoards[i];
        const auto boards = sim::LiveEntitiesOfModel(b.model);
        ASSERT_EQ(boards.size(), 1u) << b.target;
        const sim::Entity& board = *boards[0];
        EXPECT_EQ(board.createdBy, "CreateObjectNoOffset");
        EXPECT_FLOAT_EQ(board.position.z, 30.0f);
        EXPECT_TRUE(board.dynamic);
        EXPECT_EQ(board.attachment.parent, root);
        EXPECT_EQ(board.attachment.bone, 0);
        EXPECT_TRUE(board.attachment.p9 && board.attachment.p10 && !board.attachment.p11 && !board.attachment.isPed);
        EXPECT_EQ(board.attachment.vertexIndex, 2);
        EXPECT_TRUE(board.attachment.fixedRotation);
        const sim::RenderTargetInfo* target = sim::FindRenderTarget(b.target);
        ASSERT_NE(target, nullptr) << b.target;
        EXPECT_EQ(target->linkedModel, b.model);
        EXPECT_EQ(*ids[i], target->id);
        EXPECT_EQ(sim::ClaimedModels().count(b.model), 0u) << "released once the board is made";
    }
    EXPECT_EQ(sim::LiveRenderTargets().size(), 3u);
}

TEST_F(NameBoardsTest, FillsEachMovieOnceWithTheNameFlagAndLabel) {
    std::snprintf(yachtRecord.yachtName, sizeof yachtRecord.yachtName, "%s", "Sea Breeze");
    yachtRecord.color = 4;
    yachtRecord.country = 7;
    BuildAndDraw();
    for (int i = 0; i < 10; ++i) Pass();

    const sim::MovieInfo* side = LatestMovie("YACHT_NAME");
    const sim::MovieInfo* stern = LatestMovie("YACHT_NAME_STERN");
    ASSERT_NE(side, nullptr);
    ASSERT_NE(stern, nullptr);
    EXPECT_EQ(sim::LiveMovies().size(), 2u) << "requested every frame while loading, yet one movie each";
    ASSERT_EQ(side->methods.size(), 1u);
    ASSERT_EQ(stern->methods.size(), 1u);
    EXPECT_EQ(side->methods[0].method, "SET_YACHT_NAME");
    EXPECT_EQ(stern->methods[0].method, "SET_YACHT_NAME");
    const std::vector<sim::ScaleformParam>& s = side->methods[0].params;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].kind, 's');
    EXPECT_EQ(s[0].text, "Sea Breeze");
    EXPECT_EQ(s[1].kind, 'b');
    EXPECT_TRUE(s[1].flag);
    const std::vector<sim::ScaleformParam>& t = stern->methods[0].params;
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].text, "Sea Breeze");
    EXPECT_TRUE(t[1].flag);
    EXPECT_EQ(t[2].kind, 't');
    EXPECT_EQ(t[2].text, "FLAG_CNTRY_7");
    EXPECT_EQ(side->nameOptions, std::vector<bool>{true});
    EXPECT_EQ(stern->nameOptions, std::vector<bool>{true});
}

TEST_F(NameBoardsTest, DrawsEachBoardIntoItsTargetEveryFrameThenReturnsToTheScreen) {
    BuildAndDraw();
    const int32_t sideMovie = LatestMovie("YACHT_NAME")->handle;
    const int32_t sternMovie = LatestMovie("YACHT_NAME_STERN")->handle;
    for (int frame = 0; frame < 3; ++frame) {
        const std::vector<std::string> roles = Pass();
        std::vector<std::string> expectedRoles;
        for (int board = 0; board < 3; ++board)
            for (const char* role : {"SetTextRenderId", "SetGfxDrawOrder", "SetGfxDrawBehindPauseMenu", "DrawScaleformMovie"})
                expectedRoles.push_back(role);
        expectedRoles.push_back("GetDefaultRenderTargetId");
        expectedRoles.push_back("SetTextRenderId");
        // The distance comes first; nothing else is asked while drawing.
        ASSERT_GE(roles.size(), expectedRoles.size());
        EXPECT_EQ(std::vector<std::string>(roles.end() - static_cast<std::ptrdiff_t>(expectedRoles.size()), roles.end()),
                  expectedRoles);
        EXPECT_EQ(sim::CurrentRenderTarget(), sim::kDefaultRenderTargetId);

        const std::vector<sim::MovieDraw>& draws = sim::DrawsLastFrame();
        ASSERT_EQ(draws.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const BoardExpectation& b = kBoards[i];
            const sim::MovieDraw& d = draws[i];
            SCOPED_TRACE(b.target);
            EXPECT_EQ(d.target, sim::FindRenderTarget(b.target)->id);
            EXPECT_EQ(d.movie, i < 2 ? sideMovie : sternMovie);
            EXPECT_EQ(d.drawOrder, 4);
            EXPECT_TRUE(d.behindPauseMenu);
            EXPECT_FLOAT_EQ(d.x, b.x);
            EXPECT_FLOAT_EQ(d.y, 0.35f);
            EXPECT_FLOAT_EQ(d.width, b.width);
            EXPECT_FLOAT_EQ(d.height, b.height);
            EXPECT_EQ(d.r, 255);
            EXPECT_EQ(d.g, 255);
            EXPECT_EQ(d.b, 255);
            EXPECT_EQ(d.a, 255);
            EXPECT_EQ(d.p9, 0);
        }
        EXPECT_TRUE(sim::DrawsLastFrameOnTarget(sim::kDefaultRenderTargetId).empty()) << "nothing on the screen itself";
    }
}

TEST_F(NameBoardsTest, AtFourHundredMetresDrawsAndAtFourHundredTenReleasesEverythingThatFrame) {
    PlaceAt(390.0f);
    BuildAndDraw();
    const int32_t oldPortId = portRenderId;

    PlaceAt(400.0f);
    Pass();
    EXPECT_EQ(sim::DrawsLastFrame().size(), 3u);
    EXPECT_EQ(sim::LiveRenderTargets().size(), 3u);
    EXPECT_EQ(sim::LiveMovies().size(), 2u);
    EXPECT_EQ(nameBoardState, 3);

    PlaceAt(410.0f);
    const std::vector<std::string> roles = Pass();
    EXPECT_TRUE(sim::DrawsLastFrame().empty());
    ExpectNothingLeft();
    std::vector<std::string> releases;
    for (const std::string& role : roles)
        if (role == "ReleaseScaleformMovie" || role == "ReleaseNamedRenderTarget" || role == "DetachEntity" ||
            role == "DeleteObject")
            releases.push_back(role);
    const std::vector<std::string> expected = {
        "ReleaseScaleformMovie", "ReleaseScaleformMovie", "ReleaseNamedRenderTarget", "ReleaseNamedRenderTarget",
        "ReleaseNamedRenderTarget", "DetachEntity", "DeleteObject", "DetachEntity", "DeleteObject",
        "DetachEntity", "DeleteObject"};
    EXPECT_EQ(releases, expected);
    EXPECT_EQ(nameMovie, 0);
    EXPECT_EQ(sternNameMovie, 0);
    EXPECT_EQ(portBoard, 0);

    // Far away nothing is built again.
    for (int i = 0; i < 10; ++i) Pass();
    EXPECT_EQ(sim::Log().CountOf("CreateObjectNoOffset"), 3u);
    EXPECT_EQ(nameBoardState, 0);

    // Back within 400 m the boards come back, on fresh targets.
    PlaceAt(399.0f);
    BuildAndDraw();
    EXPECT_EQ(sim::LiveEntitiesOfModel(kSternModel).size(), 1u);
    EXPECT_NE(portRenderId, oldPortId);
    EXPECT_EQ(portRenderId, sim::FindRenderTarget("port_text")->id);
}

TEST_F(NameBoardsTest, WhilePilotingTheBoardsStayAtAnyDistanceAndAreDrawnOnceDocking) {
    BuildAndDraw();
    piloting = true;
    dockingActive = false;  // setting up the pilot build
    PlaceAt(1900.0f);
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_TRUE(sim::DrawsLastFrame().empty());
    EXPECT_EQ(sim::LiveRenderTargets().size(), 3u);
    EXPECT_EQ(nameBoardState, 3);

    dockingActive = true;
    for (float metres : {1900.0f, 5000.0f, 20.0f, 401.0f}) {
        PlaceAt(metres);
        Pass();
        EXPECT_EQ(sim::DrawsLastFrame().size(), 3u) << metres << " m";
    }
    EXPECT_EQ(sim::Log().CountOf("ReleaseNamedRenderTarget"), 0u);
    EXPECT_EQ(sim::LiveEntitiesOfModel(kPortModel).size(), 1u);

    piloting = false;
    dockingActive = false;
    Pass();
    ExpectNothingLeft();
}

TEST_F(NameBoardsTest, ATeardownRequestWithinRangeDrawsFirstThenReleasesEverything) {
    BuildAndDraw();
    PlaceAt(100.0f);
    RequestTeardown();
    EXPECT_EQ(sim::DrawsLastFrame().size(), 3u) << "the state step of the same call ran first";
    ExpectNothingLeft();

    // From state 0 with the models loaded, the same call makes the boards and
    // removes them again, and the machine stays at 0.
    const size_t made = sim::Log().CountOf("CreateObjectNoOffset");
    RequestTeardown();
    EXPECT_EQ(sim::Log().CountOf("CreateObjectNoOffset"), made + 3);
    ExpectNothingLeft();
}

TEST_F(NameBoardsTest, TheColourDecidesTheNameTextFlag) {
    struct Case {
        int32_t colour;
        int32_t flag;
    };
    const Case cases[] = {{5, 1},  {0, 0},  {2, 0},  {3, 0},  {7, 0},  {8, 0},  {10, 0}, {12, 0}, {13, 0},
                          {14, 0}, {1, 1},  {4, 1},  {6, 1},  {9, 1},  {11, 1}, {15, 1},
                          // only an edited save holds these
                          {16, 0}, {-1, 0}, {31, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("colour " + std::to_string(c.colour));
        yachtRecord.color = c.colour;
        BuildAndDraw();
        EXPECT_EQ(nameTextFlag, c.flag);
        EXPECT_EQ(LatestMovie("YACHT_NAME")->methods.at(0).params.at(1).flag, c.flag == 1);
        EXPECT_EQ(LatestMovie("YACHT_NAME_STERN")->methods.at(0).params.at(1).flag, c.flag == 1);
        RequestTeardown();
    }
}

TEST_F(NameBoardsTest, TheSternMovieCarriesTheCountrysFlagLabel) {
    struct Case {
        int32_t country;
        const char* label;
    };
    const Case cases[] = {{45, "FLAG_CNTRY_45"}, {0, "FLAG_CNTRY_0"}, {46, "FLAG_CNTRY_1"}, {-3, "FLAG_CNTRY_1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("country " + std::to_string(c.country));
        yachtRecord.country = c.country;
        BuildAndDraw();
        EXPECT_EQ(LatestMovie("YACHT_NAME_STERN")->methods.at(0).params.at(2).text, c.label);
        RequestTeardown();
    }
}

TEST_F(NameBoardsTest, ABoardModelThatNeverLoadsKeepsTheMachineBuilding) {
    sim::SetModelMissing(kSternModel);
    for (int i = 0; i < 30; ++i) Pass();
    EXPECT_EQ(nameBoardState, 0);
    EXPECT_EQ(sim::LiveEntitiesOfModel(kPortModel).size(), 1u);
    EXPECT_EQ(sim::LiveEntitiesOfModel(kStarboardModel).size(), 1u);
    EXPECT_TRUE(sim::LiveEntitiesOfModel(kSternModel).empty());
    EXPECT_NE(sim::FindRenderTarget("port_text"), nullptr);
    EXPECT_EQ(sim::FindRenderTarget("stern_text"), nullptr);
    EXPECT_EQ(sim::Log().CountOf("RequestScaleformMovie"), 0u);
    EXPECT_EQ(sim::DrawCount(), 0);

    size_t sternRequests = 0;
    for (const sim::Call* call : sim::Log().CallsTo("RequestModel")) sternRequests += call->args[0].Hash() == kSternModel;
    EXPECT_EQ(sternRequests, 30u) << "asked again every call";

    RequestTeardown();
    EXPECT_TRUE(sim::LiveEntitiesOfModel(kPortModel).empty());
    EXPECT_TRUE(sim::LiveRenderTargets().empty());
    // The missing model's request is never handed back: it only ever loads
    // before it is released.
    EXPECT_EQ(sim::ClaimedModels(), std::set<uint32_t>{kSternModel});
}

TEST_F(NameBoardsTest, RepeatedBuildsAndTeardownsLeaveNothingBehind) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Break off a build part-way on some rounds: a movie still loading
        // when the teardown comes is picked up by the next build.
        for (int i = 0; i < round % 9; ++i) Pass();
        if (round % 2 == 0) {
            RequestTeardown();
        } else {
            PlaceAt(600.0f);
            Pass();
            PlaceAt(350.0f);
        }
        BuildAndDraw();
        EXPECT_EQ(sim::LiveEntities().size(), 4u) << "the root and three boards";
        EXPECT_EQ(sim::LiveMovies().size(), 2u);
        EXPECT_EQ(sim::LiveRenderTargets().size(), 3u);
        RequestTeardown();
        ExpectNothingLeft();
    }
}

TEST_F(NameBoardsTest, NothingHappensWhileTheYachtIsNotBuilt) {
    yachtSpawned = false;
    const size_t before = sim::Log().Size();
    for (int i = 0; i < 5; ++i) {
        Pass();
        Pass(ReleaseNameBoards);
    }
    EXPECT_EQ(sim::Log().Size(), before);
}

}  // namespace

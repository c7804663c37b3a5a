// The jacuzzi as the player meets it: the prompt at a free place, the fade
// in, the dictionary of the place's posture, clips that follow one another as
// each runs out, the way out to the centre point; and the swimwear near it,
// with the outfit given back to the ped it came from.
//
// The two per-frame tests run on the script each frame, with the position
// read at the start of the frame, as the on-board controller runs them.
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/game_calls.h"
#include "onboard/jacuzzi.h"
#include "persistence/settings.h"
#include "tests/onboard/onboard_fixture.h"

namespace {

using onboard_test::CallsOn;
using onboard_test::kBartenderDict;
using onboard_test::Centre;
using onboard_test::Offset;
using onboard_test::Place;

using onboard_test::kEnterHelp;
using onboard_test::kExitHelp;
constexpr const char* kSeated02 = "anim@amb@yacht@jacuzzi@seated@male@variation_02@";

using Clothes = std::map<int, std::pair<int, int>>;
using Texts = std::vector<std::string>;

class JacuzziTest : public onboard_test::OnBoardTest {
protected:
    void StartFrames() {
        StartOnScript([] {
            for (;;) {
                FollowTheStay();
                const Vector3 p = GetEntityCoords(PlayerPedId(), false);
                CheckJacuzziSeats(p);
                UpdateSwimwear(p);
                scriptWait(0);
            }
        });
        RunFrame();
    }

    // Into the water at a free place: the key for one frame, the dictionary
    // and clip rolls given, until the first clip plays.
    void EnterAt(int seat, int dictRoll, int clipRoll) {
        sim::SetPlayerPosition(Place(seat));
        sim::random::Queue({dictRoll, clipRoll});
        HoldContextKey(true);
        RunFrame();
        HoldContextKey(false);
        RunUntil([] { return jacuzziState == kJacuzziInWater; }, 200, "the first clip");
    }

    static const std::vector<sim::PlayedAnim>& PlayerAnims() { return sim::Details(sim::PlayerPed()).anims; }
};

// Frames from one clip's start to the next: the frame whose progress reads
// 0.99 or more sets the change, the frame after starts the new clip.
int FramesPerClip() { return onboard_test::FramesToClipEnd() + 1; }

// ---- the stay ---------------------------------------------------------------------------

TEST_F(JacuzziTest, AFreePlacePromptsAndTheKeySeatsThePlayerThereBehindAFade) {
    Build(1);
    sim::SetAnimDictLoadFrames(5);
    sim::SetPlayerPosition(Place(3));
    StartFrames();
    RunFrames(3);
    EXPECT_EQ(Help(), Texts{kEnterHelp});
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_FALSE(sim::ScreenFadingOrFadedOut());

    const int32_t player = sim::PlayerPed();
    const size_t from = sim::Log().Size();
    sim::random::Queue({2});
    HoldContextKey(true);
    RunFrame();
    HoldContextKey(false);
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziChoosingClip; }, 200, "the player to sit"));

    // Frozen, then black, and only then the dictionary drawn from the seated four.
    const std::vector<sim::Call>& calls = sim::Log().All();
    const size_t freeze = sim::Log().IndexOf("FreezeEntityPosition", from);
    ASSERT_LT(freeze, calls.size());
    EXPECT_EQ(calls[freeze].args[0].Int(), player);
    EXPECT_TRUE(calls[freeze].args[1].Bool());
    EXPECT_EQ(sim::Log().IndexOf("DoScreenFadeOut", from), freeze + 1);
    const size_t black = harness::ExpectFadedOutFirst(freeze + 1);
    ASSERT_LT(black, calls.size());
    EXPECT_EQ(calls[black].role, "GetRandomIntInRange");
    EXPECT_EQ(calls[black].args[0].Int(), 1);
    EXPECT_EQ(calls[black].args[1].Int(), 5);

    // The dictionary asked for every frame until it is in, then the player
    // unfrozen, fixed to the place at its heading, and the fade back begun.
    std::vector<int> requestFrames;
    for (const sim::Call* c : sim::Log().CallsTo("RequestAnimDict")) {
        if (c->frame < calls[black].frame) continue;
        EXPECT_EQ(c->args[0].text, kSeated02);
        requestFrames.push_back(c->frame);
    }
    ASSERT_GE(requestFrames.size(), 2u);
    for (size_t i = 1; i < requestFrames.size(); ++i) EXPECT_EQ(requestFrames[i], requestFrames[i - 1] + 1);
    std::vector<std::string> sitting;
    for (size_t i = black; i < calls.size(); ++i)
        if (calls[i].role != "PlayerPedId" && calls[i].role != "GetEntityCoords" &&
            calls[i].role != "GetDistanceBetweenCoords" && calls[i].role != "GetGameTimer" &&  // the wait's bound
            calls[i].role != "DisableControlAction" && calls[i].role != "IsDisabledControlPressed")  // the key still held
            sitting.push_back(calls[i].role);
    std::vector<std::string> expected{"GetRandomIntInRange"};
    for (size_t i = 0; i < requestFrames.size(); ++i) expected.insert(expected.end(), {"RequestAnimDict", "HasAnimDictLoaded"});
    expected.insert(expected.end(), {"FreezeEntityPosition", "AttachEntityToEntity", "DoScreenFadeIn"});
    EXPECT_EQ(sitting, expected);
    const sim::Call* unfreeze = CallsOn("FreezeEntityPosition", player).back();
    EXPECT_FALSE(unfreeze->args[1].Bool());
    EXPECT_EQ(unfreeze->frame, requestFrames.back());
    EXPECT_EQ(sim::Log().CallsTo("DoScreenFadeIn").back()->args[0].Int(), 800);

    const sim::Entity* p = sim::FindEntity(player);
    const sim::Attachment& a = p->attachment;
    EXPECT_EQ(a.parent, yachtEntities.markers.jacuzziSeats[3]);
    EXPECT_EQ(a.bone, 1);
    EXPECT_EQ(a.offset.x, 0.0f);
    EXPECT_EQ(a.offset.y, 0.0f);
    EXPECT_EQ(a.offset.z, 0.0f);
    EXPECT_EQ(a.rotation.x, 0.0f);
    EXPECT_EQ(a.rotation.y, 0.0f);
    EXPECT_FLOAT_EQ(a.rotation.z, 224.99982f);
    EXPECT_TRUE(a.p9 && a.p10 && a.p11 && !a.isPed && a.vertexIndex == 2 && a.fixedRotation);
    EXPECT_FALSE(p->frozen);
    EXPECT_FALSE(sim::ScreenFadingOrFadedOut());
    EXPECT_TRUE(PlayerAnims().empty());  // the first clip comes next frame
}

// Forced draws: idle_a, then base once it has run out, then idle_c; then the
// key takes the player out to the centre point.
// With the context key moved and no control, the prompts name the key that
// works, and that key seats the player and takes them out again.
TEST_F(JacuzziTest, WithAMovedKeyThePromptsNameIt) {
    WriteFile(kSettingsFilePath, "[Keys]\nContextKey=G\nContextControl=None\n");
    LoadKeySettings();
    Build(1);
    sim::SetPlayerPosition(Place(3));
    StartFrames();
    RunFrames(3);
    EXPECT_EQ(Help(), Texts{"Press G to enter"});
    sim::SetAsyncKey('G', true);
    RunFrame();
    sim::SetAsyncKey('G', false);
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziInWater; }, 400, "the player in the water"));
    RunFrames(1);
    EXPECT_EQ(Help(), Texts{"Press G to exit"});
}

TEST_F(JacuzziTest, ClipsFollowAsEachRunsOutAndTheKeyTakesThePlayerOutToTheCentre) {
    Build(2);
    sim::SetPlayerPosition(Place(6));
    StartFrames();
    EnterAt(6, 2, 1);
    sim::random::Queue({4, 3});
    const int32_t player = sim::PlayerPed();

    const std::vector<const sim::Call*> first = CallsOn("TaskPlayAnim", player);
    ASSERT_EQ(first.size(), 1u);
    const std::vector<sim::Value>& a = first[0]->args;
    EXPECT_EQ(a[1].text, kSeated02);
    EXPECT_EQ(a[2].text, "idle_a");
    EXPECT_FLOAT_EQ(a[3].real, 1.5f);
    EXPECT_FLOAT_EQ(a[4].real, -1.5f);
    EXPECT_EQ(a[5].Int(), -1);
    EXPECT_EQ(a[6].Int(), 0);
    EXPECT_FLOAT_EQ(a[7].real, 0.0f);
    EXPECT_FALSE(a[8].Bool() || a[9].Bool() || a[10].Bool());

    RunFrames(2 * FramesPerClip() + 5);
    const std::vector<sim::PlayedAnim>& anims = PlayerAnims();
    ASSERT_EQ(anims.size(), 3u);
    EXPECT_EQ(anims[1].clip, "base");
    EXPECT_EQ(anims[2].clip, "idle_c");
    for (const sim::PlayedAnim& anim : anims) EXPECT_EQ(anim.dictionary, kSeated02);
    EXPECT_EQ(anims[1].frameStarted - anims[0].frameStarted, FramesPerClip());
    EXPECT_EQ(anims[2].frameStarted - anims[1].frameStarted, FramesPerClip());
    EXPECT_EQ(Help(), Texts{kExitHelp});

    // Out: black first, then the clip stopped; the next frame the player is
    // free, at the centre point, the dictionary given back, the fade back begun.
    const size_t from = sim::Log().Size();
    HoldContextKey(true);
    RunFrame();
    HoldContextKey(false);
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziOutside; }, 200, "the player to leave"));
    const std::vector<sim::Call>& calls = sim::Log().All();
    const size_t black = harness::ExpectFadedOutFirst(sim::Log().IndexOf("DoScreenFadeOut", from));
    ASSERT_LT(black + 4, calls.size());
    EXPECT_EQ(calls[black].role, "StopAnimTask");
    EXPECT_EQ(calls[black].args[0].Int(), player);
    EXPECT_EQ(calls[black].args[1].text, kSeated02);
    EXPECT_EQ(calls[black].args[2].text, "idle_c");
    EXPECT_FLOAT_EQ(calls[black].args[3].real, -8.0f);
    std::vector<std::string> leaving;
    for (size_t i = black + 1; i < calls.size(); ++i)
        if (calls[i].frame == calls[black].frame + 1 && !calls[i].args.empty() && calls[i].role != "GetDistanceBetweenCoords" &&
            calls[i].role != "GetEntityCoords" && calls[i].role != "PlayerPedId")
            leaving.push_back(calls[i].role);
    EXPECT_EQ(leaving, (std::vector<std::string>{"DetachEntity", "SetEntityCoordsNoOffset", "RemoveAnimDict", "DoScreenFadeIn"}));
    const sim::Call* detach = CallsOn("DetachEntity", player).at(0);
    EXPECT_TRUE(detach->args[1].Bool() && detach->args[2].Bool());
    EXPECT_EQ(sim::Log().CallsTo("RemoveAnimDict").back()->args[0].text, kSeated02);

    const sim::Entity* p = sim::FindEntity(player);
    EXPECT_EQ(p->attachment.parent, 0);
    EXPECT_FALSE(p->frozen);
    const sim::Vec3 at = sim::PlayerPosition();
    EXPECT_EQ(at.x, Centre().x);
    EXPECT_EQ(at.y, Centre().y);
    EXPECT_EQ(at.z, Centre().z);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
    EXPECT_EQ(sim::EntityAnimTime(player, kSeated02, "idle_c"), 0.0f);
    EXPECT_FALSE(sim::ScreenFadingOrFadedOut());

    // The centre point is no place: no prompt, and the held key does nothing.
    HoldContextKey(true);
    RunFrames(60);
    EXPECT_TRUE(Help().empty());
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(PlayerAnims().size(), 3u);
}

// At 15 frames a second a 2 s clip spends less than a frame past 0.99; the
// end still shows, as the clip no longer playing, and the next one follows.
TEST_F(JacuzziTest, AtFifteenFramesASecondEachClipEndStillBringsTheNext) {
    constexpr int kFrameMs = 67;
    constexpr int kClipMs = 2000;
    sim::SetFrameStepMs(kFrameMs);
    sim::SetAnimClipMs(kClipMs);
    Build(2);
    sim::SetPlayerPosition(Place(6));
    StartFrames();
    EnterAt(6, 2, 1);
    const int framesPerClip = (kClipMs + kFrameMs - 1) / kFrameMs + 1;  // the end is seen, then the next plays
    RunFrames(2 * framesPerClip + 3);
    const std::vector<sim::PlayedAnim>& anims = PlayerAnims();
    ASSERT_EQ(anims.size(), 3u) << "a clip end was missed";
    EXPECT_EQ(anims[1].frameStarted - anims[0].frameStarted, framesPerClip);
    EXPECT_EQ(anims[2].frameStarted - anims[1].frameStarted, framesPerClip);
    EXPECT_EQ(jacuzziState, kJacuzziInWater);
}

// A change of character in the water: the old ped's stay is not the new
// one's. Standing at a free place he is offered a seat, not the way out, and
// the key seats him there; the old stay's dictionary is given back.
TEST_F(JacuzziTest, AfterAChangeOfCharacterInTheWaterTheNewOneIsOfferedASeatNotTheWayOut) {
    Build(1);
    sim::SetPlayerPosition(Place(3));
    StartFrames();
    EnterAt(3, 2, 1);
    const int32_t franklin = sim::SwitchPlayerCharacter(sim::Joaat("player_one"), Place(5));
    RunFrames(2);
    EXPECT_EQ(Help(), Texts{kEnterHelp});
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
    EXPECT_FALSE(sim::ScreenFadingOrFadedOut());

    EnterAt(5, 1, 1);
    EXPECT_EQ(sim::FindEntity(franklin)->attachment.parent, yachtEntities.markers.jacuzziSeats[5]);
    RunFrame();
    EXPECT_EQ(Help(), Texts{kExitHelp});
}

// A change of character while the way out is black (the key pressed, the
// fade done, the player not yet set down): the new character is not the one
// to set down at the centre, the old ped is let go as in the water, and the
// screen comes back.
TEST_F(JacuzziTest, AChangeOfCharacterWhileLeavingLetsTheOldPedGoAndBringsTheScreenBack) {
    Build(1);
    sim::SetPlayerPosition(Place(3));
    StartFrames();
    EnterAt(3, 2, 1);
    RunFrames(5);
    HoldContextKey(true);
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziLeaving; }, 300, "the way out's fade"));
    HoldContextKey(false);
    const sim::Vec3 elsewhere = Offset(Centre(), 40.0f, 0.0f, 0.0f);
    const int32_t franklin = sim::SwitchPlayerCharacter(sim::Joaat("player_one"), elsewhere);
    const size_t switched = sim::Log().Size();
    ASSERT_TRUE(RunUntil([] { return sim::ScreenBlackness() == 0.0f; }, 100, "the screen to come back"));
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::ClaimedAnimDicts(), std::set<std::string>{kBartenderDict});
    EXPECT_EQ(sim::FindEntity(franklin)->attachment.parent, 0);
    EXPECT_LT(sim::Distance(sim::PlayerPosition(), elsewhere), 1e-3f) << "the new character stays where the game put him";
    EXPECT_EQ(sim::Log().IndexOf("SetEntityCoordsNoOffset", switched), sim::Log().Size());
}

// The key still held when the player is in the water: the exit test sees it
// on the first frame there, and the player is out again at once.
TEST_F(JacuzziTest, AKeyHeldThroughTheEnteringFadeTakesThePlayerOutAtOnce) {
    Build(1);
    sim::SetPlayerPosition(Place(2));
    StartFrames();
    sim::random::Queue({1, 3});
    HoldContextKey(true);
    ASSERT_TRUE(RunUntil([] { return !PlayerAnims().empty(); }, 200, "the first clip"));
    ASSERT_TRUE(RunUntil([] { return jacuzziState == kJacuzziOutside; }, 200, "the player to leave"));
    const int32_t player = sim::PlayerPed();

    const std::vector<const sim::Call*> fades = sim::Log().CallsTo("DoScreenFadeOut");
    ASSERT_EQ(fades.size(), 2u);
    EXPECT_EQ(fades[1]->frame, PlayerAnims()[0].frameStarted + 1);
    ASSERT_EQ(CallsOn("StopAnimTask", player).size(), 1u);
    EXPECT_EQ(CallsOn("StopAnimTask", player)[0]->args[2].text, "idle_c");
    RunFrames(100);
    EXPECT_EQ(PlayerAnims().size(), 1u);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 2u);
    EXPECT_EQ(sim::FindEntity(player)->attachment.parent, 0);
}

// ---- the places --------------------------------------------------------------------------

struct PlaceCase {
    int seat;
    int rollEnd;  // the dictionary roll's range is 1..rollEnd-1
    int roll;
    const char* dictionary;
    float heading;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << "place " << c.seat; }

class PlaceTest : public JacuzziTest, public ::testing::WithParamInterface<PlaceCase> {};

// The standing places 1 and 8 draw one of the two standing dictionaries, the
// seated places one of four; each place turns the player to its heading.
TEST_P(PlaceTest, DrawsFromItsPosturesDictionariesAndTurnsThePlayerToItsHeading) {
    const PlaceCase& c = GetParam();
    Build(1);
    sim::SetPlayerPosition(Place(c.seat));
    StartFrames();
    EnterAt(c.seat, c.roll, 1);
    const std::vector<const sim::Call*> rolls = sim::Log().CallsTo("GetRandomIntInRange");
    ASSERT_GE(rolls.size(), 2u);
    const sim::Call& dictRoll = *rolls[rolls.size() - 2];
    EXPECT_EQ(dictRoll.args[0].Int(), 1);
    EXPECT_EQ(dictRoll.args[1].Int(), c.rollEnd);
    EXPECT_STREQ(jacuzziDict, c.dictionary);
    ASSERT_EQ(PlayerAnims().size(), 1u);
    EXPECT_EQ(PlayerAnims()[0].dictionary, c.dictionary);
    const sim::Attachment& a = sim::FindEntity(sim::PlayerPed())->attachment;
    EXPECT_EQ(a.parent, yachtEntities.markers.jacuzziSeats[c.seat]);
    EXPECT_FLOAT_EQ(a.rotation.z, c.heading);
}

constexpr const char* kStanding01 = "anim@amb@yacht@jacuzzi@standing@male@variation_01@";
constexpr const char* kStanding02 = "anim@amb@yacht@jacuzzi@standing@male@variation_02@";
constexpr const char* kSeated01 = "anim@amb@yacht@jacuzzi@seated@male@variation_01@";
constexpr const char* kSeated03 = "anim@amb@yacht@jacuzzi@seated@male@variation_03@";
constexpr const char* kSeated05 = "anim@amb@yacht@jacuzzi@seated@male@variation_05@";

INSTANTIATE_TEST_SUITE_P(Jacuzzi, PlaceTest,
                         ::testing::Values(PlaceCase{1, 3, 2, kStanding02, 169.99982f},
                                           PlaceCase{2, 5, 1, kSeated01, 194.99986f},
                                           PlaceCase{3, 5, 2, kSeated02, 224.99982f},
                                           PlaceCase{4, 5, 3, kSeated03, 254.9998f},
                                           PlaceCase{5, 5, 4, kSeated05, 275.80496f},
                                           PlaceCase{6, 5, 1, kSeated01, 314.99994f},
                                           PlaceCase{7, 5, 4, kSeated05, 345.28497f},
                                           PlaceCase{8, 3, 1, kStanding01, 42.999832f}),
                         [](const ::testing::TestParamInfo<PlaceCase>& p) { return "Place" + std::to_string(p.param.seat); });

// A guest's place is nobody's to take: no prompt, and the key does nothing.
// The free place beside it prompts within 1 m of it, and not at 1 m.
TEST_F(JacuzziTest, AGuestsPlaceShowsNoPromptAndAFreeOneOnlyWithinAMetre) {
    Build(1, {4});
    ASSERT_FALSE(seatFree[4]);
    sim::SetPlayerPosition(Place(4));
    StartFrames();
    HoldContextKey(true);
    RunFrames(80);
    EXPECT_TRUE(Help().empty());
    EXPECT_EQ(jacuzziState, kJacuzziOutside);
    EXPECT_EQ(sim::Log().CountOf("DoScreenFadeOut"), 0u);
    EXPECT_FALSE(sim::FindEntity(sim::PlayerPed())->frozen);
    HoldContextKey(false);

    // Straight above place 5: both heights lie in one binade of float, so the
    // distances the game computes are exact.
    const struct {
        float above;
        bool prompt;
    } heights[] = {{0.0f, true}, {0.5f, true}, {0.99f, true}, {1.0f, false}, {1.5f, false}};
    for (const auto& h : heights) {
        sim::SetPlayerPosition(Offset(Place(5), 0.0f, 0.0f, h.above));
        RunFrame();
        EXPECT_EQ(Help(), h.prompt ? Texts{kEnterHelp} : Texts{}) << h.above << " m above place 5";
    }
}

// ---- swimwear ---------------------------------------------------------------------------

constexpr const char* kFranklin = "player_one";

// Walking in along x from 4.5 m: on only once below 4.25 m, off only once
// beyond 4.75 m, and the clothes worn before back exactly. Steps of 2^-13 m
// keep every distance exact at the centre's x.
TEST_F(JacuzziTest, SwimwearGoesOnBelow425AndComesOffBeyond475WithNothingBetween) {
    Build(1);
    const int32_t player = sim::PlayerPed();
    const Clothes before{{3, {5, 2}}, {4, {7, 1}}, {6, {9, 3}}};
    sim::Details(player).components = before;
    const float tiny = 1.0f / 8192.0f;
    sim::SetPlayerPosition(Offset(Centre(), 4.5f, 0.0f, 0.0f));
    StartFrames();

    const size_t start = sim::Log().Size();
    for (float d : {4.5f, 4.375f, 4.25f}) {
        sim::SetPlayerPosition(Offset(Centre(), d, 0.0f, 0.0f));
        RunFrame();
    }
    EXPECT_FALSE(swimwearOn);
    EXPECT_EQ(CallsOn("SetPedComponentVariation", player, start).size(), 0u);

    sim::SetPlayerPosition(Offset(Centre(), 4.25f - tiny, 0.0f, 0.0f));
    RunFrame();
    ASSERT_TRUE(swimwearOn);
    EXPECT_EQ(sim::Details(player).components, (Clothes{{3, {26, 0}}, {4, {27, 0}}, {6, {1, 0}}}));
    // The outfit read in order, then the ped type, then the three pieces on.
    std::vector<std::string> dressing;
    for (const sim::Call& call : sim::Log().All())
        if (call.role.find("Ped") != std::string::npos && call.role != "PlayerPedId")
            dressing.push_back(call.role + " " + (call.args.size() > 1 ? std::to_string(call.args[1].Int()) : ""));
    const std::vector<std::string> expected{
        "GetPedDrawableVariation 3", "GetPedTextureVariation 3", "GetPedDrawableVariation 4", "GetPedTextureVariation 4",
        "GetPedDrawableVariation 6", "GetPedTextureVariation 6", "GetPedType ",               "SetPedComponentVariation 3",
        "SetPedComponentVariation 4", "SetPedComponentVariation 6"};
    ASSERT_GE(dressing.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(dressing.end() - static_cast<long>(expected.size()), dressing.end()), expected);
    EXPECT_EQ(savedOutfit[0], 5);
    EXPECT_EQ(savedOutfit[5], 3);

    const size_t on = sim::Log().Size();
    for (float d : {3.0f, 4.5f, 4.75f, 4.625f, 4.75f}) {
        sim::SetPlayerPosition(Offset(Centre(), d, 0.0f, 0.0f));
        RunFrame();
    }
    EXPECT_TRUE(swimwearOn);
    EXPECT_EQ(CallsOn("SetPedComponentVariation", player, on).size(), 0u);

    sim::SetPlayerPosition(Offset(Centre(), 4.75f + tiny, 0.0f, 0.0f));
    RunFrame();
    EXPECT_FALSE(swimwearOn);
    EXPECT_EQ(sim::Details(player).components, before);
    for (const sim::Call* c : CallsOn("SetPedComponentVariation", player, on)) EXPECT_EQ(c->args[4].Int(), 0);
    RunFrames(20);
    EXPECT_EQ(CallsOn("SetPedComponentVariation", player, on).size(), 3u);
}

struct SwimwearCase {
    const char* character;
    int rollEnd;  // 0: no roll
    int roll;
    Clothes swimwear;
};

void PrintTo(const SwimwearCase& c, std::ostream* out) { *out << c.character; }

class SwimwearTest : public JacuzziTest, public ::testing::WithParamInterface<SwimwearCase> {};

// Each story character's swimwear, by the ped type the game gives him; the
// legs' texture drawn where the row says so.
TEST_P(SwimwearTest, TheCharactersPedTypeChoosesTheSwimwear) {
    const SwimwearCase& c = GetParam();
    Build(1);
    sim::SetPlayerModel(sim::Joaat(c.character));
    sim::SetPlayerPosition(Offset(Centre(), 3.0f, 0.0f, 0.0f));
    if (c.rollEnd != 0) sim::random::Queue({c.roll});
    StartFrames();
    RunFrames(2);
    EXPECT_EQ(sim::Details(sim::PlayerPed()).components, c.swimwear);
    const std::vector<const sim::Call*> rolls = sim::Log().CallsTo("GetRandomIntInRange");
    const size_t builds = 8;  // the party's seat draws, all free
    ASSERT_EQ(rolls.size(), builds + (c.rollEnd != 0 ? 1u : 0u));
    if (c.rollEnd != 0) {
        EXPECT_EQ(rolls.back()->args[0].Int(), 0);
        EXPECT_EQ(rolls.back()->args[1].Int(), c.rollEnd);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Jacuzzi, SwimwearTest,
    ::testing::Values(SwimwearCase{"player_zero", 0, 0, Clothes{{3, {26, 0}}, {4, {27, 0}}, {6, {1, 0}}}},
                      SwimwearCase{"player_one", 5, 4, Clothes{{3, {26, 0}}, {4, {18, 4}}, {6, {5, 0}}}},
                      SwimwearCase{"player_two", 9, 8, Clothes{{3, {16, 0}}, {4, {26, 8}}, {6, {1, 0}}}}),
    [](const ::testing::TestParamInfo<SwimwearCase>& p) { return std::string(p.param.character); });

// A change of character in swimwear: the saved outfit is the old ped's, so it
// is dropped, never put on the new one; the new character then has swimwear
// and outfit of his own.
TEST_F(JacuzziTest, AfterAChangeOfCharacterTheOldOutfitIsDroppedAndTheNewOneKeepsHisOwn) {
    Build(1);
    const int32_t michael = sim::PlayerPed();
    sim::Details(michael).components = Clothes{{3, {5, 2}}, {4, {7, 1}}, {6, {9, 3}}};
    sim::SetPlayerPosition(Offset(Centre(), 3.0f, 0.0f, 0.0f));
    StartFrames();
    RunFrame();
    ASSERT_TRUE(swimwearOn);

    const int32_t franklin = sim::SwitchPlayerCharacter(sim::Joaat(kFranklin));
    const Clothes his{{3, {1, 1}}, {4, {2, 2}}, {6, {3, 3}}};
    sim::Details(franklin).components = his;
    sim::SetPlayerPosition(Offset(Centre(), 30.0f, 0.0f, 0.0f));
    const size_t switched = sim::Log().Size();
    RunFrames(5);
    EXPECT_FALSE(swimwearOn);
    EXPECT_EQ(sim::Log().IndexOf("SetPedComponentVariation", switched), sim::Log().Size());
    EXPECT_EQ(sim::Details(franklin).components, his);

    sim::random::Queue({2});
    sim::SetPlayerPosition(Offset(Centre(), 3.0f, 0.0f, 0.0f));
    RunFrame();
    EXPECT_EQ(sim::Details(franklin).components, (Clothes{{3, {26, 0}}, {4, {18, 2}}, {6, {5, 0}}}));
    sim::SetPlayerPosition(Offset(Centre(), 30.0f, 0.0f, 0.0f));
    RunFrame();
    EXPECT_EQ(sim::Details(franklin).components, his);
    EXPECT_EQ(CallsOn("SetPedComponentVariation", michael, switched).size(), 0u);
}

// The same change made standing in the zone: the new character gets his own
// swimwear at once, and walking away gives him back his own clothes.
TEST_F(JacuzziTest, AChangeOfCharacterInTheZoneDressesTheNewOneFromHisOwnOutfit) {
    Build(1);
    sim::SetPlayerPosition(Offset(Centre(), 3.0f, 0.0f, 0.0f));
    sim::Details(sim::PlayerPed()).components = Clothes{{3, {5, 2}}, {4, {7, 1}}, {6, {9, 3}}};
    StartFrames();
    RunFrame();
    ASSERT_TRUE(swimwearOn);

    const int32_t trevor = sim::SwitchPlayerCharacter(sim::Joaat("player_two"));
    const Clothes his{{3, {11, 0}}, {4, {12, 1}}, {6, {13, 2}}};
    sim::Details(trevor).components = his;
    sim::random::Queue({6});
    RunFrame();
    EXPECT_TRUE(swimwearOn);
    EXPECT_EQ(outfitPed, trevor);
    EXPECT_EQ(sim::Details(trevor).components, (Clothes{{3, {16, 0}}, {4, {26, 6}}, {6, {1, 0}}}));
    sim::SetPlayerPosition(Offset(Centre(), 30.0f, 0.0f, 0.0f));
    RunFrame();
    EXPECT_EQ(sim::Details(trevor).components, his);
}

}  // namespace

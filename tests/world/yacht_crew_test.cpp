// The crew: the captain and the bartender at their spots with their clothes,
// manners and loops, and the jacuzzi party with forced draws.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/world/spawn_fixture.h"

namespace {

using CrewTest = world_test::SpawnTest;

constexpr const char* kStanding1 = "anim@amb@yacht@jacuzzi@standing@female@variation_01@";
constexpr const char* kStanding2 = "anim@amb@yacht@jacuzzi@standing@female@variation_02@";
constexpr const char* kSeated1 = "anim@amb@yacht@jacuzzi@seated@female@variation_01@";
constexpr const char* kSeated2 = "anim@amb@yacht@jacuzzi@seated@female@variation_02@";
constexpr const char* kSeated3 = "anim@amb@yacht@jacuzzi@seated@female@variation_03@";
constexpr const char* kMale5 = "anim@amb@yacht@jacuzzi@seated@male@variation_05@";
constexpr uint32_t kGuestA = 0x9CF26183;  // a model draw of 1
constexpr uint32_t kGuestB = 0xC79F6928;

using Clothes = std::map<int, std::pair<int, int>>;

sim::Vec3 AsVec(const Vector3& v) { return sim::Vec3{v.x, v.y, v.z}; }

// The one TaskPlayAnim on a crew member: its loop, blended in at blendIn and
// out at -2, for ever, from the start.
void ExpectLoopCall(int32_t ped, const std::string& dictionary, const std::string& clip, float blendIn) {
    std::vector<const sim::Call*> calls;
    for (const sim::Call* c : sim::Log().CallsTo("TaskPlayAnim"))
        if (c->args[0].Int() == ped) calls.push_back(c);
    ASSERT_EQ(calls.size(), 1u) << dictionary;
    const std::vector<sim::Value>& a = calls[0]->args;
    EXPECT_EQ(a[1].text, dictionary);
    EXPECT_EQ(a[2].text, clip);
    EXPECT_FLOAT_EQ(a[3].real, blendIn) << dictionary;
    EXPECT_FLOAT_EQ(a[4].real, -2.0f) << dictionary;
    EXPECT_EQ(a[5].Int(), -1) << dictionary;
    EXPECT_EQ(a[6].Int(), 1) << dictionary;
    EXPECT_FLOAT_EQ(a[7].real, 0.0f) << dictionary;
    EXPECT_FALSE(a[8].Bool() || a[9].Bool() || a[10].Bool()) << dictionary;
}

TEST_F(CrewTest, CaptainStandsFrozenOnTheBridgeInHisLoop) {
    sim::SetHullHeading(30.0f);
    ASSERT_TRUE(Spawn());
    const sim::Entity* captain = sim::FindEntity(yachtEntities.captainPed);
    ASSERT_NE(captain, nullptr);
    const sim::EntityDetails& d = *sim::FindDetails(captain->handle);
    EXPECT_EQ(captain->model, 0xC85F0A88u);
    EXPECT_EQ(d.pedType, 4);
    world_test::ExpectNear(captain->position, AsVec(yachtPositions.captainSpotPos), 0.0f, "captain");
    EXPECT_NEAR(captain->heading, 30.0f + 271.70676f, 1e-3f);
    EXPECT_TRUE(captain->frozen);
    EXPECT_TRUE(d.defaultClothing);
    EXPECT_FALSE(d.enemy);
    EXPECT_TRUE(d.blockingEvents);
    EXPECT_FALSE(d.canRagdollFromImpact);
    EXPECT_FALSE(d.canBeTargetted);
    EXPECT_EQ(d.components, (Clothes{{4, {0, 1}}, {3, {0, 0}}}));
    EXPECT_EQ(d.props, (Clothes{{0, {0, 0}}}));
    ASSERT_EQ(d.anims.size(), 1u);
    EXPECT_EQ(d.anims[0].dictionary, "ANIM@AMB@YACHT@CAPTAIN@");
    EXPECT_EQ(d.anims[0].clip, "idle");
    EXPECT_EQ(d.anims[0].flag, 1);
    ExpectLoopCall(captain->handle, "ANIM@AMB@YACHT@CAPTAIN@", "idle", 2.0f);
    // His dictionary is given back once he plays; the bartender's stays.
    EXPECT_EQ(sim::ClaimedAnimDicts(), (std::set<std::string>{"anim@mini@yacht@bar@drink@IDLE_A"}));
}

TEST_F(CrewTest, BartenderKeepsHisTaskUnfrozenAtTheBar) {
    sim::SetHullHeading(30.0f);
    ASSERT_TRUE(Spawn());
    const sim::Entity* bartender = sim::FindEntity(yachtEntities.bartenderPed);
    ASSERT_NE(bartender, nullptr);
    const sim::EntityDetails& d = *sim::FindDetails(bartender->handle);
    EXPECT_EQ(bartender->model, 0x3293B9CEu);
    EXPECT_EQ(d.pedType, 26);
    world_test::ExpectNear(bartender->position, AsVec(yachtPositions.bartenderSpotPos), 0.0f, "bartender");
    EXPECT_NEAR(bartender->heading, 30.0f + 88.964966f, 1e-3f);
    EXPECT_FALSE(bartender->frozen);
    EXPECT_FALSE(d.canBeDamaged);
    EXPECT_FALSE(d.enemy);
    EXPECT_TRUE(d.blockingEvents);
    EXPECT_FALSE(d.canRagdollFromImpact);
    EXPECT_TRUE(d.keepTask);
    EXPECT_EQ(d.components, (Clothes{{0, {0, 1}}, {2, {0, 0}}, {3, {0, 0}}, {4, {0, 0}}, {6, {0, 0}}}));
    ASSERT_EQ(d.anims.size(), 1u);
    EXPECT_EQ(d.anims[0].dictionary, "anim@mini@yacht@bar@drink@IDLE_A");
    EXPECT_EQ(d.anims[0].clip, "IDLE_A_BARTENDER");
    EXPECT_EQ(d.anims[0].flag, 1);
    ExpectLoopCall(bartender->handle, "anim@mini@yacht@bar@drink@IDLE_A", "IDLE_A_BARTENDER", 1000.0f);
    // Told to ignore the world again once his loop runs, then to keep it.
    std::vector<std::string> after;
    bool playing = false;
    for (const sim::Call& call : sim::Log().All()) {
        if (call.args.empty() || call.args[0].Int() != bartender->handle) continue;
        if (call.role == "TaskPlayAnim") playing = true;
        else if (playing) after.push_back(call.role);
    }
    EXPECT_EQ(after, (std::vector<std::string>{"SetBlockingOfNonTemporaryEvents", "SetPedKeepTask"}));
}

// All eight seats taken: each guest sits on its seat marker at the seat's
// rotation, with the dictionary its draw names.
TEST_F(CrewTest, AFullPartySitsAtTheSeatRotationsWithTheirDrawnDictionaries) {
    yachtRecord.owned = 1;
    yachtRecord.model = 2;
    // per seat: take (below 60), model draw, dictionary draw
    sim::random::Queue({0, 1, 1,  59, 2, 1,  10, 1, 2,  20, 2, 3,  30, 1, 4,  40, 2, 2,  50, 1, 3,  5, 2, 2});
    ASSERT_TRUE(Spawn());

    const float rotations[9] = {0, 169.99982f, 194.99986f, 224.99982f, 254.9998f, 275.80496f, 314.99994f, 345.28497f, 42.999832f};
    const uint32_t models[9] = {0, kGuestA, kGuestB, kGuestA, kGuestB, kGuestA, kGuestB, kGuestA, kGuestB};
    const char* dicts[9] = {kSeated1, kStanding1, kSeated1, kSeated2, kSeated3, kMale5, kSeated2, kSeated3, kStanding2};
    for (int seat = 1; seat <= 8; ++seat) {
        const std::string at = "seat " + std::to_string(seat);
        const sim::Entity* guest = sim::FindEntity(yachtEntities.jacuzziGuests[seat]);
        ASSERT_NE(guest, nullptr) << at;
        EXPECT_EQ(guest->model, models[seat]) << at;
        EXPECT_EQ(sim::FindDetails(guest->handle)->pedType, 5) << at;
        world_test::ExpectNear(guest->position, AsVec(yachtPositions.jacuzziCentrePos), 0.0f, at);
        EXPECT_EQ(guest->heading, 0.0f) << at;
        const sim::Attachment& a = guest->attachment;
        EXPECT_EQ(a.parent, yachtEntities.markers.jacuzziSeats[seat]) << at;
        EXPECT_EQ(a.bone, 1) << at;
        world_test::ExpectNear(a.offset, sim::Vec3{0, 0, 0.07f}, 0.0f, at);
        world_test::ExpectNear(a.rotation, sim::Vec3{0, 0, rotations[seat]}, 0.0f, at);
        EXPECT_TRUE(a.p9 && a.p10 && a.p11 && !a.isPed && a.vertexIndex == 2 && a.fixedRotation) << at;
        EXPECT_FALSE(seatFree[seat]) << at;
        EXPECT_STREQ(guestAnimDicts[seat], dicts[seat]) << at;
        EXPECT_TRUE(sim::FindDetails(guest->handle)->anims.empty()) << at;  // played later, on board
    }
    EXPECT_EQ(yachtEntities.jacuzziGuests[0], 0);
    EXPECT_TRUE(sim::ClaimedModels().empty());

    // The ranges drawn from, per seat: the seat, the model, the dictionary
    // (two standing ones for the end seats, four seated ones between).
    std::vector<std::pair<int, int>> ranges;
    for (const sim::Call* c : sim::Log().CallsTo("GetRandomIntInRange")) ranges.emplace_back(c->args[0].Int(), c->args[1].Int());
    std::vector<std::pair<int, int>> expected;
    for (int seat = 1; seat <= 8; ++seat) {
        expected.insert(expected.end(), {{0, 100}, {1, 3}});
        expected.emplace_back(1, seat == 1 || seat == 8 ? 3 : 5);
    }
    EXPECT_EQ(ranges, expected);
}

// A draw of 60 or more leaves a seat empty, its state as it was.
TEST_F(CrewTest, EmptySeatsKeepTheirState) {
    yachtRecord.owned = 1;
    yachtRecord.model = 1;
    seatFree[3] = false;           // left over from before
    guestAnimDicts[3] = kMale5;
    sim::random::Queue({60, 0, 1, 2, 99, 70, 80, 90, 65, 61});
    ASSERT_TRUE(Spawn());

    EXPECT_EQ(sim::Log().CountOf("GetRandomIntInRange"), 10u);
    for (int seat = 1; seat <= 8; ++seat) {
        EXPECT_EQ(yachtEntities.jacuzziGuests[seat] != 0, seat == 2) << seat;
        EXPECT_EQ(seatFree[seat], seat != 2 && seat != 3) << seat;
    }
    EXPECT_STREQ(guestAnimDicts[2], kSeated2);
    EXPECT_STREQ(guestAnimDicts[3], kMale5);
    EXPECT_STREQ(guestAnimDicts[1], kSeated1);
}

struct NoParty {
    const char* name;
    int32_t owned;
    int32_t model;
};

void PrintTo(const NoParty& p, std::ostream* out) { *out << p.name; }

class NoPartyTest : public world_test::SpawnTest, public ::testing::WithParamInterface<NoParty> {};

TEST_P(NoPartyTest, NoGuestsAndNoDraws) {
    yachtRecord.owned = GetParam().owned;
    yachtRecord.model = GetParam().model;
    seatFree[4] = false;
    ASSERT_TRUE(Spawn());
    EXPECT_EQ(sim::Log().CountOf("GetRandomIntInRange"), 0u);
    for (int seat = 1; seat <= 8; ++seat) EXPECT_EQ(yachtEntities.jacuzziGuests[seat], 0) << seat;
    EXPECT_FALSE(seatFree[4]);
    EXPECT_TRUE(seatFree[5]);
    // Captain and bartender all the same.
    EXPECT_TRUE(sim::EntityExists(yachtEntities.captainPed));
    EXPECT_TRUE(sim::EntityExists(yachtEntities.bartenderPed));
}

INSTANTIATE_TEST_SUITE_P(Crew, NoPartyTest,
                         ::testing::Values(NoParty{"PreviewPisces", 0, 1}, NoParty{"OwnedOrion", 1, 0},
                                           NoParty{"OwnedTwoAquarius", 2, 2}),
                         [](const ::testing::TestParamInfo<NoParty>& param) { return std::string(param.param.name); });

}  // namespace

// Every row of the vehicle colour table as the player finds it on the water:
// for each yacht colour, the yacht is built with every vehicle model the
// menus offer, and each vehicle wears the six colour indices of its row (the
// helicopters the table leaves out keep the game's own paint). The rows are
// typed from the published table, one case per colour, so a swapped or
// mistyped value in any row shows on the vehicle that carries it.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "tests/world/spawn_fixture.h"
#include "world/yacht_despawn.h"

namespace {

using Six = std::array<int, 6>;

struct ColourRow {
    int32_t color;
    const char* label;
    int groupA[2];  // colours 1, 2 of the nine models sharing one table
    int groupB[2];  // colours 1, 2 of the Frogger and the Maverick
    Six speeder;
    Six dinghy;
    Six toro;
    Six seashark;
};

// Groups A and B share colours 3..6.
constexpr int kShared3to6[4] = {7, 111, 111, 111};

constexpr ColourRow kRows[] = {
    // color label            A          B          Speeder                       Dinghy                        Toro                        Seashark
    {0, "Pacific",       {111, 77},  {77, 77},   {77, 11, 7, 111, 111, 78},    {111, 77, 8, 77, 77, 111},    {111, 104, 7, 77, 0, 0},    {111, 111, 7, 111, 77, 77}},
    {1, "Azure",         {111, 63},  {63, 63},   {63, 111, 7, 67, 65, 74},     {111, 63, 8, 63, 63, 63},     {63, 103, 7, 63, 0, 0},     {111, 63, 7, 63, 63, 63}},
    {2, "Nautical",      {111, 73},  {73, 73},   {73, 111, 7, 73, 111, 73},    {111, 111, 8, 73, 73, 111},   {73, 103, 7, 111, 0, 0},    {111, 73, 7, 111, 73, 73}},
    {3, "Continental",   {23, 8},    {23, 8},    {23, 23, 7, 8, 23, 8},        {23, 23, 8, 8, 8, 23},        {23, 103, 7, 8, 0, 0},      {23, 8, 7, 8, 8, 8}},
    {4, "Battleship",    {9, 8},     {9, 8},     {9, 9, 7, 8, 9, 6},           {9, 9, 8, 9, 8, 6},           {9, 103, 7, 8, 0, 0},       {8, 9, 7, 8, 8, 9}},
    {5, "Intrepid",      {2, 45},    {2, 45},    {2, 2, 7, 45, 2, 45},         {2, 2, 8, 2, 45, 2},          {2, 11, 7, 45, 0, 0},       {45, 2, 7, 45, 2, 2}},
    {6, "Uniform",       {2, 111},   {2, 111},   {2, 111, 7, 2, 2, 2},         {2, 111, 8, 2, 2, 111},       {2, 94, 7, 2, 0, 0},        {2, 111, 7, 8, 2, 2}},
    {7, "Classico",      {111, 2},   {111, 2},   {111, 0, 7, 111, 111, 0},     {111, 0, 8, 2, 2, 111},       {111, 11, 7, 2, 0, 0},      {2, 111, 7, 2, 2, 111}},
    {8, "Mediterranean", {111, 138}, {138, 138}, {111, 111, 7, 138, 111, 138}, {111, 111, 8, 138, 138, 111}, {138, 104, 7, 138, 0, 0},   {111, 138, 7, 138, 111, 138}},
    {9, "Command",       {2, 18},    {2, 18},    {2, 18, 7, 2, 2, 2},          {2, 18, 8, 2, 2, 18},         {2, 101, 7, 18, 0, 0},      {18, 2, 7, 2, 2, 2}},
    {10, "Mariner",      {111, 8},   {8, 8},     {111, 111, 7, 59, 111, 59},   {111, 111, 8, 2, 59, 132},    {111, 97, 7, 2, 0, 0},      {111, 8, 7, 8, 8, 111}},
    {11, "Ruby",         {111, 31},  {31, 31},   {30, 111, 7, 111, 30, 111},   {31, 111, 8, 2, 111, 31},     {31, 104, 7, 111, 0, 0},    {111, 31, 7, 31, 111, 31}},
    {12, "Vintage",      {121, 77},  {77, 77},   {121, 121, 7, 77, 121, 77},   {121, 121, 8, 77, 77, 121},   {111, 103, 7, 2, 0, 0},     {121, 77, 7, 77, 121, 77}},
    {13, "Pristine",     {111, 111}, {111, 111}, {111, 111, 7, 111, 111, 111}, {111, 111, 8, 111, 111, 111}, {111, 104, 7, 2, 111, 111}, {111, 18, 7, 18, 18, 111}},
    {14, "Merchant",     {111, 33},  {33, 33},   {33, 111, 7, 33, 111, 33},    {111, 111, 8, 33, 33, 111},   {111, 104, 7, 33, 0, 0},    {33, 111, 7, 111, 111, 33}},
    {15, "Voyager",      {1, 158},   {1, 158},   {1, 1, 7, 99, 158, 1},        {1, 1, 0, 1, 158, 1},         {1, 2, 7, 158, 0, 0},       {1, 158, 7, 1, 1, 1}},
};
static_assert(sizeof kRows / sizeof kRows[0] == 16, "one case per yacht colour");

void PrintTo(const ColourRow& row, std::ostream* os) { *os << row.color << " " << row.label; }

enum class Paint { GroupA, GroupB, Speeder, Dinghy, Toro, Seashark, GamesOwn };

struct VehicleModel {
    const char* name;
    uint32_t model;
    Paint paint;
};

constexpr VehicleModel kNone{"none", 0, Paint::GamesOwn};
constexpr VehicleModel kMaverick{"Maverick", 0x9D0450CA, Paint::GroupB};
constexpr VehicleModel kFrogger{"Frogger", 0x2C634FBD, Paint::GroupB};
constexpr VehicleModel kSwift{"Swift", 0xEBC24DF2, Paint::GroupA};
constexpr VehicleModel kSwiftDeluxe{"Swift Deluxe", 0x4019CB4C, Paint::GroupA};
constexpr VehicleModel kSuperVolito{"Super Volito", 0x2A54C47D, Paint::GroupA};
constexpr VehicleModel kSuperVolitoCarbon{"Super Volito Carbon", 0x9C5E5644, Paint::GroupA};
constexpr VehicleModel kBuzzard{"Buzzard", 0x2F03547B, Paint::GamesOwn};
constexpr VehicleModel kValkyrie{"Valkyrie", 0xA09E15FD, Paint::GamesOwn};
constexpr VehicleModel kSavage{"Savage", 0xFB133A17, Paint::GamesOwn};
constexpr VehicleModel kTropic{"Tropic", 0x56590FE9, Paint::GroupA};
constexpr VehicleModel kSuntrap{"Suntrap", 0xEF2295C9, Paint::GroupA};
constexpr VehicleModel kDinghy{"Dinghy", 0x33B47F96, Paint::Dinghy};
constexpr VehicleModel kSqualo{"Squalo", 0x17DF5EC2, Paint::GroupA};
constexpr VehicleModel kJetmax{"Jetmax", 0x33581161, Paint::GroupA};
constexpr VehicleModel kSpeeder{"Speeder", 0x1A144F2A, Paint::Speeder};
constexpr VehicleModel kMarquis{"Marquis", 0xC1CE1183, Paint::GroupA};
constexpr VehicleModel kToro{"Toro", 0x362CAC6D, Paint::Toro};
constexpr VehicleModel kSeashark{"Seashark", 0xED762D49, Paint::Seashark};

// The nine helicopters and eight boats of the menus, two of each to a yacht
// (a PISCES carries two helicopters); the jet-skis come on the first.
struct Loadout {
    VehicleModel chopper1, chopper2, boat1, boat2;
    bool seasharks;
};
constexpr Loadout kLoadouts[] = {
    {kMaverick, kFrogger, kSqualo, kJetmax, true},
    {kSuperVolito, kSuperVolitoCarbon, kTropic, kMarquis, false},
    {kSwift, kSwiftDeluxe, kSuntrap, kSpeeder, false},
    {kBuzzard, kValkyrie, kDinghy, kToro, false},
    {kSavage, kNone, kNone, kNone, false},
};

// The six indices the row gives the vehicle; empty for the game's own paint.
std::vector<int> Expected(const ColourRow& row, Paint paint) {
    auto grouped = [](const int (&first)[2]) {
        return std::vector<int>{first[0], first[1], kShared3to6[0], kShared3to6[1], kShared3to6[2], kShared3to6[3]};
    };
    auto six = [](const Six& s) { return std::vector<int>(s.begin(), s.end()); };
    switch (paint) {
        case Paint::GroupA: return grouped(row.groupA);
        case Paint::GroupB: return grouped(row.groupB);
        case Paint::Speeder: return six(row.speeder);
        case Paint::Dinghy: return six(row.dinghy);
        case Paint::Toro: return six(row.toro);
        case Paint::Seashark: return six(row.seashark);
        case Paint::GamesOwn: break;
    }
    return {};
}

size_t ColourCallsOn(int32_t vehicle) {
    const uint64_t serial = sim::SerialOf(vehicle);
    size_t n = 0;
    for (const char* role : {"SetVehicleColours", "SetVehicleExtraColours", "SetVehicleColour5", "SetVehicleColour6"})
        for (const sim::Call* c : sim::Log().CallsTo(role)) n += c->args[0].serial == serial;
    return n;
}

class VehicleColourRowsTest : public world_test::SpawnTest, public ::testing::WithParamInterface<ColourRow> {
protected:
    void ExpectPainted(Vehicle handle, const VehicleModel& v, const ColourRow& row, const std::string& slot) {
        SCOPED_TRACE(slot + ": " + v.name);
        if (v.model == 0) {
            EXPECT_FALSE(sim::EntityExists(handle));
            return;
        }
        ASSERT_TRUE(sim::EntityExists(handle));
        ASSERT_EQ(sim::FindEntity(handle)->model, v.model);
        const std::vector<int> expected = Expected(row, v.paint);
        const sim::EntityDetails* details = sim::FindDetails(handle);
        const std::vector<int> worn = details != nullptr ? details->colours : std::vector<int>{};
        EXPECT_EQ(worn, expected);
        if (expected.empty()) {
            EXPECT_EQ(ColourCallsOn(handle), 0u) << "the game's own paint stays";
        }
    }
};

TEST_P(VehicleColourRowsTest, EveryVehicleWearsItsRowOfTheYachtsColour) {
    const ColourRow row = GetParam();
    for (const Loadout& l : kLoadouts) {
        yachtRecord.model = 1;  // PISCES: a pad for each helicopter
        yachtRecord.color = row.color;
        yachtRecord.chopper1 = static_cast<int32_t>(l.chopper1.model);
        yachtRecord.chopper2 = static_cast<int32_t>(l.chopper2.model);
        yachtRecord.boat1 = static_cast<int32_t>(l.boat1.model);
        yachtRecord.boat2 = static_cast<int32_t>(l.boat2.model);
        yachtRecord.seashark1 = yachtRecord.seashark2 = yachtRecord.seashark3 = yachtRecord.seashark4 = l.seasharks;
        ASSERT_TRUE(Spawn());

        ExpectPainted(yachtEntities.chopper1Vehicle, l.chopper1, row, "chopper1");
        ExpectPainted(yachtEntities.chopper2Vehicle, l.chopper2, row, "chopper2");
        ExpectPainted(yachtEntities.boat1Vehicle, l.boat1, row, "boat1");
        ExpectPainted(yachtEntities.boat2Vehicle, l.boat2, row, "boat2");
        const Vehicle seasharks[] = {yachtEntities.seashark1Vehicle, yachtEntities.seashark2Vehicle,
                                     yachtEntities.seashark3Vehicle, yachtEntities.seashark4Vehicle};
        for (int i = 0; i < 4; ++i)
            ExpectPainted(seasharks[i], l.seasharks ? kSeashark : kNone, row, "seashark" + std::to_string(i + 1));

        ASSERT_TRUE(RunOnScript([] { DespawnYacht(); }));
        // The next build must find the next hull, not this one on its way out.
        ASSERT_TRUE(RunUntil([] { return sim::LiveEntitiesOfModel(sim::kYachtHullModel).empty(); }, 200,
                             "the hull to go"));
        ASSERT_TRUE(sim::LiveEntities().empty());
        if (HasFatalFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryColour, VehicleColourRowsTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ColourRow>& p) { return std::string(p.param.label); });

}  // namespace

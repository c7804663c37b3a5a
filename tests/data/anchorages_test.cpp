// The anchorage table and the current anchorage state that ApplyAnchorage sets.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "data/anchorages.h"

namespace {

void ExpectCurrent(int32_t index) {
    const Anchorage& row = AnchorageRow(index);
    EXPECT_STREQ(yachtIpl, row.exteriorIpl) << "anchorage " << index;
    EXPECT_STREQ(interiorIpl, row.interiorIpl) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.x, row.x) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.y, row.y) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.z, 5.42f) << "anchorage " << index;
}

}  // namespace

// A stored anchorage outside 1..36 is ignored by ApplyAnchorage, so the state
// must already name a real place before anything is applied.
TEST(Anchorages, StartStateIsAnchorage12) {
    EXPECT_STREQ(yachtIpl, "apa_yacht_grp04_3");
    EXPECT_STREQ(interiorIpl, "apa_yacht_grp04_3_int");
    EXPECT_EQ(anchorPosition.x, -1605.07f);
    EXPECT_EQ(anchorPosition.y, -1872.46f);
    EXPECT_EQ(anchorPosition.z, 5.42f);
}

TEST(Anchorages, ApplyDefaultAnchorage12) {
    ApplyAnchorage(7);
    ApplyAnchorage(12);
    EXPECT_STREQ(yachtIpl, "apa_yacht_grp04_3");
    EXPECT_STREQ(interiorIpl, "apa_yacht_grp04_3_int");
    EXPECT_EQ(anchorPosition.x, -1605.07f);
    EXPECT_EQ(anchorPosition.y, -1872.46f);
    EXPECT_EQ(anchorPosition.z, 5.42f);
}

// The first two areas' map-section groups run against the index order.
TEST(Anchorages, FirstAreasUseSwappedGroups) {
    ApplyAnchorage(1);
    EXPECT_STREQ(yachtIpl, "apa_yacht_grp02_1");
    ApplyAnchorage(4);
    EXPECT_STREQ(yachtIpl, "apa_yacht_grp01_1");
    EXPECT_STREQ(interiorIpl, "apa_yacht_grp01_1_int");
    EXPECT_EQ(anchorPosition.x, -3542.82f);
    EXPECT_EQ(anchorPosition.y, 1488.24f);
}

TEST(Anchorages, IndexOutsideTableChangesNothing) {
    ApplyAnchorage(30);
    for (int32_t index : {0, 37, -1, INT_MIN, INT_MAX}) {
        ApplyAnchorage(index);
        ExpectCurrent(30);
        EXPECT_STREQ(yachtIpl, "apa_yacht_grp10_3") << "index " << index;
    }
}

TEST(Anchorages, ApplyingEveryIndexInTurnLeavesEachCurrent) {
    for (int32_t index = 1; index <= kAnchorageCount; ++index) {
        ApplyAnchorage(index);
        ExpectCurrent(index);
    }
    EXPECT_STREQ(yachtIpl, "apa_yacht_grp12_3");
    EXPECT_EQ(anchorPosition.x, -381.77f);
    EXPECT_EQ(anchorPosition.y, 6946.9f);
}

TEST(Anchorages, RowsAgreeWithTheTable) {
    struct Case {
        int32_t index;
        const char* label;
        const char* exterior;
        float x;
        float y;
    };
    const Case cases[] = {
        {1, "Lago Zancudo 1", "apa_yacht_grp02_1", -2814.48f, 4072.73f},
        {6, "North Chumash 3", "apa_yacht_grp01_3", -3280.5f, 2140.5f},
        {13, "Los Santos International Airport 1", "apa_yacht_grp05_1", -753.07f, -3919.06f},
        {25, "San Chianski Mountain Range 1", "apa_yacht_grp09_1", 4225.02f, 3988.0f},
        {31, "Proscopio Beach 1", "apa_yacht_grp11_1", 581.59f, 7124.55f},
        {36, "Paleto Bay 3", "apa_yacht_grp12_3", -381.77f, 6946.9f},
    };
    for (const Case& c : cases) {
        const Anchorage& row = AnchorageRow(c.index);
        EXPECT_EQ(row.index, c.index);
        EXPECT_STREQ(row.areaLabel, c.label) << "anchorage " << c.index;
        EXPECT_STREQ(row.exteriorIpl, c.exterior) << "anchorage " << c.index;
        EXPECT_EQ(row.x, c.x) << "anchorage " << c.index;
        EXPECT_EQ(row.y, c.y) << "anchorage " << c.index;
    }
}

// Whole-table checks that catch a mistyped or shuffled row.
TEST(Anchorages, EveryRowIsConsistent) {
    std::set<std::string> labels;
    std::set<std::string> exteriors;
    for (int32_t index = 1; index <= kAnchorageCount; ++index) {
        const Anchorage& row = AnchorageRow(index);
        const std::string exterior = row.exteriorIpl;
        const std::string label = row.areaLabel;
        EXPECT_EQ(std::string(row.interiorIpl), exterior + "_int") << "anchorage " << index;
        // The three anchorages of an area are numbered 1, 2, 3 in both the
        // label and the map-section name.
        const char place = static_cast<char>('1' + (index - 1) % 3);
        EXPECT_EQ(label.back(), place) << "anchorage " << index;
        EXPECT_EQ(exterior.back(), place) << "anchorage " << index;
        EXPECT_EQ(exterior.rfind("apa_yacht_grp", 0), 0u) << "anchorage " << index;
        labels.insert(label);
        exteriors.insert(exterior);
    }
    EXPECT_EQ(labels.size(), 36u);
    EXPECT_EQ(exteriors.size(), 36u);
}

TEST(Anchorages, PositionLookupLeavesCurrentAnchorage) {
    ApplyAnchorage(5);
    const Vector3 position = AnchoragePosition(30);
    EXPECT_EQ(position.x, 3684.85f);
    EXPECT_EQ(position.y, 5212.23f);
    EXPECT_EQ(position.z, 5.42f);
    ExpectCurrent(5);
}

// Out-of-range reads give the default anchorage instead of memory past the table.
TEST(Anchorages, LookupsOutsideTableGiveAnchorage12) {
    for (int32_t index : {0, 37, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(AnchorageRow(index).index, 12) << "index " << index;
        const Vector3 position = AnchoragePosition(index);
        EXPECT_EQ(position.x, -1605.07f) << "index " << index;
        EXPECT_EQ(position.y, -1872.46f) << "index " << index;
        EXPECT_EQ(position.z, 5.42f) << "index " << index;
    }
}

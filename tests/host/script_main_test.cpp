// Start-up and the per-frame loop of the script, as the game sees them.
#include "host/game_calls.h"
#include "host/keyboard_state.h"
#include "menu/menu_rows.h"
#include "ownership/yacht_blip.h"
#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "sim/blips.h"
#include "tests/support/harness.h"

namespace {

class ScriptMainTest : public harness::ScriptTest {};

TEST_F(ScriptMainTest, StartsWithTheOnlineMapsAndDefaultsWhenNoFilesExist) {
    LoadScript();
    RunFrames(5);
    ASSERT_FALSE(sim::Log().All().empty());
    // The mission flag first: a script started inside a mission leaves the map alone.
    ASSERT_GE(sim::Log().Size(), 2u);
    EXPECT_EQ(sim::Log().All()[0].role, "GetMissionFlag");
    EXPECT_EQ(sim::Log().All()[1].role, "LoadOnlineMaps");
    EXPECT_EQ(sim::Log().All()[1].frame, 0);
    EXPECT_EQ(sim::Log().CountOf("LoadOnlineMaps"), 1u);
    EXPECT_EQ(priceMultiplier, 10);
    EXPECT_EQ(yachtRecord.owned, 0);
    EXPECT_STREQ(yachtRecord.yachtName, "Yacht Name");
    EXPECT_EQ(yachtRecord.anchorage, 12);
    EXPECT_FALSE(FileExists("Brinecrest/Brinecrest.sav")) << "loading never creates the save";
}

TEST_F(ScriptMainTest, StartUpReadsTheSettingsAndTheSave) {
    WriteFile("Brinecrest/Brinecrest.ini", "[General]\npricemult=150\n");
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=1\nM2=6000000\n[yachtdata]\nYD1=2\nYD6=Sea Breeze\nYD7=4\n");
    LoadScript();
    RunFrames(1);
    EXPECT_EQ(priceMultiplier, 150);
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_EQ(yachtRecord.amountPaid, 6000000);
    EXPECT_EQ(yachtRecord.model, 2);
    EXPECT_STREQ(yachtRecord.yachtName, "Sea Breeze");
    EXPECT_EQ(yachtRecord.anchorage, 4);
}

// A settings file as a player edits it: comments after the values and the
// key names the readme writes, read as the game's profile functions read it.
TEST_F(ScriptMainTest, StartUpReadsSettingsWithCommentsAndTheReadmesKeyNames) {
    WriteFile(kSettingsFilePath,
              "[General]\r\npricemult = 100 ; full price\r\n[Keys]\r\nSelectKey1 = F5 ; away from the trainer\r\n"
              "BackKey1 = Page Up\r\nUpKey1=Num 9\r\nDownKey2=Up arrow ; taken by up\r\nContextKey = G ; shop\r\n");
    LoadScript();
    RunFrames(1);
    EXPECT_EQ(priceMultiplier, 100);
    EXPECT_EQ(menuButtonBindings[kSelectButton].firstKey, 0x74u);
    EXPECT_EQ(menuButtonBindings[kBackButton].firstKey, 0x21u);
    EXPECT_EQ(menuButtonBindings[kUpButton].firstKey, 0x69u);
    EXPECT_EQ(menuButtonBindings[kDownButton].secondKey, 0u) << "up keeps the Up arrow";
    EXPECT_EQ(contextKey, 0x47u);
    const std::string log = ReadFile(kLogFilePath);
    EXPECT_NE(log.find("Settings: [General] pricemult=100 ; full price is read as 100, the number it starts with"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Settings: [Keys] DownKey2 (Up) is left out: up already has that key"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("not understood"), std::string::npos) << log;
}

TEST_F(ScriptMainTest, TheNotOwnedBranchRemovesALeftoverYachtBlipOnce) {
    WriteFile("Brinecrest/Brinecrest.sav", "[misc]\nM1=2\n");  // only exactly 1 counts as owned
    LoadScript();
    RunFrames(2);
    yachtBlip = AddBlipForCoord(1.0f, 2.0f, 3.0f);
    yachtBlipShown = true;
    const size_t removalsBefore = sim::Log().CountOf("RemoveBlip");
    RunFrames(5);
    EXPECT_EQ(sim::Log().CountOf("RemoveBlip"), removalsBefore + 1);
    EXPECT_FALSE(yachtBlipShown);
    EXPECT_TRUE(sim::LiveBlipsNamed("Yacht").empty());
}

TEST_F(ScriptMainTest, EveryMenuStartsOnItsFirstRowAfterTheScriptRestarts) {
    LoadScript();
    RunFrames(2);
    int32_t* const rows[] = {&purchaseRow, &modelRow,     &fittingsRow,  &lightingRow,   &colorRow,   &countryRow,
                             &chopper1Row, &chopper2Row,  &boat1Row,     &boat2Row,      &seashark1Row, &seashark2Row,
                             &seashark3Row, &seashark4Row, &managementRow, &locationRow};
    for (int32_t* row : rows) *row = 3;
    RunFrames(2);
    EXPECT_EQ(modelRow, 3) << "rows are kept while the script runs";
    UnloadScript();
    LoadScript();
    RunFrames(2);
    for (int32_t* row : rows) EXPECT_EQ(*row, 0);
}

}  // namespace

// The player's log "Brinecrest/Brinecrest.log" as the script writes it in the
// game: what a start-up tells about the settings and the save, a save that
// could not be written, the bound on its size, and a log that cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host/keyboard_state.h"
#include "host/script_main.h"
#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "tests/support/harness.h"
#include "tests/support/read_only_folder.h"
#include "world/world_state.h"

namespace {

const std::string kStarted = std::string("Brinecrest ") + BRINECREST_VERSION + " started";
const std::regex kStampedLine(R"((\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)  ([^\r\n]*)\r\n)");
constexpr size_t kStampSize = 21;  // "2026-05-14 21:03:07  "

// The lines of a log without their time stamps; a line that is not stamped
// and ended by CR LF fails the test.
std::vector<std::string> LinesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        const size_t end = bytes.find("\r\n", at);
        const std::string line = bytes.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
        std::smatch parts;
        if (!std::regex_match(line, parts, kStampedLine)) {
            ADD_FAILURE() << "not a stamped CR LF line: \"" << line << "\"";
            return lines;
        }
        lines.push_back(parts[2]);
        at += line.size();
    }
    return lines;
}

// The lines of the start-up and the files it read, in order; other parts of
// the script may log their own events between them.
std::vector<std::string> StartUpLines(const std::vector<std::string>& lines) {
    std::vector<std::string> picked;
    for (const std::string& line : lines)
        if (line == kStarted || line.rfind("Settings: ", 0) == 0 || line.rfind("Save: ", 0) == 0)
            picked.push_back(line);
    return picked;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

class EventLog : public harness::ScriptTest {
protected:
    std::vector<std::string> Log() { return LinesOf(ReadFile(kLogFilePath)); }
};

TEST(EventLogVersion, IsTheVersionFilesText) {
    EXPECT_TRUE(std::regex_match(std::string(BRINECREST_VERSION), std::regex(R"(\d+\.\d+\.\d+)")))
        << BRINECREST_VERSION;
}

// ---- start-up ---------------------------------------------------------------------

struct StartUpCase {
    const char* name;
    const char* settings;  // nullptr: no settings file
    const char* save;      // nullptr: no save file
    std::vector<std::string> expected;
};

const StartUpCase kStartUpCases[] = {
    {"NoFiles", nullptr, nullptr,
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav not found; no yacht owned (every field at its default)"}},
    {"MisspeltKeysAndPrice",
     "[General]\r\npricemult=150%\r\n[Keys]\r\nSelectKey1=NumPadd5\r\nUpKey2=Up\r\nBackControl=forty\r\n"
     "DownKey2=" "0123456789012345678901234567890123456789012345678901234567890123456789\r\n",
     "[misc]\r\nM1=0\r\n",
     {"Settings: Brinecrest/Brinecrest.ini read; prices at 150% of the base prices",
      "Settings: [General] pricemult=150% is read as 150, the number it starts with (the rest is ignored, as "
      "Windows reads numbers in INI files); prices at 150%",
      "Settings: [Keys] SelectKey1=NumPadd5 not understood (a key name or number); the default 0x65 is used",
      "Settings: [Keys] BackControl=forty not understood (a game control number or None); the default 45 is used",
      "Settings: [Keys] DownKey2=012345678901234567890123456789012345678901234567890123456789012... not "
      "understood (a key name or number); the default 0x28 is used",
      "Save: Brinecrest/Brinecrest.sav read; no yacht owned"}},
    {"PriceOutOfRangeAndAnEditedSave", "[General]\r\npricemult=9\r\n",
     "[misc]\r\nM1=1\r\n[yachtdata]\r\nYD7=3\r\n[vehicledata]\r\nVD1=1\r\nVD5=1\r\nVD6=7\r\n",
     {"Settings: Brinecrest/Brinecrest.ini read; prices at 10% of the base prices",
      "Settings: [General] pricemult=9 is outside 10..8997; prices at 10%",
      "Save: Brinecrest/Brinecrest.sav read; a yacht owned at anchorage 3 (Lago Zancudo 3)",
      "Save: [vehicledata] VD1=1 names no vehicle on offer; none is kept",
      "Save: [vehicledata] VD6=7 names no vehicle on offer; none is kept"}},
    {"NoPriceAndNoContextKey", "[Keys]\r\nContextKey=none\r\nContextControl=None\r\n", nullptr,
     {"Settings: Brinecrest/Brinecrest.ini read; prices at 10% of the base prices",
      "Settings: [General] pricemult is missing; prices at 10%",
      "Settings: [Keys] ContextKey=None: the prompts need a key; the default 0x45 is used",
      "Save: Brinecrest/Brinecrest.sav not found; no yacht owned (every field at its default)"}},
};

class EventLogAtStartUp : public EventLog, public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(EventLogAtStartUp, NamesTheVersionTheFilesAndEachValueNotUnderstood) {
    const StartUpCase& c = GetParam();
    if (c.settings) WriteFile(kSettingsFilePath, c.settings);
    if (c.save) WriteFile(kSaveFilePath, c.save);
    LoadScript();
    RunFrames(2);
    std::vector<std::string> expected = {kStarted};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Joined(StartUpLines(Log())), Joined(expected));
    EXPECT_EQ(Log().front(), kStarted);

    // Nothing more while the player only stands there: the log is written on
    // events, never per frame.
    const std::string before = ReadFile(kLogFilePath);
    RunFrames(300);
    EXPECT_EQ(ReadFile(kLogFilePath), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventLogAtStartUp, ::testing::ValuesIn(kStartUpCases),
                         [](const ::testing::TestParamInfo<StartUpCase>& row) { return row.param.name; });

// The values the log names as not understood really do keep their defaults,
// and the ones understood beside them take effect.
TEST_F(EventLog, ValuesNamedAsNotUnderstoodKeepTheirDefaults) {
    WriteFile(kSettingsFilePath, "[General]\npricemult=150%\n[Keys]\nSelectKey1=NumPadd5\nSelectKey2=G\n");
    LoadScript();
    RunFrames(1);
    EXPECT_EQ(priceMultiplier, 150);
    EXPECT_EQ(menuButtonBindings[kSelectButton].firstKey, 0x65u);
    EXPECT_EQ(menuButtonBindings[kSelectButton].secondKey, static_cast<uint32_t>('G'));
}

// ---- a save that could not be written ----------------------------------------------

TEST_F(EventLog, ASaveThatCannotBeWrittenIsLoggedAndOneThatCanIsNot) {
    ASSERT_TRUE(RunOnScript(ScriptStartUp));
    const size_t atStart = Log().size();
    ASSERT_TRUE(RunOnScript([] { EXPECT_TRUE(SaveYachtRecord()); }));
    EXPECT_EQ(Log().size(), atStart);

    std::filesystem::remove(kSaveFilePath);
    std::filesystem::create_directories(kSaveFilePath);  // a folder where the file should go
    ASSERT_TRUE(RunOnScript([] { EXPECT_FALSE(SaveYachtRecord()); }));
    const std::vector<std::string> lines = Log();
    ASSERT_EQ(lines.size(), atStart + 1);
    EXPECT_EQ(lines.back(),
              "Save: Brinecrest/Brinecrest.sav could not be written (a folder the game may not write to, or a full "
              "disk?); it keeps what it held");
}

// ---- the bound on its size -----------------------------------------------------------

// A log that the start-up line fills exactly to the bound takes it; the next
// line moves the full log to the old log (replacing the one before) and
// begins a new one.
TEST_F(EventLog, PastItsBoundTheLogBecomesTheOldLogOnce) {
    const size_t startedLine = kStampSize + kStarted.size() + 2;
    std::string previous;
    while (previous.size() + startedLine < kLogMaxSize) {
        const std::string line = "2026-05-14 21:03:07  an earlier event\r\n";
        previous += line.substr(0, std::min(line.size(), kLogMaxSize - startedLine - previous.size()));
    }
    ASSERT_EQ(previous.size() + startedLine, kLogMaxSize);
    WriteFile(kLogFilePath, previous);
    WriteFile(kOldLogFilePath, "the log before the last\r\n");

    LoadScript();
    RunFrames(1);
    const std::string old = ReadFile(kOldLogFilePath);
    ASSERT_EQ(old.size(), kLogMaxSize);
    EXPECT_EQ(old.substr(0, previous.size()), previous);
    EXPECT_EQ(old.substr(previous.size() + kStampSize), kStarted + "\r\n");
    const std::vector<std::string> lines = Log();
    ASSERT_FALSE(lines.empty());
    // The new log begins with the start-up's next line, not a copy of the old.
    EXPECT_NE(lines.front(), kStarted);
    EXPECT_EQ(FileExists("Brinecrest/Brinecrest.log.old.old"), false);
}

// ---- a log that cannot be written ----------------------------------------------------

// The settings and the save still act, and the game sees no error.
TEST_F(EventLog, ALogThatCannotBeWrittenChangesNothingElse) {
    std::filesystem::create_directories(kLogFilePath);  // a folder in the log's place
    WriteFile(kSettingsFilePath, "[General]\npricemult=150%\n[Keys]\nSelectKey1=G\n");
    WriteFile(kSaveFilePath, "[misc]\r\nM1=1\r\n");
    ASSERT_TRUE(RunOnScript([] {
        ScriptStartUp();
        EXPECT_TRUE(SaveYachtRecord());
    }));
    EXPECT_EQ(priceMultiplier, 150);
    EXPECT_EQ(menuButtonBindings[kSelectButton].firstKey, static_cast<uint32_t>('G'));
    EXPECT_EQ(yachtRecord.owned, 1);
    EXPECT_NE(ReadFile(kSaveFilePath).find("M2=0"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(kLogFilePath));
    EXPECT_TRUE(std::filesystem::is_empty(kLogFilePath));
}

// A game installed in a folder the player may not write to: nothing can be
// logged or saved, and the start-up reads both files all the same.
TEST_F(EventLog, AReadOnlyFolderLogsNothingAndTheStartUpStillReadsItsFiles) {
    WriteFile(kSettingsFilePath, "[General]\npricemult=150%\n");
    WriteFile(kSaveFilePath, "[misc]\r\nM1=1\r\n[yachtdata]\r\nYD7=3\r\n");
    ASSERT_TRUE(harness::MakeFolderReadOnly(folder, "Brinecrest"));
    ASSERT_TRUE(RunOnScript([] {
        ScriptStartUp();
        EXPECT_FALSE(SaveYachtRecord());
    }));
    harness::MakeWritableAgain();
    EXPECT_EQ(priceMultiplier, 150);
    EXPECT_EQ(yachtRecord.anchorage, 3);
    EXPECT_FALSE(FileExists(kLogFilePath));
    EXPECT_EQ(FileExists("Brinecrest/Brinecrest.sav.tmp"), false);
}

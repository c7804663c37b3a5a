// The player's log "Brinecrest/Brinecrest.log" as the script writes it in the
// game: what a start-up tells about the settings and the save, a save that
// could not be written, the bound on its size, and a log that cannot be
// written.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "host/flight_recorder.h"
#include "host/keyboard_state.h"
#include "host/script_main.h"
#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "persistence/yacht_record.h"
#include "sim/world.h"
#include "tests/support/harness.h"
#include "tests/support/read_only_folder.h"
#include "world/game_wait.h"
#include "world/screen_fade.h"
#include "world/world_state.h"

namespace {

const std::string kStarted = std::string("Brinecrest ") + BRINECREST_VERSION +
                             " started; game version 80 as Script Hook V numbers it (Legacy edition)";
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

// Bytes of no text at all (no byte-order mark, so they read as ANSI text).
const char kBinaryJunk[] = "\x7f" "ELF\x02\x01\x01\xc3\x90\x1b[\x80\x81\r\x8f=\x01\xfd\xfc junk";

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
    // A save that holds nothing the script can read is named as such: the
    // shop is offered and the file stays as it is.
    {"BinaryJunk", nullptr, kBinaryJunk,
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav holds no yacht record the script understands (24 bytes): no yacht owned, the "
      "shop is offered; the file is kept, and a purchase adds the record to what it holds"}},
    {"AnotherFilesText", nullptr, "[General]\r\npricemult=100\r\n",
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav holds no yacht record the script understands (26 bytes): no yacht owned, the "
      "shop is offered; the file is kept, and a purchase adds the record to what it holds"}},
    {"SectionNamesLost", nullptr, "M1=1\r\nM2=6000000\r\nYD1=1\r\n",
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav holds no yacht record the script understands (25 bytes): no yacht owned, the "
      "shop is offered; the file is kept, and a purchase adds the record to what it holds"}},
    // Each value not taken, with the one used in its place.
    {"ValuesOutOfRange", nullptr,
     "[misc]\r\nM1=1\r\n[yachtdata]\r\nYD1=7\r\nYD2=1\r\nYD3=99\r\nYD4=-1\r\nYD5=999\r\nYD7=3\r\n",
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav read; a yacht owned at anchorage 3 (Lago Zancudo 3)",
      "Save: [yachtdata] YD1=7 is outside 0..2; 0 is used instead",
      "Save: [yachtdata] YD3=99 is outside 0..7; 3 is used instead",
      "Save: [yachtdata] YD4=-1 is outside 0..15; 0 is used instead",
      "Save: [yachtdata] YD5=999 is outside 0..45; 1 is used instead"}},
    {"OwnedNeitherZeroNorOne", nullptr, "[misc]\r\nM1=2\r\n",
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav read; no yacht owned",
      "Save: [misc] M1=2 is outside 0..1; 0 is used instead"}},
    {"ValuesNotNumbers", nullptr,
     "[misc]\r\nM1=1\r\nM2=lots\r\n[yachtdata]\r\nYD2=gold\r\nYD3=5 ; warm\r\nYD4=2\r\nYD7=40\r\n",
     {"Settings: Brinecrest/Brinecrest.ini not found; every setting at its default, prices at 10% of the base prices",
      "Save: Brinecrest/Brinecrest.sav read; a yacht owned at anchorage 40 (not one of the 36)",
      "Save: [misc] M2=lots is not a whole number; 0 is used instead",
      "Save: [yachtdata] YD2=gold is not a whole number; 0 is used instead",
      "Save: [yachtdata] YD3=5 ; warm is not a whole number; 5 is used instead",
      "Save: [yachtdata] YD7=40 is outside 1..36; 12 is used instead"}},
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

// The yacht the values not taken give: the defaults' ORION, not parts the
// catalogue does not have.
TEST_F(EventLog, ValuesOutOfRangeBuildTheDefaultsInTheirPlace) {
    WriteFile(kSaveFilePath, "[misc]\r\nM1=1\r\n[yachtdata]\r\nYD1=7\r\nYD2=1\r\nYD3=99\r\nYD4=-1\r\nYD5=999\r\n");
    LoadScript();
    RunFrames(1);
    EXPECT_EQ(yachtRecord.model, 0);
    EXPECT_EQ(yachtRecord.fittings, 1) << "the value in range beside them is taken";
    EXPECT_EQ(yachtRecord.lighting, 3);
    EXPECT_EQ(yachtRecord.color, 0);
    EXPECT_EQ(yachtRecord.country, 1);
}

// The game's version as the host numbers it, asked at run time: a host
// without the function still runs the script.
TEST_F(EventLog, TheStartUpLineNamesTheGameVersionOrThatItIsUnknown) {
    const struct {
        int version;
        std::string tail;
    } cases[] = {
        {0, "game version 0 as Script Hook V numbers it (Legacy edition)"},
        {999, "game version 999 as Script Hook V numbers it (Legacy edition)"},
        {1000, "game version 1000 as Script Hook V numbers it (Enhanced edition)"},
        {sim::kNoGameVersionExport, "game version unknown (Script Hook V does not tell it)"},
    };
    for (const auto& c : cases) {
        UnloadScript();
        std::filesystem::remove(kLogFilePath);
        sim::SetHostGameVersion(c.version);
        LoadScript();
        RunFrames(2);
        const std::vector<std::string> lines = Log();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), std::string("Brinecrest ") + BRINECREST_VERSION + " started; " + c.tail);
        EXPECT_EQ(scriptStarts, 1);
    }
    EXPECT_TRUE(sim::Errors().empty());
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
    ASSERT_GT(lines.size(), atStart + 2);
    EXPECT_EQ(lines[atStart],
              "Save: Brinecrest/Brinecrest.sav could not be written (a folder the game may not write to, or a full "
              "disk?); it keeps what it held");
    // Then the steps that led there, the failed save last.
    EXPECT_EQ(lines[atStart + 1].rfind("The script's last ", 0), 0u) << lines[atStart + 1];
    EXPECT_NE(lines.back().find(": save not written"), std::string::npos) << lines.back();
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

// ---- the flight recorder -------------------------------------------------------------

namespace {

// The recorder's block in a log: its header and step lines ("frame: step").
struct StepBlock {
    size_t at = std::string::npos;  // the header's line
    std::vector<std::string> steps;
};
StepBlock StepBlockAfter(const std::vector<std::string>& lines, size_t from) {
    StepBlock block;
    for (size_t i = from; i < lines.size() && block.at == std::string::npos; ++i)
        if (lines[i].rfind("The script's last ", 0) == 0) block.at = i;
    if (block.at == std::string::npos) return block;
    for (size_t i = block.at + 1; i < lines.size() && lines[i].rfind("  ", 0) == 0; ++i) block.steps.push_back(lines[i]);
    return block;
}

// Frames enough for that much game time to pass.
int FramesOf(int32_t ms) { return static_cast<int>(ms / static_cast<int32_t>(sim::kDefaultFrameMs)) + 2; }

uint32_t FrameOf(const std::string& stepLine) { return static_cast<uint32_t>(std::stoul(stepLine.substr(2))); }

size_t BlocksIn(const std::vector<std::string>& lines) {
    size_t n = 0;
    for (const std::string& line : lines) n += line.rfind("The script's last ", 0) == 0;
    return n;
}

}  // namespace

// A fade the game never gives: the give-up's line is followed by the steps
// that led there, oldest first, each with the script's frame, the give-up
// last; the steps are those the ring still holds, not more.
TEST_F(EventLog, AGiveUpIsFollowedByTheStepsThatLedThere) {
    ASSERT_TRUE(RunOnScript(ScriptStartUp));
    ASSERT_TRUE(RunOnScript([] {
        for (int32_t i = 0; i < 250; ++i) {
            RecordStep("test step %d", i);
            scriptWait(0);
        }
    }));
    sim::SetFadeOutsNeverComplete(true);
    const size_t before = Log().size();
    ASSERT_TRUE(RunOnScript([] { EXPECT_FALSE(FadeOutAndWait()); }));
    const std::vector<std::string> lines = Log();
    ASSERT_GT(lines.size(), before);
    EXPECT_EQ(lines[before], "Gave up a wait for the game after 5000 ms: the screen did not fade out");
    const StepBlock block = StepBlockAfter(lines, before);
    ASSERT_EQ(block.at, before + 1);
    ASSERT_EQ(block.steps.size(), static_cast<size_t>(kRecorderSteps));
    EXPECT_EQ(lines[block.at], "The script's last 200 steps, oldest first (frame: step):");
    for (size_t i = 1; i < block.steps.size(); ++i)
        EXPECT_LE(FrameOf(block.steps[i - 1]), FrameOf(block.steps[i])) << block.steps[i];
    // The oldest the ring holds: of the 250 test steps, the last 200 minus
    // the fade's own 3 steps after them.
    EXPECT_EQ(block.steps.front().substr(block.steps.front().find(':')), ": test step 53");
    EXPECT_EQ(block.steps[196].substr(block.steps[196].find(':')), ": test step 249");
    EXPECT_NE(block.steps[197].find(": screen fade out asked (800 ms)"), std::string::npos) << block.steps[197];
    EXPECT_NE(block.steps[198].find(": wait for the fade begun"), std::string::npos) << block.steps[198];
    EXPECT_NE(block.steps.back().find(": wait for the fade given up after 5000 ms"), std::string::npos)
        << block.steps.back();
    // A frame passes between two test steps.
    EXPECT_EQ(FrameOf(block.steps[1]), FrameOf(block.steps[0]) + 1);
}

// Give-ups one after another: their lines are all written, the steps at most
// once per minute of game time and each step once; and however long it
// goes on, the log and the old log stay within the bound.
TEST_F(EventLog, StepsAreWrittenAtMostOncePerMinuteAndTheLogKeepsItsBound) {
    ASSERT_TRUE(RunOnScript(ScriptStartUp));
    sim::SetFadeOutsNeverComplete(true);
    const size_t before = Log().size();
    // Two give-ups, the second once the retry pause is over: one block.
    ASSERT_TRUE(RunOnScript([] { EXPECT_FALSE(FadeOutAndWait()); }));
    RunFrames(FramesOf(kFadeRetryMs));
    ASSERT_TRUE(RunOnScript([] { EXPECT_FALSE(FadeOutAndWait()); }));
    std::vector<std::string> lines = Log();
    size_t giveUps = 0;
    for (size_t i = before; i < lines.size(); ++i)
        giveUps += lines[i] == "Gave up a wait for the game after 5000 ms: the screen did not fade out";
    EXPECT_EQ(giveUps, 2u);
    EXPECT_EQ(BlocksIn(lines), 1u);

    // A minute of game time later the next give-up writes only the steps
    // since the block before.
    RunFrames(FramesOf(kRecentStepsIntervalMs));
    ASSERT_TRUE(RunOnScript([] { EXPECT_FALSE(FadeOutAndWait()); }));
    lines = Log();
    ASSERT_EQ(BlocksIn(lines), 2u);
    const StepBlock first = StepBlockAfter(lines, before);
    const StepBlock second = StepBlockAfter(lines, first.at + 1);
    ASSERT_FALSE(second.steps.empty());
    // It begins where the first ended: the first give-up's notification,
    // posted after its block.
    EXPECT_GE(FrameOf(second.steps.front()), FrameOf(first.steps.back()));
    EXPECT_NE(second.steps.front().find(": notification posted: ~y~Screen not faded"), std::string::npos)
        << second.steps.front();
    EXPECT_LE(second.steps.size(), 8u) << "the second give-up's steps, and the third's";

    // An hour of give-ups with a full ring each time.
    for (int minute = 0; minute < 60; ++minute) {
        RunFrames(FramesOf(kRecentStepsIntervalMs));
        ASSERT_TRUE(RunOnScript([] {
            for (int32_t i = 0; i < kRecorderSteps; ++i)
                RecordStep("a long step of the test that fills the ring %d %d", i, i);
            EXPECT_FALSE(FadeOutAndWait());
        }));
        ASSERT_LE(ReadFile(kLogFilePath).size(), kLogMaxSize);
        if (FileExists(kOldLogFilePath)) {
            ASSERT_LE(ReadFile(kOldLogFilePath).size(), kLogMaxSize);
        }
    }
    EXPECT_TRUE(FileExists(kOldLogFilePath));
    // The block is never split between the two files.
    lines = Log();
    const StepBlock last = StepBlockAfter(lines, 0);
    ASSERT_NE(last.at, std::string::npos);
    EXPECT_EQ(last.steps.size(), static_cast<size_t>(kRecorderSteps));
}

// A reload starts the script afresh but keeps the steps that led to it: a
// maintainer reading a give-up after a reload sees both starts.
TEST_F(EventLog, AReloadKeepsTheStepsBeforeIt) {
    LoadScript();
    RunFrames(5);
    const uint32_t framesBefore = scriptFrame;
    sim::ReloadGame(sim::kPlayerStart);
    RunFrames(5);
    EXPECT_GT(scriptFrame, framesBefore) << "the frame count goes on";
    std::vector<int32_t> starts;
    for (uint32_t n = 0; n < RecordedStepTotal(); ++n) {
        const RecorderStep& step = RecordedStep(n);
        if (std::string(step.what) == "script started (start %d)") starts.push_back(step.a);
    }
    EXPECT_EQ(starts, (std::vector<int32_t>{1, 2}));
}

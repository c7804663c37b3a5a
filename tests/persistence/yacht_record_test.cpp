// The yacht record against its save file "Brinecrest/Brinecrest.sav": what a
// load gives, what a save leaves on disk, and the anchorage a load applies.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "data/anchorages.h"
#include "persistence/ini_file.h"
#include "persistence/yacht_record.h"
#include "temp_folder.h"
#include "unicode_text.h"

namespace {

constexpr uint32_t kChopperHash = 0x9D0450CAu;  // stored as -1660661558

void ExpectAnchorageState(int32_t index) {
    const Anchorage& row = AnchorageRow(index);
    EXPECT_STREQ(yachtIpl, row.exteriorIpl) << "anchorage " << index;
    EXPECT_STREQ(interiorIpl, row.interiorIpl) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.x, row.x) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.y, row.y) << "anchorage " << index;
    EXPECT_EQ(anchorPosition.z, kAnchorageZ) << "anchorage " << index;
}

// Every field of the record, in key order, for whole-record comparisons.
std::string Describe(const YachtRecord& r) {
    std::string s = "M1=" + std::to_string(r.owned) + " M2=" + std::to_string(r.amountPaid);
    const int32_t yachtdata[] = {r.model, r.fittings, r.lighting, r.color, r.country};
    for (int i = 0; i < 5; ++i) s += " YD" + std::to_string(i + 1) + "=" + std::to_string(yachtdata[i]);
    s += " YD6=" + std::string(r.yachtName) + " YD7=" + std::to_string(r.anchorage);
    const int32_t vehicles[] = {r.chopper1, r.chopper2, r.boat1, r.boat2,
                                r.seashark1, r.seashark2, r.seashark3, r.seashark4};
    for (int i = 0; i < 8; ++i) s += " VD" + std::to_string(i + 1) + "=" + std::to_string(vehicles[i]);
    const int32_t prices[] = {r.priceModel, r.priceFittings, r.priceLighting, r.priceColor,
                              r.priceChopper1, r.priceChopper2, r.priceBoat1, r.priceBoat2,
                              r.priceSeashark1, r.priceSeashark2, r.priceSeashark3, r.priceSeashark4};
    for (int i = 0; i < 12; ++i) s += " PD" + std::to_string(i + 1) + "=" + std::to_string(prices[i]);
    return s;
}

const char* const kDefaultRecord =
    "M1=0 M2=0 YD1=0 YD2=0 YD3=3 YD4=0 YD5=1 YD6=Yacht Name YD7=12 "
    "VD1=0 VD2=0 VD3=0 VD4=0 VD5=0 VD6=0 VD7=0 VD8=0 "
    "PD1=0 PD2=0 PD3=0 PD4=0 PD5=0 PD6=0 PD7=0 PD8=0 PD9=0 PD10=0 PD11=0 PD12=0";

// A save as the Windows profile functions would have written it, one key at
// a time, every field different from its default.
const char* const kFullSave =
    "[misc]\r\nM1=1\r\nM2=12345600\r\n"
    "[yachtdata]\r\nYD1=2\r\nYD2=1\r\nYD3=7\r\nYD4=15\r\nYD5=45\r\nYD6=Sea Breeze II\r\nYD7=36\r\n"
    "[vehicledata]\r\nVD1=-1660661558\r\nVD2=744705981\r\nVD3=-1043459709\r\nVD4=867467158\r\n"
    "VD5=1\r\nVD6=1\r\nVD7=1\r\nVD8=1\r\n"
    "[pricedata]\r\nPD1=8000000\r\nPD2=750000\r\nPD3=600000\r\nPD4=650000\r\nPD5=5150000\r\n"
    "PD6=5150000\r\nPD7=1750000\r\nPD8=1750000\r\nPD9=17000\r\nPD10=17000\r\nPD11=17000\r\n"
    "PD12=17000\r\n";

const char* const kFullRecord =
    "M1=1 M2=12345600 YD1=2 YD2=1 YD3=7 YD4=15 YD5=45 YD6=Sea Breeze II YD7=36 "
    "VD1=-1660661558 VD2=744705981 VD3=-1043459709 VD4=867467158 VD5=1 VD6=1 VD7=1 VD8=1 "
    "PD1=8000000 PD2=750000 PD3=600000 PD4=650000 PD5=5150000 PD6=5150000 PD7=1750000 "
    "PD8=1750000 PD9=17000 PD10=17000 PD11=17000 PD12=17000";

}  // namespace

using YachtRecordFile = TempFolderTest;

TEST_F(YachtRecordFile, NoSaveFileGivesTheDefaultsAndAnchorage12) {
    ApplyAnchorage(5);  // so that the load has to apply 12 itself
    yachtRecord.owned = 1;
    std::strcpy(yachtRecord.yachtName, "Old");
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kDefaultRecord);
    ExpectAnchorageState(12);
}

TEST_F(YachtRecordFile, LoadReadsEveryKeyAndAppliesTheAnchorage) {
    WriteFile(kSaveFilePath, kFullSave);
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kFullRecord);
    EXPECT_EQ(static_cast<uint32_t>(yachtRecord.chopper1), kChopperHash);
    ExpectAnchorageState(36);
}

TEST_F(YachtRecordFile, SaveFromScratchWritesSectionsAndKeysInOrder) {
    WriteFile(kSaveFilePath, kFullSave);
    LoadYachtRecord();
    std::filesystem::remove_all("Brinecrest");

    SaveYachtRecord();
    EXPECT_EQ(ReadFile(kSaveFilePath), kFullSave);
    EXPECT_EQ(FolderEntries(kSaveFolder), "Brinecrest.sav");
}

// Keys already in the file keep their place and layout; missing ones join
// their section, missing sections the end; foreign content stays.
TEST_F(YachtRecordFile, LoadThenSaveWritesAll29KeysIncludingMissingOnes) {
    WriteFile(kSaveFilePath,
              "; my notes\n[misc]\nM1 = 1\n\n[yachtdata]\nYD6=Wave Dancer\n[mine]\nx=1\n");
    LoadYachtRecord();
    SaveYachtRecord();

    EXPECT_EQ(ReadFile(kSaveFilePath),
              "; my notes\n[misc]\nM1 = 1\nM2=0\n\n"
              "[yachtdata]\nYD6=Wave Dancer\nYD1=0\nYD2=0\nYD3=3\nYD4=0\nYD5=1\nYD7=12\n"
              "[mine]\nx=1\n"
              "[vehicledata]\nVD1=0\nVD2=0\nVD3=0\nVD4=0\nVD5=0\nVD6=0\nVD7=0\nVD8=0\n"
              "[pricedata]\nPD1=0\nPD2=0\nPD3=0\nPD4=0\nPD5=0\nPD6=0\nPD7=0\nPD8=0\nPD9=0\n"
              "PD10=0\nPD11=0\nPD12=0\n");

    const std::string saved = Describe(yachtRecord);
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), saved);
    EXPECT_EQ(saved,
              "M1=1 M2=0 YD1=0 YD2=0 YD3=3 YD4=0 YD5=1 YD6=Wave Dancer YD7=12 "
              "VD1=0 VD2=0 VD3=0 VD4=0 VD5=0 VD6=0 VD7=0 VD8=0 "
              "PD1=0 PD2=0 PD3=0 PD4=0 PD5=0 PD6=0 PD7=0 PD8=0 PD9=0 PD10=0 PD11=0 PD12=0");
}

TEST_F(YachtRecordFile, TopBitHashIsStoredNegativeAndComesBack) {
    yachtRecord.chopper1 = static_cast<int32_t>(kChopperHash);
    SaveYachtRecord();
    EXPECT_NE(ReadFile(kSaveFilePath).find("\r\nVD1=-1660661558\r\n"), std::string::npos);

    yachtRecord.chopper1 = 0;
    LoadYachtRecord();
    EXPECT_EQ(static_cast<uint32_t>(yachtRecord.chopper1), kChopperHash);
}

TEST_F(YachtRecordFile, LongNameLoadsItsFirst254Characters) {
    const std::string name(254, 'a');
    WriteFile(kSaveFilePath, "[yachtdata]\nYD6=" + name + "bcdefghijklmnopqrstuvwxyz" +
                                 std::string(21, 'z') + "\n");
    LoadYachtRecord();
    EXPECT_EQ(std::string(yachtRecord.yachtName), name);
}

// A name filling the whole array has no terminator: the save must stop at 254.
TEST_F(YachtRecordFile, UnterminatedNameSavesAtMost254Characters) {
    std::memset(yachtRecord.yachtName, 'q', sizeof yachtRecord.yachtName);
    SaveYachtRecord();
    LoadYachtRecord();
    EXPECT_EQ(std::string(yachtRecord.yachtName), std::string(254, 'q'));
}

// Whatever the keyboard gives comes back as typed: blanks at the ends and
// quotes around the name survive only inside quotes, which only such a name
// is given, so every other name is written as before.
TEST_F(YachtRecordFile, ANameComesBackAsTypedWithBlanksAndQuotesAtItsEnds) {
    const struct {
        const char* name;
        const char* written;
    } cases[] = {
        {"Sea Breeze", "YD6=Sea Breeze\r\n"},
        {" Sea Breeze", "YD6=\" Sea Breeze\"\r\n"},
        {"Sea Breeze  ", "YD6=\"Sea Breeze  \"\r\n"},
        {"\"Sea Breeze\"", "YD6=\"\"Sea Breeze\"\"\r\n"},
        {"'Sea'", "YD6=\"'Sea'\"\r\n"},
        {"\"Sea", "YD6=\"Sea\r\n"},
        {"'", "YD6='\r\n"},
        {" ", "YD6=\" \"\r\n"},
    };
    for (const auto& c : cases) {
        std::strcpy(yachtRecord.yachtName, c.name);
        ASSERT_TRUE(SaveYachtRecord());
        EXPECT_NE(ReadFile(kSaveFilePath).find(c.written), std::string::npos) << "[" << c.name << "]";
        std::strcpy(yachtRecord.yachtName, "Other");
        LoadYachtRecord();
        EXPECT_STREQ(yachtRecord.yachtName, c.name);
    }
}

TEST_F(YachtRecordFile, AnchorageOutsideTheTableLoadsButChangesNoState) {
    ApplyAnchorage(5);
    WriteFile(kSaveFilePath, "[yachtdata]\nYD7=40\n");
    LoadYachtRecord();
    EXPECT_EQ(yachtRecord.anchorage, 40);
    ExpectAnchorageState(5);
}

TEST_F(YachtRecordFile, ReloadDropsUnsavedMenuEdits) {
    WriteFile(kSaveFilePath, kFullSave);
    LoadYachtRecord();
    yachtRecord.model = 0;
    yachtRecord.chopper2 = 0;
    yachtRecord.priceChopper2 = 0;
    yachtRecord.anchorage = 3;
    std::strcpy(yachtRecord.yachtName, "Edited");
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kFullRecord);
    EXPECT_EQ(ReadFile(kSaveFilePath), kFullSave);
}

// An edited save can name a vehicle the game lacks (or put a helicopter on a
// boat's pad); the spawn would wait for such a model for ever. Each vehicle
// field keeps only what its menu can store.
TEST_F(YachtRecordFile, AVehicleItsMenuCannotStoreLoadsAsNone) {
    WriteFile(kSaveFilePath,
              "[misc]\nM1=1\n"
              "[vehicledata]\n"
              "VD1=12345678\n"      // no such model
              "VD2=-1043459709\n"   // the Marquis boat, on a helicopter pad
              "VD3=-1660661558\n"   // the Maverick helicopter, on a boat's place
              "VD4=908897389\n"     // Toro, a boat: kept
              "VD5=2\nVD6=-1\nVD7=1\nVD8=0\n"
              "[pricedata]\nPD5=780000\n");
    LoadYachtRecord();
    EXPECT_EQ(yachtRecord.chopper1, 0);
    EXPECT_EQ(yachtRecord.chopper2, 0);
    EXPECT_EQ(yachtRecord.boat1, 0);
    EXPECT_EQ(static_cast<uint32_t>(yachtRecord.boat2), 0x362CAC6Du);
    EXPECT_EQ(yachtRecord.seashark1, 0);
    EXPECT_EQ(yachtRecord.seashark2, 0);
    EXPECT_EQ(yachtRecord.seashark3, 1);
    EXPECT_EQ(yachtRecord.seashark4, 0);
    EXPECT_EQ(yachtRecord.priceChopper1, 780000) << "what was paid stays on record";

    // Every model the menus offer comes back as saved.
    const uint32_t helicopters[] = {0x9D0450CA, 0x2C634FBD, 0xEBC24DF2, 0x4019CB4C, 0x2A54C47D,
                                    0x9C5E5644, 0x2F03547B, 0xA09E15FD, 0xFB133A17};
    const uint32_t boats[] = {0x56590FE9, 0xEF2295C9, 0x33B47F96, 0x17DF5EC2,
                              0x33581161, 0x1A144F2A, 0xC1CE1183, 0x362CAC6D};
    for (size_t i = 0; i < 9; ++i) {
        yachtRecord.chopper1 = yachtRecord.chopper2 = static_cast<int32_t>(helicopters[i]);
        yachtRecord.boat1 = yachtRecord.boat2 = static_cast<int32_t>(boats[i % 8]);
        SaveYachtRecord();
        LoadYachtRecord();
        EXPECT_EQ(static_cast<uint32_t>(yachtRecord.chopper1), helicopters[i]);
        EXPECT_EQ(static_cast<uint32_t>(yachtRecord.chopper2), helicopters[i]);
        EXPECT_EQ(static_cast<uint32_t>(yachtRecord.boat1), boats[i % 8]);
        EXPECT_EQ(static_cast<uint32_t>(yachtRecord.boat2), boats[i % 8]);
    }
}

// Opened and saved again in Notepad as "Unicode" (or either other Unicode
// encoding): the yacht stays owned, a save keeps the encoding, every key and
// the player's own section, and a name in Windows-1252 comes back.
TEST_F(YachtRecordFile, UnicodeSaveFilesLoadAndSaveInTheirEncoding) {
    const std::u16string mine = u"[mine]\r\nnote=\u4e2d\u6587 \U0001F6A2\r\n";
    for (const UnicodeEncoding& encoding : kUnicodeEncodings) {
        WriteFile(kSaveFilePath, encoding.encode(Widen(kFullSave) + mine));
        LoadYachtRecord();
        EXPECT_EQ(Describe(yachtRecord), kFullRecord) << encoding.name;

        std::strcpy(yachtRecord.yachtName, "Caf\xe9 \x80");
        yachtRecord.anchorage = 5;
        SaveYachtRecord();
        std::u16string expected = Widen(kFullSave) + mine;
        expected.replace(expected.find(u"Sea Breeze II"), 13, u"Caf\u00e9 \u20ac");
        expected.replace(expected.find(u"YD7=36"), 6, u"YD7=5");
        EXPECT_EQ(ReadFile(kSaveFilePath), encoding.encode(expected)) << encoding.name;

        LoadYachtRecord();
        EXPECT_STREQ(yachtRecord.yachtName, "Caf\xe9 \x80") << encoding.name;
        EXPECT_EQ(yachtRecord.anchorage, 5) << encoding.name;
        EXPECT_EQ(yachtRecord.owned, 1) << encoding.name;
    }
}

// A save file grown past the size bound: the yacht near its start still
// loads, a save trims the file and keeps the old one whole beside it; a yacht
// past the bound is not seen, but a save over it keeps it in the backup.
TEST_F(YachtRecordFile, OversizedSaveFileKeepsTheYachtAndABackup) {
    const std::string junk(kIniMaxFileSize, '\n');
    WriteFile(kSaveFilePath, kFullSave + junk);
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kFullRecord);
    SaveYachtRecord();
    EXPECT_EQ(ReadFile(std::string(kSaveFilePath) + ".bak"), kFullSave + junk);
    EXPECT_LE(ReadFile(kSaveFilePath).size(), kIniMaxFileSize);
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kFullRecord);

    // The yacht bought over it is in the saved file where the next load finds it.
    WriteFile(kSaveFilePath, junk + kFullSave);
    LoadYachtRecord();
    EXPECT_EQ(Describe(yachtRecord), kDefaultRecord);
    yachtRecord.owned = 1;
    SaveYachtRecord();
    EXPECT_EQ(ReadFile(std::string(kSaveFilePath) + ".bak"), junk + kFullSave);
    yachtRecord.owned = 0;
    LoadYachtRecord();
    EXPECT_EQ(yachtRecord.owned, 1);
}

// A save holding no record (binary junk, another file's text, keys without
// their sections) gives the defaults, and the yacht bought over it is added
// to it as the profile functions add keys: its bytes stay in front, and the
// next load finds the yacht.
TEST_F(YachtRecordFile, AFileWithoutARecordKeepsItsBytesAndTakesTheBoughtYacht) {
    for (const std::string& junk : {std::string("\x7f" "ELF\x02\x01\x01\x00\xc3\x90 \x80\x81\r\n\x8f=\x01", 18),
                                   std::string("[General]\r\npricemult=100\r\n"),
                                   std::string("M1=1\r\nM2=6000000\r\nYD1=1\r\n")}) {
        WriteFile(kSaveFilePath, junk);
        LoadYachtRecord();
        EXPECT_EQ(Describe(yachtRecord), kDefaultRecord);
        yachtRecord.owned = 1;
        yachtRecord.model = 2;
        ASSERT_TRUE(SaveYachtRecord());
        EXPECT_EQ(ReadFile(kSaveFilePath).substr(0, junk.size()), junk);
        yachtRecord = YachtRecord{};
        LoadYachtRecord();
        EXPECT_EQ(yachtRecord.owned, 1);
        EXPECT_EQ(yachtRecord.model, 2);
    }
}

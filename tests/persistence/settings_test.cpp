// The price setting read from "Brinecrest/Brinecrest.ini" and the prices it
// gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "persistence/event_log.h"
#include "persistence/settings.h"
#include "temp_folder.h"
#include "unicode_text.h"

namespace {

// The largest base price of each of the twelve priced choices.
constexpr int32_t kLargestBasePrices[] = {8000000, 750000,  600000,  650000, 5150000, 5150000,
                                          1750000, 1750000, 17000,   17000,  17000,   17000};

// Applies PriceFor at whatever priceMultiplier currently holds, so the caller sets that first. The
// sum is 64-bit because one caller expects a total beyond INT32_MAX, which a 32-bit sum could not
// hold.
int64_t TotalOfLargestPrices() {
    int64_t total = 0;
    for (int32_t base : kLargestBasePrices) total += PriceFor(base);
    return total;
}

}  // namespace

using PriceSetting = TempFolderTest;

// Reads the global before any load. The fixture renews the folder but not priceMultiplier, so this
// holds only in a process where nothing has set it yet.
TEST_F(PriceSetting, StartsAt10) { EXPECT_EQ(priceMultiplier, 10); }

TEST_F(PriceSetting, NoSettingsFileGives10) {
    // 55 is neither the default nor an expected result here, so a load that left the old value
    // alone would fail.
    priceMultiplier = 55;
    LoadPriceSetting();
    EXPECT_EQ(priceMultiplier, 10);
    EXPECT_EQ(PriceFor(6000000), 600000);
}

// The file is a std::string, not a C string, because UTF-16 text contains zero bytes that would
// otherwise cut it short.
struct SettingCase {
    std::string file;
    int32_t expected;
};

TEST_F(PriceSetting, ReadsPricemultRaisedTo10AndCapped) {
    // Values are held to 10..8997: 9 gives 10 and 8998 gives 8997. 99999999999, too big for 32
    // bits, must still end at the cap and not wrap round. The garbage row passes its length, 20,
    // because its third byte is a zero.
    const SettingCase cases[] = {
        {"[General]\n", 10},
        {"[Other]\npricemult=50\n", 10},
        {"[General]\npricemult=9\n", 10},
        {"[General]\npricemult=10\n", 10},
        {"[General]\npricemult=11\n", 11},
        {"[General]\npricemult=-5\n", 10},
        {"[General]\npricemult=-2147483648\n", 10},
        {"[General]\npricemult=100\n", 100},
        {"[general]\r\n  PriceMult = 268\r\n", 268},
        {"[General]\npricemult=8997\n", 8997},
        {"[General]\npricemult=8998\n", 8997},
        {"[General]\npricemult=2147483647\n", 8997},
        {"[General]\npricemult=99999999999\n", 8997},
        {"[General]\npricemult=lots\n", 10},
        {"[General]\npricemult=150%\n", 150},
        {"[General]\npricemult = 100 ; full price\n", 100},
        {"[General]\npricemult=0x20;hex\n", 32},
        {"[General]\npricemult=; none yet\n", 10},
        {"[General]\npricemult=\n", 10},
        {std::string("\xff\xfe\0garbage\n[General\n", 20), 10},
        // Saved again by Notepad as "Unicode", "Unicode big endian", "UTF-8".
        {Utf16Le(u"; prices\r\n[General]\r\npricemult=150\r\n"), 150},
        {Utf16Be(u"[General]\r\npricemult=75\r\n"), 75},
        {Utf8WithBom(u"[General]\r\npricemult=120\r\n"), 120},
    };
    for (const SettingCase& c : cases) {
        WriteFile(kSettingsFilePath, c.file);
        // Reset for each case, so a result cannot be left over from the case before.
        priceMultiplier = 55;
        LoadPriceSetting();
        // PrintToString escapes the bytes that a terminal could not show, such as the byte-order
        // marks.
        EXPECT_EQ(priceMultiplier, c.expected) << testing::PrintToString(c.file);
    }
}

// The value is read as GetPrivateProfileIntA reads it, and the log says how
// it was taken when that is not plainly the number written.
TEST_F(PriceSetting, TheLogSaysHowAValueWasRead) {
    struct Case {
        const char* value;
        int32_t expected;
        const char* line;  // the line after "read; prices at ...", or "" for none
    };
    const Case cases[] = {
        {"100", 100, ""},
        {"0x64", 100, ""},
        {"100 ; full price", 100,
         "pricemult=100 ; full price is read as 100, the number it starts with (the rest is ignored, as Windows "
         "reads numbers in INI files); prices at 100%"},
        {"5 ; cheap", 10,
         "pricemult=5 ; cheap is read as 5, the number it starts with (the rest is ignored, as Windows reads "
         "numbers in INI files), outside 10..8997; prices at 10%"},
        {"9000", 8997, "pricemult=9000 is outside 10..8997; prices at 8997%"},
        {"lots", 10, "pricemult=lots holds no number and is read as 0, as Windows reads numbers in INI files; "
                     "prices at 10%"},
        {"; 200", 10, "pricemult=; 200 holds no number and is read as 0, as Windows reads numbers in INI files; "
                      "prices at 10%"},
        {"", 10, "pricemult is missing; prices at 10%"},
        {"1234567890123456789012345678901234", 8997,
         "pricemult=1234567890123456789012345678901... is outside 10..8997; prices at 8997%"},
    };
    for (const Case& c : cases) {
        WriteFile(kSettingsFilePath, std::string("[General]\r\npricemult=") + c.value + "\r\n");
        // Removes what earlier cases logged, so the text searched below comes from this load
        // alone.
        std::remove(kLogFilePath);
        LoadPriceSetting();
        EXPECT_EQ(priceMultiplier, c.expected) << c.value;
        const std::string log = ReadFile(kLogFilePath);
        const std::string read = "Settings: Brinecrest/Brinecrest.ini read; prices at " +
                                 std::to_string(c.expected) + "% of the base prices\r\n";
        const size_t at = log.find(read);
        // Has to stop the test here: adding read.size() to npos would wrap round to a meaningless
        // offset.
        ASSERT_NE(at, std::string::npos) << c.value << "\n" << log;
        const std::string after = log.substr(at + read.size());
        // An empty line means the value was plainly the number written, so nothing at all may
        // follow the "read" line.
        if (c.line[0] == '\0') {
            EXPECT_EQ(after, "") << c.value;
        } else {
            // Starts at "Settings: " to skip whatever the log puts ahead of it on the line. The
            // comparison runs to the end of the log, so a second extra line fails too.
            EXPECT_EQ(after.substr(after.find("Settings: ")), std::string("Settings: [General] ") + c.line + "\r\n");
        }
    }
}

// The shipped settings file charges the base prices.
TEST_F(PriceSetting, ShippedFileGives100) {
    const std::string thisFile = __FILE__;
    // Everything before the last match is the source root:
    // "/src/tests/persistence/settings_test.cpp" gives "/src". A path without that part skips the
    // test.
    const size_t tests = thisFile.rfind("/tests/persistence/");
    if (tests == std::string::npos) GTEST_SKIP() << "source tree not known";
    const std::string shipped = ReadFile(thisFile.substr(0, tests) + "/dist/Brinecrest/Brinecrest.ini");
    // ReadFile gives an empty string for a file it cannot open, so a missing settings file is
    // caught here and not as a wrong multiplier below.
    ASSERT_FALSE(shipped.empty());
    WriteFile(kSettingsFilePath, shipped);
    LoadPriceSetting();
    EXPECT_EQ(priceMultiplier, 100);
}

struct PriceCase {
    int32_t multiplier;
    int32_t base;
    int32_t expected;
};

TEST(PriceFor, MultiplierPercentOfTheBasePrice) {
    // 268 x 8000000 is 2144000000, which still fits in 32 bits; 269 x 8000000 is 2152000000, which
    // does not. The rows from 269 up therefore pass only if PriceFor multiplies in a wider type
    // before dividing by 100.
    const PriceCase cases[] = {
        {10, 6000000, 600000},   {100, 6000000, 6000000}, {15, 17000, 2550},
        {11, 17000, 1870},       {268, 8000000, 21440000}, {269, 8000000, 21520000},
        {300, 8000000, 24000000}, {kMaxPriceMultiplier, 8000000, 719760000},
    };
    for (const PriceCase& c : cases) {
        priceMultiplier = c.multiplier;
        EXPECT_EQ(PriceFor(c.base), c.expected) << c.multiplier << " x " << c.base;
    }
}

// Wherever the 32-bit product of the plain formula fits, the price is the same.
TEST(PriceFor, MatchesThe32BitFormulaWhereverItFits) {
    // 268 is the last multiplier for which the plain product below fits at the largest base price,
    // 8000000. A higher limit would overflow int in the test's own expression.
    for (int32_t multiplier = 10; multiplier <= 268; ++multiplier) {
        priceMultiplier = multiplier;
        for (int32_t base : kLargestBasePrices) {
            ASSERT_EQ(PriceFor(base), multiplier * base / 100) << multiplier << " x " << base;
        }
    }
}

// The cap is the last multiplier at which a fully equipped yacht's total fits.
TEST(PriceFor, CapKeepsTheTotalOfTheLargestPricesIn32Bits) {
    int64_t sum = 0;
    for (int32_t base : kLargestBasePrices) sum += base;
    // Ties the constant to the table above, whose sum is 23868000. A base price changed in only
    // one of them fails here.
    EXPECT_EQ(sum, kLargestPricesSum);

    // At 8997 percent the total is 2147403960, just under INT32_MAX (2147483647); at 8998 it is
    // 2147642640, just over. Checking both sides shows that the cap is neither too high nor
    // needlessly low.
    priceMultiplier = kMaxPriceMultiplier;
    EXPECT_LE(TotalOfLargestPrices(), INT32_MAX);
    priceMultiplier = kMaxPriceMultiplier + 1;
    EXPECT_GT(TotalOfLargestPrices(), INT32_MAX);
}

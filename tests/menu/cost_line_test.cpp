// The amount due and the cost line, including prices edited in the save file
// whose sum no longer fits in 32 bits.
#include <climits>
#include <cstdint>

#include "menu/menu_loop.h"
#include "persistence/yacht_record.h"
#include "tests/menu/menu_fixture.h"

namespace {

void SetAllPrices(int32_t price) {
    YachtRecord& r = yachtRecord;
    int32_t* const prices[] = {&r.priceModel,     &r.priceFittings,  &r.priceLighting,  &r.priceColor,
                               &r.priceChopper1,  &r.priceChopper2,  &r.priceBoat1,     &r.priceBoat2,
                               &r.priceSeashark1, &r.priceSeashark2, &r.priceSeashark3, &r.priceSeashark4};
    for (int32_t* p : prices) *p = price;
}

TEST(CostLineTest, IsTheTwelvePricesLessWhatWasPaidClampedTo32Bits) {
    struct Case {
        int32_t eachPrice, amountPaid;
        int32_t due;
        const char* line;
    };
    const Case cases[] = {
        {50000, 100000, 500000, "COST : $500 000"},
        {0, 0, 0, "COST : $0"},
        {0, 1234, -1234, "COST : -$1 234"},
        {0, INT32_MAX, -INT32_MAX, "COST : -$2 147 483 647"},
        // Edited saves: the true total is beyond 32 bits.
        {INT32_MAX, 0, INT32_MAX, "COST : $2 147 483 647"},
        {0, INT32_MIN, INT32_MAX, "COST : $2 147 483 647"},
        {INT32_MIN, INT32_MAX, INT32_MIN, "COST : -$2 147 483 648"},
    };
    for (const Case& c : cases) {
        SetAllPrices(c.eachPrice);
        yachtRecord.amountPaid = c.amountPaid;
        ComputeAmountDue();
        BuildCostText();
        EXPECT_EQ(amountDue, c.due) << c.line;
        EXPECT_STREQ(costText, c.line);
    }
}

}  // namespace

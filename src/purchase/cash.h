// The story character's cash as the shop and the sale reach it: the integer
// statistic that holds it, chosen by the player's model, and the bound that
// every new amount is kept within.
#pragma once

#include <cstdint>

#include "host/game_types.h"

// The three story characters' cash statistics, by character: 0 for any model
// but player_one (1) and player_two (2).
inline constexpr const char* kCashStatNames[3] = {"SP0_TOTAL_CASH", "SP1_TOTAL_CASH", "SP2_TOTAL_CASH"};
// The statistic of the character the player plays now.
Hash CashStatistic();

// An amount reckoned in 64 bits (cash plus a refund, cash plus a sale) as the
// 32-bit statistic can hold it: beyond either end it stops there.
int32_t ClampToCash(int64_t dollars);
// The statistic's value; false (and cash untouched) when the game cannot read
// it: such cash is no money to pay with and no sum to add a refund to.
bool ReadCash(Hash statistic, int32_t& cash);

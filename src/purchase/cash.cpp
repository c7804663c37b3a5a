#include "purchase/cash.h"

#include "host/game_calls.h"

Hash CashStatistic() {
    const Ped player = PlayerPedId();
    if (IsPedModel(player, GetHashKey("player_one"))) return GetHashKey("SP1_TOTAL_CASH");
    if (IsPedModel(player, GetHashKey("player_two"))) return GetHashKey("SP2_TOTAL_CASH");
    return GetHashKey("SP0_TOTAL_CASH");
}

int32_t ClampToCash(int64_t dollars) {
    if (dollars > INT32_MAX) return INT32_MAX;
    if (dollars < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(dollars);
}

bool ReadCash(Hash statistic, int32_t& cash) {
    int32_t read = 0;
    if (!StatGetInt(statistic, &read, -1)) return false;
    cash = read;
    return true;
}

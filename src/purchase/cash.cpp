#include "purchase/cash.h"

#include "host/game_calls.h"

Hash CashStatistic() {
    const Ped player = PlayerPedId();
    if (IsPedModel(player, GetHashKey("player_one"))) return GetHashKey(kCashStatNames[1]);
    if (IsPedModel(player, GetHashKey("player_two"))) return GetHashKey(kCashStatNames[2]);
    return GetHashKey(kCashStatNames[0]);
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

/*
 * Holds the lottery settings as plain data with their JSON names. The defaults are a count of 0,
 * no free first lottery and no levels.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "LotteryConfig": the skin lottery.
struct LotteryConfig {
    static constexpr const char* kKey = "LotteryConfig";

    int MaxCountAdsRewardSkin = 0;
    bool FreeLotteryFirstOpen = false;
    // An empty list names no level at all; nothing here sorts it or removes duplicates.
    std::vector<int> LevelShowLottery;

    bool operator==(const LotteryConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = LotteryConfig;
        using engine::Field;
        return std::make_tuple(Field("MaxCountAdsRewardSkin", &R::MaxCountAdsRewardSkin),
                               Field("FreeLotteryFirstOpen", &R::FreeLotteryFirstOpen),
                               Field("LevelShowLottery", &R::LevelShowLottery));
    }
};

}  // namespace Tollvar::FirebaseService

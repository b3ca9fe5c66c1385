#pragma once
#include <tuple>
#include <vector>

#include "Data/Types/ItemResourceType.h"
#include "Data/Types/RewardType.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// A reward row of the wheels and ladders: what it gives (a skin id or an amount of an item, in
// element 0 of the value list) and its chance weight.
struct RewardConfig {
    int id = 0;
    float rate = 0;
    double weight = 0;
    RewardType rewardType = RewardType::None;
    ItemResourceType itemResourceType = ItemResourceType::None;
    std::vector<int> listRewardValue;

    // The first value, or 0 for a row without one.
    int Value() const { return listRewardValue.empty() ? 0 : listRewardValue.front(); }

    static constexpr auto JsonFields() {
        using R = RewardConfig;
        using engine::Field;
        return std::make_tuple(Field("id", &R::id), Field("rate", &R::rate), Field("weight", &R::weight),
                               Field("rewardType", &R::rewardType), Field("itemResourceType", &R::itemResourceType),
                               Field("listRewardValue", &R::listRewardValue));
    }
};

}  // namespace GameTool

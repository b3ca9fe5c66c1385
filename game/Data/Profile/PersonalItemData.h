/*
 * Holds one card as a plain value that JsonFields maps to and from JSON, with id as its lookup key
 * in the profile.
 */
#pragma once
#include <tuple>

#include "Data/Types/ItemResourceType.h"
#include "Data/Types/RewardType.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {

// A personal reward card: what it gives, how far its progress is, whether it was turned and collected.
struct PersonalItemData {
    int id = 0;
    int idRewardType = 0;
    RewardType rewardType = RewardType::None;
    ItemResourceType itemResourceType = ItemResourceType::None;
    int rewardValue = 0;
    // SetPresonalItemData copies this and the two flags into a record already stored, so reward
    // fields changed in a separate copy are not taken over.
    int progress = 0;
    bool isFlip = false;
    bool isCollected = false;

    bool operator==(const PersonalItemData&) const = default;

    static constexpr auto JsonFields() {
        using R = PersonalItemData;
        using engine::Field;
        // Renaming a quoted key cuts the field off from values saved under the old one.
        return std::make_tuple(Field("id", &R::id), Field("idRewardType", &R::idRewardType),
                               Field("rewardType", &R::rewardType), Field("itemResourceType", &R::itemResourceType),
                               Field("rewardValue", &R::rewardValue), Field("progress", &R::progress),
                               Field("isFlip", &R::isFlip), Field("isCollected", &R::isCollected));
    }
};

}  // namespace GameTool

/*
 * Holds one id and its watched-ad count, used by the wallet's separate skin and pet lists, and
 * names both fields for the JSON codec.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace GameTool {

// Rewarded ads watched toward unlocking one skin or pet.
struct SkinAdsProgress {
    int id = -1;
    // The wallet overwrites this with a total; it does not add to it.
    int currentProgress = 0;

    SkinAdsProgress() = default;
    SkinAdsProgress(int id, int currentProgress) : id(id), currentProgress(currentProgress) {}

    bool operator==(const SkinAdsProgress&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::Field("id", &SkinAdsProgress::id),
                               engine::Field("currentProgress", &SkinAdsProgress::currentProgress));
    }
};

}  // namespace GameTool

/*
 * Holds the pet shop's lists and maps them to JSON by name; RemoteRanges checks each number in
 * them.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "PetConfig": the pet shop: ad progress and diamond unlocks.
struct PetConfig {
    static constexpr const char* kKey = "PetConfig";

    // Ids, here and in the next list: a single one outside 0..255 makes RemoteRanges refuse the
    // record.
    std::vector<int> ListSkinProgress;
    std::vector<int> ListSkinUnlockWithDiamond;
    // Each amount is clamped to 0..1000000.
    std::vector<int> ListDiamondUnlock;
    // Each step count is clamped to 0..1000.
    std::vector<int> ListProgressUnlock;

    bool operator==(const PetConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = PetConfig;
        using engine::Field;
        return std::make_tuple(Field("ListSkinProgress", &R::ListSkinProgress),
                               Field("ListSkinUnlockWithDiamond", &R::ListSkinUnlockWithDiamond),
                               Field("ListDiamondUnlock", &R::ListDiamondUnlock),
                               Field("ListProgressUnlock", &R::ListProgressUnlock));
    }
};

}  // namespace Tollvar::FirebaseService

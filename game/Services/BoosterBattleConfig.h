/*
 * Carries a list of prices as a plain value, with its record name and the key-to-member mapping
 * for the JSON codec.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "BoosterBattleConfig": booster prices of the battle mode.
struct BoosterBattleConfig {
    static constexpr const char* kKey = "BoosterBattleConfig";

    // Empty until filled, so check the size before indexing.
    std::vector<int> BoosterItemPrice;

    bool operator==(const BoosterBattleConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = BoosterBattleConfig;
        using engine::Field;
        return std::make_tuple(Field("BoosterItemPrice", &R::BoosterItemPrice));
    }
};

}  // namespace Tollvar::FirebaseService

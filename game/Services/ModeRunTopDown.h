/*
 * Keeps two separate integer lists and their JSON names.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "ModeRunTopDown": rewards of the race night by place.
struct ModeRunTopDown {
    static constexpr const char* kKey = "ModeRunTopDown";

    std::vector<int> ListTypeReward;
    // Nothing ties its length to ListTypeReward: with three types and two values, index 2 is valid
    // only there, so check both sizes.
    std::vector<int> ListValueReward;

    bool operator==(const ModeRunTopDown&) const = default;

    static constexpr auto JsonFields() {
        using R = ModeRunTopDown;
        using engine::Field;
        return std::make_tuple(Field("ListTypeReward", &R::ListTypeReward),
                               Field("ListValueReward", &R::ListValueReward));
    }
};

}  // namespace Tollvar::FirebaseService

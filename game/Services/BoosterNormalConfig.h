#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "BoosterNormalConfig": the boosters taken before a night.
struct BoosterNormalConfig {
    static constexpr const char* kKey = "BoosterNormalConfig";

    int MoreTimeBooster = 0;

    bool operator==(const BoosterNormalConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = BoosterNormalConfig;
        using engine::Field;
        return std::make_tuple(Field("MoreTimeBooster", &R::MoreTimeBooster));
    }
};

}  // namespace Tollvar::FirebaseService

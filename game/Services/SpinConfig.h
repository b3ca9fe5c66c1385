/*
 * Holds the wheel's settings as plain data, which the JSON codec reads and writes through the
 * table of fields at the end. Members the JSON leaves out keep the values set here: empty lists
 * and zeros.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "SpinConfig": the lucky wheel: reset time and the slots' chances, kinds and values.
struct SpinConfig {
    static constexpr const char* kKey = "SpinConfig";

    int TimeResetSpin = 0;
    // Fractions are kept here, unlike in the other lists. Each list is read with its own length,
    // so code that pairs them by index has to check each size.
    std::vector<float> ListPercentageSpin;
    std::vector<int> ListTypeSpinReward;
    std::vector<int> ListTypeSpin;
    std::vector<int> ListValueSpin;
    int DefaultSpinReward = 0;
    int DefaultDiamondSpinReward = 0;
    int StarSpin = 0;
    int DiamondSpin = 0;

    bool operator==(const SpinConfig&) const = default;

    // The strings are the names used in the JSON, and a range row must name a member by the same
    // string to reach it.
    static constexpr auto JsonFields() {
        using R = SpinConfig;
        using engine::Field;
        return std::make_tuple(Field("TimeResetSpin", &R::TimeResetSpin),
                               Field("ListPercentageSpin", &R::ListPercentageSpin),
                               Field("ListTypeSpinReward", &R::ListTypeSpinReward),
                               Field("ListTypeSpin", &R::ListTypeSpin), Field("ListValueSpin", &R::ListValueSpin),
                               Field("DefaultSpinReward", &R::DefaultSpinReward),
                               Field("DefaultDiamondSpinReward", &R::DefaultDiamondSpinReward),
                               Field("StarSpin", &R::StarSpin), Field("DiamondSpin", &R::DiamondSpin));
    }
};

}  // namespace Tollvar::FirebaseService

/*
 * Holds two price lists and two switches as plain data, which the JSON codec reads and writes
 * through the table of fields at the end. A new record starts with empty lists and both switches
 * off, and those values remain for members the JSON leaves out.
 */
#pragma once
#include <tuple>
#include <vector>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// Remote record "SelectModeConfig2": the mode cards: unlock and pay-per-play prices in diamonds.
struct SelectModeConfig {
    // The string ends in a 2 that the type's name lacks; lookups by key use the string.
    static constexpr const char* kKey = "SelectModeConfig2";

    std::vector<int> DiamondUnlockNight;
    bool CheckVictoryUnlockMode = false;
    bool UseDiamondPlayMode = false;
    std::vector<int> DiamondPlayMode;

    bool operator==(const SelectModeConfig&) const = default;

    static constexpr auto JsonFields() {
        using R = SelectModeConfig;
        using engine::Field;
        return std::make_tuple(Field("DiamondUnlockNight", &R::DiamondUnlockNight),
                               Field("CheckVictoryUnlockMode", &R::CheckVictoryUnlockMode),
                               Field("UseDiamondPlayMode", &R::UseDiamondPlayMode),
                               Field("DiamondPlayMode", &R::DiamondPlayMode));
    }
};

}  // namespace Tollvar::FirebaseService

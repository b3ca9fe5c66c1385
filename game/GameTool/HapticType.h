/*
 * Numbers the haptic patterns and gives the engine's enum helpers a text name for each value.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The haptic patterns; the value is the pattern number the haptics service plays.
enum class HapticType {
    Selection = 0, Success = 1, Warning = 2, Failure = 3, LightImpact = 4, MediumImpact = 5, HeavyImpact = 6,
    // None is the last value and not zero, so a value-initialised HapticType means Selection.
    RigidImpact = 7, SoftImpact = 8, None = 9,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::HapticType> {
    using E = GameTool::HapticType;
    // Listed in value order, so the entry at index 4 is LightImpact, which is 4. A new pattern
    // needs an entry here as well as in the enum.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::Selection, "Selection"}, {E::Success, "Success"}, {E::Warning, "Warning"}, {E::Failure, "Failure"},
        {E::LightImpact, "LightImpact"}, {E::MediumImpact, "MediumImpact"}, {E::HeavyImpact, "HeavyImpact"},
        {E::RigidImpact, "RigidImpact"}, {E::SoftImpact, "SoftImpact"}, {E::None, "None"}};
};

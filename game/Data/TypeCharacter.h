#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// What a figure in a night is: a crew figure or one of the monster kinds.
enum class TypeCharacter {
    None = 0, Crewling = 1, WobboMonster = 2, TesslaMonster = 3, CrateyMonster = 4, QuilloBird = 5,
    KrondoBront = 6, KrondoBrontHand = 7, Sivvy = 8, SlowMurka = 9, Dorvo = 10, Tiggo = 11,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::TypeCharacter> {
    using E = GameTool::TypeCharacter;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Crewling, "Crewling"}, {E::WobboMonster, "WobboMonster"},
        {E::TesslaMonster, "TesslaMonster"}, {E::CrateyMonster, "CrateyMonster"}, {E::QuilloBird, "QuilloBird"},
        {E::KrondoBront, "KrondoBront"}, {E::KrondoBrontHand, "KrondoBrontHand"}, {E::Sivvy, "Sivvy"},
        {E::SlowMurka, "SlowMurka"}, {E::Dorvo, "Dorvo"}, {E::Tiggo, "Tiggo"}};
};

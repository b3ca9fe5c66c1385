#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The monster kinds; the key of the monster table and the killer kind of a defeat.
enum class BossType {
    None = 0, Wobbo = 1, Tessla = 2, Cratey = 3, QuilloBird = 4, KrondoBront = 5,
    KrondoBrontHand = 6, Sivvy = 7, SlowMurka = 8, Dorvo = 9, Tiggo = 10,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::BossType> {
    using E = GameTool::BossType;
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::Wobbo, "Wobbo"}, {E::Tessla, "Tessla"}, {E::Cratey, "Cratey"},
        {E::QuilloBird, "QuilloBird"}, {E::KrondoBront, "KrondoBront"}, {E::KrondoBrontHand, "KrondoBrontHand"},
        {E::Sivvy, "Sivvy"}, {E::SlowMurka, "SlowMurka"}, {E::Dorvo, "Dorvo"}, {E::Tiggo, "Tiggo"}};
};

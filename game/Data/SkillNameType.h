/*
 * Defines the boosters as numbered values and pairs each one with its text, so that table fields
 * such as a booster row's skillName can be matched by name.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The boosters a player can take into a night.
enum class SkillNameType { None = 0, BoostSpeed = 1, ShowMap = 2, MoreTime = 3, Shield = 4, Magnet = 5, DropStraw = 6 };

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::SkillNameType> {
    using E = GameTool::SkillNameType;
    // Nothing in the language ties this list to the enum, so a new booster has to be added to
    // both.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"},     {E::BoostSpeed, "BoostSpeed"}, {E::ShowMap, "ShowMap"},    {E::MoreTime, "MoreTime"},
        {E::Shield, "Shield"}, {E::Magnet, "Magnet"},         {E::DropStraw, "DropStraw"}};
};

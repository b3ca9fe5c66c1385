#pragma once

namespace GameTool {

// What the crew's skills add; only plusSpeedMove is read: the speed the speed boost adds, for
// the crew figures and for the monsters the player steers alike.
struct SkillsPlayer {
    float plusSpeedMove = 3;
    float plusBoxContainer = 0;
};

}  // namespace GameTool

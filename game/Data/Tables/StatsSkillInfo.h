#pragma once

namespace GameTool {

// One level's modifier of a skill.
struct StatsSkillInfo {
    float statsModifier = 0;
};

}  // namespace GameTool

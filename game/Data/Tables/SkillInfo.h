#pragma once
#include <string>
#include <vector>

#include "Data/Types/SkillNameType.h"
#include "Data/Tables/StatsSkillInfo.h"

namespace GameTool {

// A booster row: display name, row id (the key of the saved skill records), the booster, its icons,
// texts, highest level and per-level modifiers.
struct SkillInfo {
    std::string skillNameString;
    int id = 0;
    SkillNameType skillName = SkillNameType::None;
    std::string icon;     // sprite name
    std::string iconOff;  // sprite name
    std::string detail;
    std::string skillInfoText;
    int levelMax = 1;
    std::vector<StatsSkillInfo> stats;
};

}  // namespace GameTool

#pragma once
#include <string>

#include "Data/Types/MissionIngameName.h"

namespace GameTool {

// A mini-task row: its name, the task, the HUD icons before and after, and the HUD task line.
struct MissionIngameInfo {
    std::string name;
    MissionIngameName missionIngameName = MissionIngameName::None;
    std::string normalSprite;     // sprite name
    std::string completedSprite;  // sprite name
    std::string description;
};

}  // namespace GameTool

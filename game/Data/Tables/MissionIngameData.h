#pragma once
#include <vector>

#include "Data/Tables/MissionIngameInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The mini-tasks in MissionIngameName order: row i describes task i, row 0 is None.
class MissionIngameData {
public:
    static constexpr const char* kFile = "tables/missions.json";

    std::vector<MissionIngameInfo> missionIngameInfo;

    static MissionIngameData Load(ContentReport* report = nullptr);

    // The first row of that task, or null (logged).
    const MissionIngameInfo* GetMissionIngameInfo(MissionIngameName name) const;
    // Row `name` as the HUD indexes it; a value from outside the table is logged and answers row 0.
    const MissionIngameInfo& MissionAt(MissionIngameName name) const;
};

}  // namespace GameTool

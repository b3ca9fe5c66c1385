#pragma once
#include <vector>

#include "Data/Tables/SkillInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// One row per booster offered (every SkillNameType but None).
class SkillInfoData {
public:
    static constexpr const char* kFile = "tables/skills.json";

    std::vector<SkillInfo> listSkillInfo;

    // A row without a valid booster is logged and skipped; a level maximum below 1 becomes 1.
    static SkillInfoData Load(ContentReport* report = nullptr);

    const SkillInfo* GetSkillInfo(int id) const;
    const SkillInfo* GetSkillInfo(SkillNameType name) const;
};

}  // namespace GameTool

#pragma once
#include <vector>

#include "Data/Tables/BossResourceInfo.h"
#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// One row per monster kind that can defeat the player (every kind but None).
class BossResourceData {
public:
    static constexpr const char* kFile = "tables/monsters.json";

    std::vector<BossResourceInfo> listBossResource;

    // A row without a valid kind is logged and skipped.
    static BossResourceData Load(ContentReport* report = nullptr);

    // The first row of that kind, or null.
    const BossResourceInfo* GetBossResourceInfo(BossType bossType) const;
};

}  // namespace GameTool

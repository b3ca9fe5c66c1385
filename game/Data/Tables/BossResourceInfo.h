#pragma once
#include <string>

#include "Data/Types/BossType.h"

namespace GameTool {

// A monster row: the kind, its skeleton in play and the skeleton of its full-screen "fear" shot
// on the defeat popup.
struct BossResourceInfo {
    BossType bossType = BossType::None;
    std::string mainSkeletonDataAsset;  // skeleton name
    std::string fearSkeletonDataAsset;  // skeleton name
};

}  // namespace GameTool

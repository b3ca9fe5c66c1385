#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/rig/SkeletonData.h"

namespace engine {

// Builds a new skin from part skins of one skeleton data, in order: a later part overrides an
// earlier one per slot. A part the data lacks is skipped with a warning naming it and the data;
// its name is added to `missing` when given.
class SkinMixer {
public:
    static std::shared_ptr<Skin> Mix(const SkeletonData& data, const std::string& skinName,
                                     const std::vector<std::string>& parts, std::vector<std::string>* missing = nullptr);
};

}  // namespace engine

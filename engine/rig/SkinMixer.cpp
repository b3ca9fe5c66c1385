/*
 * Folds the named part skins into a fresh skin through Skin::AddSkin, so the data's own skins stay
 * unchanged, and a part list that is empty or wholly unknown gives an empty skin.
 */
#include "engine/rig/SkinMixer.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Skin> SkinMixer::Mix(const SkeletonData& data, const std::string& skinName,
                                     const std::vector<std::string>& parts, std::vector<std::string>* missing) {
    auto skin = std::make_shared<Skin>(skinName);
    for (const std::string& part : parts) {
        if (const Skin* found = data.FindSkin(part)) {
            skin->AddSkin(*found);
            continue;
        }
        Log::Warning("Skeleton " + data.name + " has no skin " + part + "; part skipped");
        if (missing) missing->push_back(part);
    }
    return skin;
}

}  // namespace engine

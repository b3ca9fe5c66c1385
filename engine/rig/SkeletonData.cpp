/*
 * Samples keyed curves and looks up a figure's bones, slots, skins and animations by name. The
 * finders scan from the front, so the first match wins, and report a miss as -1 or null. FindSkin
 * returns the raw pointer behind FindSkinShared, so it stays valid only while something still owns
 * that skin.
 */
#include "engine/rig/SkeletonData.h"

#include <algorithm>

namespace engine {

float KeyCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().first) return keys.front().second;
    if (time >= keys.back().first) return keys.back().second;
    // Both ends are handled above, so next is past the first key and before the end. For keys (0,
    // 0) and (0.4, 0.03), time 0.2 gives f = 0.5 and the value 0.015.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const std::pair<float, float>& k) { return t < k.first; });
    auto prev = next - 1;
    float span = next->first - prev->first;
    float f = span > 0 ? (time - prev->first) / span : 1.f;
    return prev->second + (next->second - prev->second) * f;
}

int SkeletonData::FindBone(const std::string& boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return int(i);
    return -1;
}

int SkeletonData::FindSlot(const std::string& slotName) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == slotName) return int(i);
    return -1;
}

const Skin* SkeletonData::FindSkin(const std::string& skinName) const { return FindSkinShared(skinName).get(); }

std::shared_ptr<const Skin> SkeletonData::FindSkinShared(const std::string& skinName) const {
    for (const auto& skin : skins)
        if (skin->Name() == skinName) return skin;
    return nullptr;
}

const RigAnimation* SkeletonData::FindAnimation(const std::string& animationName) const {
    for (const auto& animation : animations)
        if (animation.name == animationName) return &animation;
    return nullptr;
}

}  // namespace engine

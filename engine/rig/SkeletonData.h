#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/rig/Skin.h"

namespace engine {

// One bone of the setup pose: placement relative to its parent (world units, degrees).
struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for the root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A slot: a place on a bone where one attachment is drawn, in draw order.
struct SlotData {
    std::string name;
    int bone = 0;
    Color color = Color::White();
};

// Keyed values of one property, linear between keys, held flat before the first and after the last.
struct KeyCurve {
    std::vector<std::pair<float, float>> keys;  // (time, value), in time order
    float Evaluate(float time) const;
};

enum class BoneProperty { X, Y, Rotation, ScaleX, ScaleY };
enum class SlotProperty { Alpha, R, G, B };

// Bone keys are offsets from the setup pose (x, y, rotation) or factors of it (scales).
struct BoneTimeline {
    int bone = 0;
    BoneProperty property = BoneProperty::X;
    KeyCurve curve;
};

// Slot keys multiply the slot's colour channel (a flash, a fade).
struct SlotTimeline {
    int slot = 0;
    SlotProperty property = SlotProperty::Alpha;
    KeyCurve curve;
};

// A keyframe event: a name at a time of the animation, with optional values.
struct RigEvent {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct RigAnimation {
    std::string name;
    float duration = 0;
    bool loop = false;  // how the figure's authors meant it; callers choose when they play it
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<RigEvent> events;  // in time order
};

// The immutable description of a figure, loaded from content/skeletons/<name>.json and shared by
// every skeleton built from it.
class SkeletonData {
public:
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::shared_ptr<const Skin>> skins;
    std::vector<RigAnimation> animations;

    int FindBone(const std::string& boneName) const;
    int FindSlot(const std::string& slotName) const;
    const Skin* FindSkin(const std::string& skinName) const;
    std::shared_ptr<const Skin> FindSkinShared(const std::string& skinName) const;
    const RigAnimation* FindAnimation(const std::string& animationName) const;
    // The skin named "default", which fills the slots that the current skin leaves empty.
    const Skin* DefaultSkin() const { return FindSkin("default"); }
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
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

// The animated properties, by the names the skeleton files give them.
#define NC_BONE_PROPERTY_LIST(P) P(X, "x") P(Y, "y") P(Rotation, "rotation") P(ScaleX, "scaleX") P(ScaleY, "scaleY")
#define NC_SLOT_PROPERTY_LIST(P) P(Alpha, "alpha") P(R, "r") P(G, "g") P(B, "b")
NC_ENUM_CLASS_NAMED(BoneProperty, NC_BONE_PROPERTY_LIST);
NC_ENUM_CLASS_NAMED(SlotProperty, NC_SLOT_PROPERTY_LIST);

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

NC_ENUM_NAMED_NAMES(engine::BoneProperty, NC_BONE_PROPERTY_LIST);
NC_ENUM_NAMED_NAMES(engine::SlotProperty, NC_SLOT_PROPERTY_LIST);

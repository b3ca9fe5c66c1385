#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

// The pose of one bone relative to its parent.
struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// A bone's placement in skeleton space as an affine map: (x', y') = (a x + b y + tx, c x + d y + ty).
struct BoneWorld {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
};

// One figure built from skeleton data: the bones' current pose, the slots' colours, the skin it
// wears, a colour over everything and a scale (a negative X faces the figure left).
class Skeleton {
public:
    explicit Skeleton(SkeletonDataPtr data);

    const SkeletonData& Data() const { return *data_; }
    const SkeletonDataPtr& DataPtr() const { return data_; }

    // The worn skin; null wears only the default skin.
    const std::shared_ptr<const Skin>& GetSkin() const { return skin_; }
    void SetSkin(std::shared_ptr<const Skin> skin) { skin_ = std::move(skin); }
    // By name; false (nothing changes) when the data lacks it.
    bool SetSkin(const std::string& skinName);

    // What a slot shows: the worn skin's attachment, else the default skin's, else none.
    const RigAttachment* AttachmentOf(int slot) const;

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    // The slot's colour set by the game (the setup colour until changed).
    Color SlotColor(int slot) const { return slotColors_[slot]; }
    void SetSlotColor(int slot, Color c) { slotColors_[slot] = c; }
    // The colour factor the animations give the slot this frame.
    Color SlotAnimationTint(int slot) const { return slotTints_[slot]; }
    void SetSlotAnimationTint(int slot, Color c) { slotTints_[slot] = c; }

    float ScaleX() const { return scaleX_; }
    float ScaleY() const { return scaleY_; }
    void SetScaleX(float v) { scaleX_ = v; }
    void SetScaleY(float v) { scaleY_ = v; }

    std::vector<BonePose>& Bones() { return bones_; }
    const std::vector<BonePose>& Bones() const { return bones_; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Slot colours and animation tints back to the setup values.
    void SetSlotsToSetupPose();

    // Recomputes every bone's skeleton-space placement from the poses.
    void UpdateWorldTransform();
    const BoneWorld& World(int bone) const { return world_[bone]; }

private:
    SkeletonDataPtr data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<BonePose> bones_;
    std::vector<BoneWorld> world_;
    std::vector<Color> slotColors_;
    std::vector<Color> slotTints_;
    Color color_ = Color::White();
    float scaleX_ = 1, scaleY_ = 1;
};

}  // namespace engine

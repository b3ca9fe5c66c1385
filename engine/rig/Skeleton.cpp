/*
 * Holds one figure's pose, colours and skin over shared, read-only skeleton data. Bones and slots
 * are addressed by their index in that data, so the vectors are sized once in the constructor.
 * Changing a pose leaves the world placements stale until UpdateWorldTransform runs.
 */
#include "engine/rig/Skeleton.h"

#include <cmath>

namespace engine {

// The data must not be null, as it is read at once.
Skeleton::Skeleton(SkeletonDataPtr data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    world_.resize(data_->bones.size());
    slotColors_.resize(data_->slots.size());
    slotTints_.resize(data_->slots.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(const std::string& skinName) {
    auto skin = data_->FindSkinShared(skinName);
    if (!skin) return false;
    skin_ = std::move(skin);
    return true;
}

const RigAttachment* Skeleton::AttachmentOf(int slot) const {
    // A worn skin need not cover every slot; gaps are filled from the default skin.
    if (skin_)
        if (const RigAttachment* a = skin_->Find(slot)) return a;
    const Skin* fallback = data_->DefaultSkin();
    return fallback ? fallback->Find(slot) : nullptr;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_->bones[i];
        bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slotColors_.size(); ++i) {
        slotColors_[i] = data_->slots[i].color;
        slotTints_[i] = Color::White();
    }
}

void Skeleton::UpdateWorldTransform() {
    constexpr float kDegrees = 3.14159265358979f / 180.f;
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BonePose& p = bones_[i];
        float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
        BoneWorld local{cs * p.scaleX, -sn * p.scaleY, sn * p.scaleX, cs * p.scaleY, p.x, p.y};
        int parent = data_->bones[i].parent;
        if (parent < 0) {
            world_[i] = local;
            continue;
        }
        // The parent's placement must already be computed in this pass, so parents have to precede
        // their children in the data. With a parent at (10, 0) turned 90 degrees, a child at x = 5
        // lands at (10, 5).
        const BoneWorld& w = world_[parent];
        world_[i] = {w.a * local.a + w.b * local.c, w.a * local.b + w.b * local.d,
                     w.c * local.a + w.d * local.c, w.c * local.b + w.d * local.d,
                     w.a * local.tx + w.b * local.ty + w.tx, w.c * local.tx + w.d * local.ty + w.ty};
    }
}

}  // namespace engine

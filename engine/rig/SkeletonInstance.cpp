/*
 * Owns a skeleton and its animation state, creating and dropping the two together. Tick counts
 * frames until Initialize runs, then on later calls updates the state. Refresh applies the state
 * to the skeleton and only then updates the world transforms, so that they follow the new pose.
 */
#include "engine/rig/SkeletonInstance.h"

#include "engine/rig/SkeletonDataLoader.h"

namespace engine {

void SkeletonInstance::SetDataAsset(const std::string& name) { SetDataAsset(SkeletonDataLoader::Load(name)); }

// An existing skeleton keeps its old data until it is rebuilt, for example by Initialize(true).
void SkeletonInstance::SetDataAsset(SkeletonDataPtr data) { data_ = std::move(data); }

void SkeletonInstance::SetInitDelayFrames(int frames) { initDelay_ = frames < 0 ? 0 : frames; }

void SkeletonInstance::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    if (!data_) {
        Clear();
        return;
    }
    skeleton_ = std::make_unique<Skeleton>(data_);
    if (!initialSkin_.empty()) skeleton_->SetSkin(initialSkin_);
    state_ = std::make_unique<AnimationState>(data_);
    Refresh();
}

void SkeletonInstance::Clear() {
    skeleton_.reset();
    state_.reset();
    framesWaited_ = 0;
}

void SkeletonInstance::Tick(float deltaTime) {
    if (!skeleton_) {
        // With a delay of 2, the second Tick with data builds the skeleton; ticks without data do
        // not count.
        if (data_ && ++framesWaited_ >= initDelay_) Initialize(false);
        return;
    }
    state_->Update(deltaTime * timeScale_);
    // A callback may have cleared the skeleton.
    if (skeleton_) Refresh();
}

void SkeletonInstance::Refresh() {
    if (!skeleton_) return;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

}  // namespace engine

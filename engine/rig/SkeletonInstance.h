#pragma once
#include <memory>
#include <string>

#include "engine/rig/AnimationState.h"
#include "engine/rig/Skeleton.h"
#include "engine/rig/SkeletonData.h"

namespace engine {

// What the world and UI skeleton components share: the data asset, the runtime skeleton and
// its animation state (both empty until initialised), a time scale and the start-up delay. A
// component initialises itself `InitDelayFrames()` frames after it is made (counted while it
// is active and enabled), as the runtime does on a phone; Initialize does it at once.
class SkeletonInstance {
public:
    // By name (content/skeletons/<name>.json); a name that cannot be loaded leaves no data.
    void SetDataAsset(const std::string& name);
    void SetDataAsset(SkeletonDataPtr data);
    const SkeletonDataPtr& DataAsset() const { return data_; }
    // The skin worn from initialisation ("" or an unknown name: the default skin alone).
    const std::string& InitialSkinName() const { return initialSkin_; }
    void SetInitialSkinName(std::string name) { initialSkin_ = std::move(name); }
    int InitDelayFrames() const { return initDelay_; }
    void SetInitDelayFrames(int frames);

    bool IsValid() const { return skeleton_ != nullptr; }
    Skeleton* GetSkeleton() const { return skeleton_.get(); }
    AnimationState* GetState() const { return state_.get(); }

    // Builds the skeleton and its state from the data now. Without overwrite an existing
    // skeleton is kept. Nothing is built without data.
    void Initialize(bool overwrite);
    // Drops the skeleton and its state; the start-up delay runs again.
    void Clear();

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale; }

    // One frame: counts the start-up delay down, or advances the state and poses the skeleton.
    void Tick(float deltaTime);
    // Poses the skeleton from the state without advancing time (a new skin shows at once).
    void Refresh();

private:
    SkeletonDataPtr data_;
    std::string initialSkin_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    float timeScale_ = 1;
    int initDelay_ = 2;
    int framesWaited_ = 0;
};

}  // namespace engine

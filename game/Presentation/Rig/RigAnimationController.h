#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/rig/SkeletonAnimation.h"

namespace GameTool {

// The per-figure front door to a world skeleton: animation operations act at once and the name
// of the animation last set is remembered, so that asking for the running animation again every
// frame does not restart it. Skin changes go through MixSkinManager (deferred).
class RigAnimationController : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using EventHandler = engine::AnimationState::EventHandler;

    engine::Ref<engine::SkeletonAnimation> rigSkeleton;

    // The renderer of the skeleton's object, read at creation and by ChangeRigSkeleton.
    const engine::Ref<engine::SkeletonAnimation>& meshSkeleton() const { return meshSkeleton_; }
    const std::string& currentAnimationState() const { return currentAnimationState_; }

    // Nothing at all when `name` is the remembered one; otherwise plays it on track 0 when the
    // data has it and remembers the name either way.
    void SetAnimation(const std::string& name, bool loop, float timeScale, Callback callBack = nullptr);
    // The same without the test: always restarts.
    void SetAnimationLoopSame(const std::string& name, bool loop, float timeScale, Callback callBack = nullptr);
    // Loops it; the callback runs at the completion reaching `count` and every later one.
    void SetAnimationWithLoopCount(const std::string& name, int count, float timeScale, Callback callBack = nullptr);
    void AddAnimation(const std::string& animation, bool loop, int trackIndex, float timeScale,
                      Callback callBack = nullptr);
    void ResetAnimationState() { currentAnimationState_.clear(); }
    bool HasAnimation(const std::string& name) const;
    float GetTimeDurationAnimation(const std::string& name) const;
    void SetTimeScaleMain(float value);
    void SetTimeScaleCurrentAnim(float value);
    void SetScaleCurrentAnim(int trackIndex, float timeScale);
    // Forgets the name, clears every track and resets the pose.
    void ClearTrack();
    void ClearTrack(int id);
    void ClearTrackAdd();
    void SetOpacity(float value);
    // A fade of this component (stops with its object): see MixSkinManager::SetFadeOpacity.
    void SetFadeOpacity(float value, float speed, Callback callBack = nullptr);
    void ActiveSkeleton(bool value);
    void SetScaleSkeleton(engine::Vector2 scale);
    void SetScaleSkeletonX(float value);
    void SetScaleSkeletonY(float value);
    engine::Vector2 GetScaleSkeleton() const;
    // Applied once the renderer exists; only the last value asked for counts.
    void SetOrderLayer(int value);
    void SetSortingLayer(const std::string& value);
    void SetMask(engine::SpriteMaskInteraction maskInteraction);
    void SetColorSkeletonSlot(const std::vector<std::string>& nameSlots, engine::Color color);
    bool IsSameSkeletonDataAsset(const engine::SkeletonDataPtr& skeletonDataAsset) const;
    // Subscribes the keyframe handler for `owner` (ending with it), at most once per owner and key.
    void SetAnimationStateEvent(const engine::Ref<engine::Object>& owner, EventHandler handleAnimationStateEvent,
                                const std::string& key = "HandleAnimationStateEvent");
    // Deferred through MixSkinManager.
    void SetSkin(const std::vector<std::string>& skinName);
    void ChangeSkeletonDataAsset(const std::string& dataAsset, const std::vector<std::string>& skinName);
    void ChangeRigSkeleton(const engine::Ref<engine::SkeletonAnimation>& skeleton);
    void ApplyRagdoll() {}
    void ForceForRagdoll(engine::Vector2) {}

protected:
    void Awake() override;

private:
    engine::Skeleton* Skeleton() const;
    engine::AnimationState* State() const;
    void PlayRemembered(const std::string& name, bool loop, float timeScale, Callback callBack);
    engine::Routine Fade(float value, float speed, Callback callBack);
    engine::Routine WaitForRenderer(std::function<void(engine::SkeletonAnimation&)> apply);

    engine::Ref<engine::SkeletonAnimation> meshSkeleton_;
    std::string currentAnimationState_;
};

}  // namespace GameTool

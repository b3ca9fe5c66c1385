#pragma once
#include <functional>
#include <string>
#include <vector>

#include "GameTool/SingletonComponent.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"

namespace GameTool {

// Deferred skeleton operations. A skeleton only exists once its component has initialised,
// which may be frames after the code that dresses or animates it runs; every mutating
// operation here is recorded and performed as soon as its target's skeleton exists (at once
// when it already does), operations ready in the same frame in request order. Each takes a
// world skeleton (engine::SkeletonAnimation) or a UI skeleton (engine::SkeletonGraphic).
// A pending operation or fade holds its target weakly and drops itself once the target is
// destroyed. Lives under the persistent root; scene loads drop what is pending (StopAllPending).
class MixSkinManager : public SingletonComponent<MixSkinManager> {
public:
    using Callback = std::function<void()>;
    using EventHandler = engine::AnimationState::EventHandler;

    // The mixed skin: a new skin named after the first part, the parts in order (a later part
    // wins per slot), worn with the slots in their setup pose and shown this frame. A part the
    // data lacks, or no part, fails the build (logged); the worn skin stays.
    template <class T>
    void SetSkinSkeleton(const engine::Ref<T>& skeleton, std::vector<std::string> nameSkins);
    // Swaps the data asset (tracks cleared, re-initialised), then dresses it in `skinName`.
    template <class T>
    void SetSkeletonDataAsset(const engine::Ref<T>& skeleton, std::string asset, std::vector<std::string> skinName);
    // Track 0, when the data has the animation; the callback runs at every completion.
    template <class T>
    void SetAnimation(const engine::Ref<T>& skeleton, std::string name, bool loop, float timeScale,
                      Callback callBack = nullptr);
    // Loops the animation; the callback runs at the completion that reaches `loopCount` and every later one.
    template <class T>
    void SetAnimationLoopCount(const engine::Ref<T>& skeleton, std::string name, int loopCount, float timeScale,
                               Callback callBack = nullptr);
    template <class T>
    void AddAnimation(const engine::Ref<T>& skeleton, std::string animation, bool loop, int trackIndex,
                      float timeScale, Callback callBack = nullptr);
    // Subscribes the keyframe-event handler. It is held for `owner` (ending with it) and added at
    // most once per skeleton, owner and key.
    template <class T>
    void SetAnimationStateEvent(const engine::Ref<T>& skeleton, const engine::Ref<engine::Object>& owner,
                                EventHandler handleAnimationStateEvent,
                                std::string key = "HandleAnimationStateEvent");
    // World: tracks cleared and the setup pose; UI: tracks cleared only.
    template <class T>
    void ClearAllTrack(const engine::Ref<T>& skeleton);
    template <class T>
    void ClearTrack(const engine::Ref<T>& skeleton, int id);
    // Every track above 0, from the highest down.
    template <class T>
    void ClearTrackAdd(const engine::Ref<T>& skeleton);
    template <class T>
    void SetTimeScaleMain(const engine::Ref<T>& skeleton, float value);
    template <class T>
    void SetTimeScaleCurrentAnim(const engine::Ref<T>& skeleton, float value);
    // The renderer's sorting order and layer, when the object has a world renderer.
    template <class T>
    void SetOrderLayer(const engine::Ref<T>& skeleton, int value);
    template <class T>
    void SetSortingLayer(const engine::Ref<T>& skeleton, std::string value);
    template <class T>
    void SetOpacity(const engine::Ref<T>& skeleton, float value);
    // Moves the skeleton's alpha toward `value` each frame by the factor speed x scaled frame time;
    // within 0.05 it lands exactly and calls back. A fade toward the alpha it has ends silently.
    template <class T>
    void SetFadeOpacity(const engine::Ref<T>& skeleton, float value, float speed, Callback callBack = nullptr);
    template <class T>
    void SetScaleSkeleton(const engine::Ref<T>& skeleton, engine::Vector2 scale);
    template <class T>
    void SetScaleSkeletonX(const engine::Ref<T>& skeleton, float scale);
    template <class T>
    void SetScaleSkeletonY(const engine::Ref<T>& skeleton, float scale);
    void SetMask(const engine::Ref<engine::SkeletonAnimation>& skeleton, engine::SpriteMaskInteraction maskInteraction);
    void SetMask(const engine::Ref<engine::SkeletonGraphic>& skeleton, bool value);
    // Colours every named slot the skeleton has; absent names are skipped.
    template <class T>
    void SetColorSkeletonSlot(const engine::Ref<T>& skeleton, std::vector<std::string> nameSlots, engine::Color color);

    // Queries, at once.
    template <class T>
    static bool HasAnimation(const engine::Ref<T>& skeleton, const std::string& name);
    template <class T>
    static bool IsCurrentAnimation(const engine::Ref<T>& skeleton, const std::string& name);
    template <class T>
    static float GetDurationOfAnimation(const engine::Ref<T>& skeleton, const std::string& name);
    template <class T>
    static bool IsSameSkeletonDataAsset(const engine::Ref<T>& skeleton, const engine::SkeletonDataPtr& dataAsset);

    // Drops every pending operation and stops every fade.
    void StopAllPending();
    // Operations and fades still waiting or running.
    int PendingCount() const { return RunningRoutineCount(); }

private:
    // Runs `op` once `ready` holds (now, or in a later frame); ends early once `gone` holds.
    void Defer(std::function<bool()> ready, std::function<bool()> gone, std::function<void()> op);
    engine::Routine WaitAndRun(std::function<bool()> ready, std::function<bool()> gone, std::function<void()> op);
    engine::Routine FadeOpacity(std::function<bool()> ready, std::function<engine::Skeleton*()> skeleton, float value,
                                float speed, Callback callBack);
    template <class T>
    void Deferred(const engine::Ref<T>& skeleton, std::function<void(T&)> op);
};

}  // namespace GameTool

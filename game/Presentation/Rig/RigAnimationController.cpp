/*
 * Plays animations on one world skeleton and adjusts its tracks, colour, scale and draw order.
 * Most calls reach the skeleton directly and quietly do nothing while it is absent. Sorting
 * changes and fades run as routines over several frames, and skin or data changes are handed to
 * MixSkinManager. The remembered animation name is shared state: playing writes it, SetAnimation
 * tests it, and only clearing it lets the same name play again through that method.
 */
#include "Presentation/Rig/RigAnimationController.h"

#include <cmath>

#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/time/Time.h"

namespace GameTool {

void RigAnimationController::Awake() { ChangeRigSkeleton(rigSkeleton); }

// Sets both references together, since meshSkeleton_ is looked up from the new skeleton's object.
// A null skeleton empties both. Assigning rigSkeleton directly leaves meshSkeleton_ as it was.
void RigAnimationController::ChangeRigSkeleton(const engine::Ref<engine::SkeletonAnimation>& skeleton) {
    rigSkeleton = skeleton;
    meshSkeleton_ = skeleton != nullptr ? skeleton->GetGameObject()->GetComponent<engine::SkeletonAnimation>()
                                        : engine::Ref<engine::SkeletonAnimation>();
}

// Null without a rig or before the component has a skeleton, so callers test the result on each
// use instead of keeping the pointer.
engine::Skeleton* RigAnimationController::Skeleton() const {
    return rigSkeleton != nullptr ? rigSkeleton->GetSkeleton() : nullptr;
}

engine::AnimationState* RigAnimationController::State() const {
    return rigSkeleton != nullptr ? rigSkeleton->GetState() : nullptr;
}

// The name is stored even when there is no rig and nothing plays. A later SetAnimation with that
// name then returns early until ResetAnimationState or ClearTrack() forgets it.
void RigAnimationController::PlayRemembered(const std::string& name, bool loop, float timeScale, Callback callBack) {
    if (rigSkeleton != nullptr) RigController::Play(rigSkeleton->Instance(), 0, name, loop, timeScale, std::move(callBack));
    currentAnimationState_ = name;
}

void RigAnimationController::SetAnimation(const std::string& name, bool loop, float timeScale, Callback callBack) {
    // A repeated name also drops the new loop flag, time scale and callback; the ones given first
    // stay in force.
    if (name == currentAnimationState_) return;
    PlayRemembered(name, loop, timeScale, std::move(callBack));
}

void RigAnimationController::SetAnimationLoopSame(const std::string& name, bool loop, float timeScale,
                                                  Callback callBack) {
    PlayRemembered(name, loop, timeScale, std::move(callBack));
}

void RigAnimationController::SetAnimationWithLoopCount(const std::string& name, int count, float timeScale,
                                                       Callback callBack) {
    // The counter is on the heap because std::function may be copied, and all copies must share
    // one count. With count 3, completions 1 and 2 are silent, while 3, 4 and later ones call
    // back. A count of 0 or 1 calls back from the first.
    auto completed = std::make_shared<int>(0);
    Callback counted = [completed, count, callBack] {
        if (++*completed >= count && callBack) callBack();
    };
    PlayRemembered(name, true, timeScale, counted);
}

void RigAnimationController::AddAnimation(const std::string& animation, bool loop, int trackIndex, float timeScale,
                                          Callback callBack) {
    if (rigSkeleton != nullptr) RigController::AddAnimation(*rigSkeleton, animation, loop, trackIndex, timeScale, callBack, 0);
}

bool RigAnimationController::HasAnimation(const std::string& name) const {
    return rigSkeleton != nullptr && rigSkeleton->Instance().DataAsset() &&
           rigSkeleton->Instance().DataAsset()->FindAnimation(name) != nullptr;
}

float RigAnimationController::GetTimeDurationAnimation(const std::string& name) const {
    return rigSkeleton != nullptr ? RigController::GetDurationOfAnimation(rigSkeleton->Instance(), name) : 0.f;
}

void RigAnimationController::SetTimeScaleMain(float value) {
    if (rigSkeleton != nullptr) rigSkeleton->SetTimeScale(value);
}

void RigAnimationController::SetTimeScaleCurrentAnim(float value) { SetScaleCurrentAnim(0, value); }

// Changes only the entry now on the track, whereas SetTimeScaleMain sets the component's own
// scale. An empty track is left alone.
void RigAnimationController::SetScaleCurrentAnim(int trackIndex, float timeScale) {
    if (auto* state = State())
        if (auto entry = state->GetCurrent(trackIndex)) entry->SetTimeScale(timeScale);
}

void RigAnimationController::ClearTrack() {
    currentAnimationState_.clear();
    if (rigSkeleton != nullptr) RigController::ClearAllTrack(*rigSkeleton);
}

// Resets the pose of the whole skeleton, not just what this track moved. Unlike the overload
// without an id, it keeps the remembered name, so clearing track 0 here does not let SetAnimation
// replay that name.
void RigAnimationController::ClearTrack(int id) {
    if (auto* state = State()) state->ClearTrack(id);
    if (auto* s = Skeleton()) {
        s->SetToSetupPose();
        s->UpdateWorldTransform();
    }
}

void RigAnimationController::ClearTrackAdd() {
    auto* state = State();
    if (!state) return;
    // With three tracks this clears 2, then 1, and leaves the main animation on track 0.
    for (int id = state->TrackCount() - 1; id >= 1; --id) ClearTrack(id);
}

void RigAnimationController::SetOpacity(float value) {
    if (auto* s = Skeleton()) s->SetColor(s->GetColor().WithAlpha(value));
}

void RigAnimationController::SetFadeOpacity(float value, float speed, Callback callBack) {
    StartRoutine("FadeOpacity", Fade(value, speed, std::move(callBack)));
}

engine::Routine RigAnimationController::Fade(float value, float speed, Callback callBack) {
    // The skeleton is fetched again after every frame because it may vanish between them; the fade
    // then ends without its callback.
    while (engine::Skeleton* s = Skeleton()) {
        engine::Color c = s->GetColor();
        if (c.a == value) co_return;
        // Each step covers a share of the remaining distance, clamped so a long frame cannot
        // overshoot. From 1 to 0 at speed 5 with 0.02 s frames the share is 0.1, giving 0.9, then
        // 0.81. Steps shrink endlessly, hence the snap within 0.05.
        c.a += (value - c.a) * engine::Mathf::Clamp01(speed * engine::Time::DeltaTime());
        bool arrived = std::fabs(c.a - value) <= 0.05f;
        if (arrived) c.a = value;
        s->SetColor(c);
        if (arrived && callBack) callBack();
        co_await engine::NextFrame();
    }
}

// Acts through meshSkeleton_, so it has no effect until ChangeRigSkeleton has found the renderer.
void RigAnimationController::ActiveSkeleton(bool value) {
    if (meshSkeleton_ != nullptr) meshSkeleton_->SetRendererEnabled(value);
}

void RigAnimationController::SetScaleSkeleton(engine::Vector2 scale) {
    if (auto* s = Skeleton()) {
        s->SetScaleX(scale.x);
        s->SetScaleY(scale.y);
    }
}

void RigAnimationController::SetScaleSkeletonX(float value) {
    if (auto* s = Skeleton()) s->SetScaleX(value);
}

void RigAnimationController::SetScaleSkeletonY(float value) {
    if (auto* s = Skeleton()) s->SetScaleY(value);
}

engine::Vector2 RigAnimationController::GetScaleSkeleton() const {
    auto* s = Skeleton();
    return s ? engine::Vector2{s->ScaleX(), s->ScaleY()} : engine::Vector2{1, 1};
}

// Repeats the lookup once a frame, which also picks up a rigSkeleton assigned after Awake. While
// none is assigned it keeps waiting.
engine::Routine RigAnimationController::WaitForRenderer(std::function<void(engine::SkeletonAnimation&)> apply) {
    while (meshSkeleton_ == nullptr) {
        if (rigSkeleton != nullptr) ChangeRigSkeleton(rigSkeleton);
        if (meshSkeleton_ != nullptr) break;
        co_await engine::NextFrame();
    }
    apply(*meshSkeleton_);
}

void RigAnimationController::SetOrderLayer(int value) {
    // Order and layer use different routine names, so a new request replaces only a waiting one of
    // its own kind.
    RestartRoutine("WaitSetOrderLayer", WaitForRenderer([value](engine::SkeletonAnimation& r) { r.SetSortingOrder(value); }));
}

void RigAnimationController::SetSortingLayer(const std::string& value) {
    RestartRoutine("WaitSetSortingLayer",
                   WaitForRenderer([value](engine::SkeletonAnimation& r) { r.SetSortingLayerName(value); }));
}

void RigAnimationController::SetMask(engine::SpriteMaskInteraction maskInteraction) {
    if (rigSkeleton != nullptr) rigSkeleton->SetMaskInteraction(maskInteraction);
}

void RigAnimationController::SetColorSkeletonSlot(const std::vector<std::string>& nameSlots, engine::Color color) {
    auto* s = Skeleton();
    if (!s) return;
    for (const std::string& name : nameSlots) {
        int slot = s->Data().FindSlot(name);
        if (slot >= 0) s->SetSlotColor(slot, color);
    }
}

bool RigAnimationController::IsSameSkeletonDataAsset(const engine::SkeletonDataPtr& skeletonDataAsset) const {
    return rigSkeleton != nullptr && rigSkeleton->Instance().DataAsset() == skeletonDataAsset;
}

void RigAnimationController::SetAnimationStateEvent(const engine::Ref<engine::Object>& owner,
                                                    EventHandler handleAnimationStateEvent, const std::string& key) {
    // The return matters: the handler has been moved away here and must not reach the deferred
    // path below.
    if (auto* state = State()) {
        state->AddEventHandler(std::move(handleAnimationStateEvent), owner, key);
        return;
    }
    // The skeleton has not initialised yet: subscribe as soon as it has.
    if (rigSkeleton != nullptr && MixSkinManager::IsInstanceValid())
        MixSkinManager::Instance()->SetAnimationStateEvent(rigSkeleton, owner, std::move(handleAnimationStateEvent), key);
    else
        engine::Log::Warning(Name() + ": keyframe events asked of a skeleton that does not exist yet");
}

void RigAnimationController::SetSkin(const std::vector<std::string>& skinName) {
    if (auto manager = MixSkinManager::Instance()) manager->SetSkinSkeleton(rigSkeleton, skinName);
}

// The remembered name is untouched, so call ResetAnimationState before asking SetAnimation for the
// same name on the new data.
void RigAnimationController::ChangeSkeletonDataAsset(const std::string& dataAsset,
                                                     const std::vector<std::string>& skinName) {
    if (auto manager = MixSkinManager::Instance()) manager->SetSkeletonDataAsset(rigSkeleton, dataAsset, skinName);
}

}  // namespace GameTool

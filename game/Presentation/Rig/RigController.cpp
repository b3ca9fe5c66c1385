/*
 * Carries out skin, data and animation requests on a skeleton at once, for both the world and the
 * UI component. The paired overloads mostly unwrap their component to its SkeletonInstance and
 * pass it to one shared routine: BuildMixedSkin for skins, Play for immediate animations and Queue
 * for queued ones. No state is kept here; what changes is the skeleton, its animation state and
 * its tracks. A skeleton without a state is left alone by the track calls, while skin building
 * logs an error.
 */
#include "Presentation/Rig/RigController.h"

#include "engine/core/Log.h"
#include "engine/rig/SkinMixer.h"

namespace GameTool {
namespace {
// Unlike Play, this does not look the name up first; it relies on AddAnimation giving back no
// entry when nothing was queued.
void Queue(engine::SkeletonInstance& skeleton, const std::string& name, bool loop, int track, float timeScale,
           RigController::Callback callBack, float delay) {
    engine::AnimationState* state = skeleton.GetState();
    if (!state) return;
    auto entry = state->AddAnimation(track, name, loop, delay);
    if (!entry) return;
    entry->SetTimeScale(timeScale);
    // The handler is added only for a set callback, because calling an empty std::function throws.
    // The lambda holds its own copy, which stays valid after this call returns.
    if (callBack) entry->AddCompleteHandler([callBack](engine::TrackEntry&) { callBack(); });
}
}  // namespace

bool RigController::BuildMixedSkin(engine::SkeletonInstance& skeleton, const std::string& skinName,
                                   const std::vector<std::string>& parts, bool refresh) {
    engine::Skeleton* s = skeleton.GetSkeleton();
    if (!s) {
        engine::Log::Error("Mixed skin " + skinName + " asked of a skeleton that is not initialised");
        return false;
    }
    if (parts.empty()) {
        engine::Log::Error("Mixed skin of " + s->Data().name + " asked with no part");
        return false;
    }
    // Every part is checked before the skin is touched, so a bad name late in the list can't leave
    // a half-built skin on the figure.
    for (const std::string& part : parts)
        if (!s->Data().FindSkin(part)) {
            engine::Log::Error("Mixed skin of " + s->Data().name + " failed: no skin " + part);
            return false;
        }
    s->SetSkin(engine::SkinMixer::Mix(s->Data(), skinName, parts));
    // The slots are reset after the new skin is on, so that the reset works with the new skin's
    // attachments rather than the old ones.
    s->SetSlotsToSetupPose();
    if (refresh) skeleton.Refresh();
    return true;
}

engine::TrackEntryPtr RigController::Play(engine::SkeletonInstance& skeleton, int trackIndex, const std::string& name,
                                          bool loop, float timeScale, Callback callBack) {
    // Returning here leaves the track as it was: an unknown name does not stop what is playing. It
    // also proves GetState() non-null for the next line.
    if (!HasAnimation(skeleton, name)) return nullptr;
    auto entry = skeleton.GetState()->SetAnimation(trackIndex, name, loop);
    if (!entry) return nullptr;
    entry->SetTimeScale(timeScale);
    if (callBack) entry->AddCompleteHandler([callBack](engine::TrackEntry&) { callBack(); });
    return entry;
}

bool RigController::HasAnimation(const engine::SkeletonInstance& skeleton, const std::string& name) {
    // The order of the tests matters, since the data asset must exist before it is searched. A
    // skeleton with data but no animation state counts as not having the animation, because it
    // couldn't play it.
    return skeleton.DataAsset() && skeleton.GetState() && skeleton.DataAsset()->FindAnimation(name) != nullptr;
}

void RigController::MixSkin(engine::SkeletonAnimation& skeleton, const std::vector<std::string>& pathSkin) {
    // No refresh is asked for, and the result is dropped, so a caller sees a failed mix only in
    // the log.
    BuildMixedSkin(skeleton.Instance(), "mix", pathSkin, false);
}

void RigController::MixSkin(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& pathSkin) {
    BuildMixedSkin(skeleton.Instance(), "mix", pathSkin, false);
}

void RigController::SetSkeletonDataAsset(engine::SkeletonAnimation& skeleton, const std::string& dataAsset,
                                         const std::string& skinName) {
    // The tracks are emptied while the old data is still set, so no entry for an old animation is
    // left when the data changes.
    if (auto* state = skeleton.GetState()) state->ClearTracks();
    skeleton.Instance().SetDataAsset(dataAsset);
    skeleton.Instance().SetInitialSkinName(skinName);
    skeleton.Instance().Initialize(true);
}

void RigController::SetSkeletonDataAsset(engine::SkeletonGraphic& skeleton, const std::string& dataAsset,
                                         const std::string& skinName) {
    skeleton.Instance().SetInitialSkinName(skinName);
    skeleton.Instance().SetDataAsset(dataAsset);
    // Initialisation comes after both setters, so that it finds the new data and the new skin name
    // together.
    skeleton.Instance().Initialize(true);
    skeleton.SetMaterialDirty();
}

void RigController::PlayAnim(engine::SkeletonAnimation& skeleton, int trackIndex, const std::string& name, bool isLoop,
                             float timeScale, Callback callBack) {
    Play(skeleton.Instance(), trackIndex, name, isLoop, timeScale, std::move(callBack));
}

void RigController::PlayAnim(engine::SkeletonGraphic& skeleton, int trackIndex, const std::string& name, bool isLoop,
                             float timeScale, Callback callBack) {
    Play(skeleton.Instance(), trackIndex, name, isLoop, timeScale, std::move(callBack));
}

// The loop flag comes before the track here, the reverse of PlayAnim. Bool and int convert
// silently, so swapped arguments still compile.
void RigController::AddAnimation(engine::SkeletonAnimation& skeleton, const std::string& animRef, bool isLoop,
                                 int trackIndex, float timeScale, Callback callBack, float delay) {
    Queue(skeleton.Instance(), animRef, isLoop, trackIndex, timeScale, std::move(callBack), delay);
}

void RigController::AddAnimation(engine::SkeletonGraphic& skeleton, const std::string& animRef, bool isLoop,
                                 int trackIndex, float timeScale, Callback callBack, float delay) {
    Queue(skeleton.Instance(), animRef, isLoop, trackIndex, timeScale, std::move(callBack), delay);
}

void RigController::ClearTrack(engine::SkeletonAnimation& skeleton, int trackIndex) {
    if (auto* state = skeleton.GetState()) state->ClearTrack(trackIndex);
}

void RigController::ClearTrack(engine::SkeletonGraphic& skeleton, int trackIndex) {
    if (auto* state = skeleton.GetState()) state->ClearTrack(trackIndex);
}

void RigController::ClearAllTrack(engine::SkeletonAnimation& skeleton) {
    if (auto* state = skeleton.GetState()) state->ClearTracks();
    if (auto* s = skeleton.GetSkeleton()) {
        // World transforms are computed from the local pose, so they have to be updated after the
        // pose is reset.
        s->SetToSetupPose();
        s->UpdateWorldTransform();
    }
}

void RigController::ClearAllTrack(engine::SkeletonGraphic& skeleton) {
    if (auto* state = skeleton.GetState()) state->ClearTracks();
}

float RigController::GetDurationOfAnimation(const engine::SkeletonInstance& skeleton, const std::string& name) {
    const auto& data = skeleton.DataAsset();
    const engine::RigAnimation* a = data ? data->FindAnimation(name) : nullptr;
    // This is the clip's own length, without any time scale: a 1.5 second clip played at scale 2
    // still gives 1.5. A skeleton without data also gives 0.
    return a ? a->duration : 0.f;
}

// Only track 0 is looked at, so an animation playing on track 1 gives false even when the name
// matches.
bool RigController::IsCurrentAnimation(const engine::SkeletonInstance& skeleton, const std::string& name) {
    auto* state = skeleton.GetState();
    auto entry = state ? state->GetCurrent(0) : nullptr;
    return entry && entry->Animation() && entry->AnimationName() == name;
}

}  // namespace GameTool

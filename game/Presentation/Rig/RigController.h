#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"

namespace GameTool {

// Immediate operations on a world or UI skeleton that is known to be initialised. Both kinds
// behave alike except where noted.
class RigController {
public:
    using Callback = std::function<void()>;

    // A new skin named "mix" with every listed part in order, worn at once with the slots back
    // in their setup pose. A part the data lacks fails the build: an error is logged and the
    // previous skin stays.
    static void MixSkin(engine::SkeletonAnimation& skeleton, const std::vector<std::string>& pathSkin);
    static void MixSkin(engine::SkeletonGraphic& skeleton, const std::vector<std::string>& pathSkin);
    // World: tracks cleared, the data and its initial skin set, re-initialised. UI: the initial skin
    // and data set, re-initialised, the material refreshed.
    static void SetSkeletonDataAsset(engine::SkeletonAnimation& skeleton, const std::string& dataAsset,
                                     const std::string& skinName);
    static void SetSkeletonDataAsset(engine::SkeletonGraphic& skeleton, const std::string& dataAsset,
                                     const std::string& skinName);
    // Sets the animation on the track when the data has it, with the callback at every completion.
    static void PlayAnim(engine::SkeletonAnimation& skeleton, int trackIndex, const std::string& name, bool isLoop,
                         float timeScale, Callback callBack = nullptr);
    static void PlayAnim(engine::SkeletonGraphic& skeleton, int trackIndex, const std::string& name, bool isLoop,
                         float timeScale, Callback callBack = nullptr);
    // Queues the animation after the track's current entry, `delay` seconds after it ends.
    static void AddAnimation(engine::SkeletonAnimation& skeleton, const std::string& animRef, bool isLoop,
                             int trackIndex, float timeScale, Callback callBack = nullptr, float delay = 0);
    static void AddAnimation(engine::SkeletonGraphic& skeleton, const std::string& animRef, bool isLoop,
                             int trackIndex, float timeScale, Callback callBack = nullptr, float delay = 0);
    static void ClearTrack(engine::SkeletonAnimation& skeleton, int trackIndex);
    static void ClearTrack(engine::SkeletonGraphic& skeleton, int trackIndex);
    // World: every track cleared and the setup pose; UI: every track cleared, the pose stays.
    static void ClearAllTrack(engine::SkeletonAnimation& skeleton);
    static void ClearAllTrack(engine::SkeletonGraphic& skeleton);
    // 0 for a name the data lacks.
    static float GetDurationOfAnimation(const engine::SkeletonInstance& skeleton, const std::string& name);
    // False when track 0 has no entry.
    static bool IsCurrentAnimation(const engine::SkeletonInstance& skeleton, const std::string& name);

    // Shared by the skin operations: builds a skin from the parts and wears it (slots to setup
    // pose, the pose refreshed). False, logged as an error, for an empty list, a missing part or
    // an uninitialised skeleton; the worn skin then stays.
    static bool BuildMixedSkin(engine::SkeletonInstance& skeleton, const std::string& skinName,
                               const std::vector<std::string>& parts, bool refresh);
    // Plays when the data has the animation; the callback joins every completion. Null otherwise.
    static engine::TrackEntryPtr Play(engine::SkeletonInstance& skeleton, int trackIndex, const std::string& name,
                                      bool loop, float timeScale, Callback callBack);
    static bool HasAnimation(const engine::SkeletonInstance& skeleton, const std::string& name);
};

}  // namespace GameTool

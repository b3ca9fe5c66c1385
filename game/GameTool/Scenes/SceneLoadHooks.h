#pragma once
#include <functional>

namespace GameTool {

// What the scene loader asks of the managers above it, installed by the game's wiring: the
// loader itself knows only the pool and the curtain. An empty hook is skipped.
struct SceneLoadHooks {
    // The ad banner goes away before a mode's scene.
    std::function<void()> hideBanner;
    // Pending skeleton operations of the old scene are dropped.
    std::function<void()> stopPendingSkins;
    // Running reward flights end and the shown counters take the saved balances again.
    std::function<void()> resetShownCounters;
    // The reward flights find the new scene's counters.
    std::function<void()> afterLoad;
    // The challenge chain's current step, for LoadSceneChallenge.
    std::function<int()> currentChallengeLevel;
};

}  // namespace GameTool

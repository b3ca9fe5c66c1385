#pragma once
#include <functional>
#include <string>

#include "GameTool/Scenes/SceneLoadHooks.h"
#include "GameTool/SingletonComponent.h"
#include "engine/time/Routine.h"

namespace GameTool {

// Every change of scene: behind the loading curtain (LoadingTransitionFX), with the shared state
// tidied around the load. Lives under the persistent root, so its routine spans the load.
class SceneLoadManager : public SingletonComponent<SceneLoadManager> {
public:
    bool isLoading = false;
    bool isUnloading = false;

    std::string nameSceneSpl = "SplashScene";
    std::string nameSceneHome = "HomeScene";
    std::string nameScencePlay = "GamePlayMenu";
    std::string nameScenceTutorial = "TutorialScene";
    std::string nameSceneRunMode = "RunModeScene";
    std::string nameSceneRedGreenLight = "RedGreenLightModeScene";
    std::string nameSceneLevel = "Level_";
    std::string nameSceneGamePlay = "Level_";
    std::string nameSceneWatingRoom = "WaitingRoom";
    std::string nameSceneBattle = "GameBattle";

    void LoadSceneHome();
    // Starts the load, then hides the banner.
    void LoadSceneGamePlay();
    // These hide the banner first.
    void LoadSceneTutorial();
    void LoadSceneRunMode();
    void LoadSceneRedGreenLight();
    void LoadSceneWatingRoom();
    void LoadSceneLevel(int level);
    void LoadSceneChallenge();
    void LoadSceneWithName(const std::string& name);
    void LoadCurrentScene();
    void LoadSceneBattle();

    // The load behind the curtain. A request while the bar still fills replaces the earlier one;
    // a request once the load itself is under way is ignored with a warning. Without a curtain
    // nothing loads (logged) and the loader stays free.
    void LoadAsyncScene(const std::string& name);
    // A load at once, without the curtain, that still tidies up first (pending skeleton operations
    // dropped, pooled objects returned, shown counters reset). Works without a loader too. It
    // replaces a curtain load still filling: the newer request wins.
    static bool LoadSceneImmediate(const std::string& name);

    void UnloadSceneWithName(const std::string& name, std::function<void()> callBack);
    void UnloadAsyncScene(const std::string& name, std::function<void()> callBack);

    // The managers above the loader, as the game's wiring installs them.
    static SceneLoadHooks& Hooks();

    // The load itself is under way (past the curtain's fill).
    bool IsPastFill() const { return pastFill_; }

private:
    static void HideBanner();
    static void StopPendingSkins();
    static void AfterLoad();
    // Drops what the old scene leaves behind: pending skin operations, pooled objects, effects.
    static void TidyBeforeLoad();
    // Pooled objects returned, running effects ended, shown counters := saved balances.
    static void ResetSharedState();
    engine::Routine WaitLoadAsyncScene(std::string name);
    engine::Routine WaitUnload(std::string name, std::function<void()> callBack);

    bool pastFill_ = false;
    // Counts load requests: a curtain's fill answers only if no later request came.
    int request_ = 0;
};

}  // namespace GameTool

/*
 * Changes scenes, either behind the loading curtain or at once. On the curtain path the fill's
 * callback starts a routine that resets shared state, loads the scene, runs the after-load hook
 * and lifts the curtain; the immediate path tidies, cancels a pending curtain load and loads
 * within one call. Both paths share request_, which makes stale fills recognisable, and the flags
 * isLoading and pastFill_, which tell a load that can still be replaced from one that can't.
 */
#include "GameTool/Scenes/SceneLoadManager.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Scenes/LoadingTransitionFX.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GameTool {

// A function-local static, built on first use, so hooks can be installed before any loader exists.
SceneLoadHooks& SceneLoadManager::Hooks() {
    static SceneLoadHooks hooks;
    return hooks;
}

void SceneLoadManager::HideBanner() {
    if (Hooks().hideBanner) Hooks().hideBanner();
}

void SceneLoadManager::StopPendingSkins() {
    if (Hooks().stopPendingSkins) Hooks().stopPendingSkins();
}

void SceneLoadManager::AfterLoad() {
    if (Hooks().afterLoad) Hooks().afterLoad();
}

void SceneLoadManager::LoadSceneHome() { LoadAsyncScene(nameSceneHome); }
void SceneLoadManager::LoadSceneGamePlay() {
    LoadAsyncScene(nameScencePlay);
    HideBanner();
}
void SceneLoadManager::LoadSceneTutorial() {
    HideBanner();
    LoadAsyncScene(nameScenceTutorial);
}
void SceneLoadManager::LoadSceneRunMode() {
    HideBanner();
    LoadAsyncScene(nameSceneRunMode);
}
void SceneLoadManager::LoadSceneRedGreenLight() {
    HideBanner();
    LoadAsyncScene(nameSceneRedGreenLight);
}
void SceneLoadManager::LoadSceneWatingRoom() {
    HideBanner();
    LoadAsyncScene(nameSceneWatingRoom);
}
void SceneLoadManager::LoadSceneLevel(int level) { LoadAsyncScene(nameSceneLevel + std::to_string(level)); }
void SceneLoadManager::LoadSceneChallenge() {
    // Without the hook the step counts as 0, which loads "Level_1"; a step of 4 loads "Level_5".
    int current = Hooks().currentChallengeLevel ? Hooks().currentChallengeLevel() : 0;
    LoadAsyncScene(nameSceneLevel + std::to_string(current + 1));
}
void SceneLoadManager::LoadSceneWithName(const std::string& name) { LoadAsyncScene(name); }
void SceneLoadManager::LoadCurrentScene() {
    if (auto* scene = engine::SceneManager::GetActiveScene()) LoadAsyncScene(scene->Name());
}
void SceneLoadManager::LoadSceneBattle() { LoadAsyncScene(nameSceneBattle); }

void SceneLoadManager::LoadAsyncScene(const std::string& name) {
    // Tests pastFill_ and not isLoading, because a load whose curtain is still filling may be
    // replaced.
    if (pastFill_) {
        engine::Log::Warning("SceneLoadManager: " + name + " asked for while a load is under way; ignored");
        return;
    }
    isLoading = true;
    StopPendingSkins();
    if (!LoadingTransitionFX::IsInstanceValid()) {
        engine::Log::Error("SceneLoadManager: no loading curtain; " + name + " is not loaded");
        // With no curtain no fill will answer, so the flag has to be cleared here or it would stay
        // set.
        isLoading = false;
        return;
    }
    engine::Ref<SceneLoadManager> self(this);
    // If A takes number 1 and B takes 2 during the fill, A's callback finds request_ at 2 and
    // returns, and only B's starts the routine.
    int request = ++request_;
    LoadingTransitionFX::Instance()->TransitionType2(
        1, 2,
        [self, name, request] {
            // A later request (another curtain load, or a direct load) replaced this one.
            if (self == nullptr || self->request_ != request) return;
            // Set before the routine starts, so its opening wait of half a second already refuses
            // further curtain loads.
            self->pastFill_ = true;
            self->StartRoutine("WaitLoadAsyncScene", self->WaitLoadAsyncScene(name));
        },
        nullptr);
}

void SceneLoadManager::TidyBeforeLoad() {
    StopPendingSkins();
    ResetSharedState();
}

void SceneLoadManager::ResetSharedState() {
    if (PoolingManager::IsInstanceValid()) PoolingManager::Instance()->DisableAllObject();
    if (Hooks().resetShownCounters) Hooks().resetShownCounters();
}

// The name is taken by value because the routine outlives the caller's string.
engine::Routine SceneLoadManager::WaitLoadAsyncScene(std::string name) {
    engine::Log::Info("Scene " + name + " is loading...");
    co_await engine::WaitRealtime(0.5);
    // Done after the wait, right before the load, so objects taken from the pool during the fill
    // are returned too.
    ResetSharedState();
    auto operation = engine::SceneManager::LoadSceneAsync(name);
    if (operation == nullptr) {
        // An unknown name (the scene manager logs it): the curtain goes out over the old scene.
        isLoading = false;
        pastFill_ = false;
        if (LoadingTransitionFX::IsInstanceValid()) LoadingTransitionFX::Instance()->DisableLoading(nullptr);
        co_return;
    }
    while (!operation->isDone) co_await engine::NextFrame();
    // Cleared before the hook runs, so a load requested from inside the hook isn't refused.
    pastFill_ = false;
    // Clearing isLoading during the load cancels the rest: no hook, no lifting of the curtain.
    if (!isLoading) co_return;
    isLoading = false;
    AfterLoad();
    co_await engine::WaitRealtime(0.1);
    if (LoadingTransitionFX::IsInstanceValid()) LoadingTransitionFX::Instance()->DisableLoading(nullptr);
}

bool SceneLoadManager::LoadSceneImmediate(const std::string& name) {
    TidyBeforeLoad();
    if (IsInstanceValid()) {
        auto self = Instance();
        self->StopRoutine("WaitLoadAsyncScene");
        ++self->request_;  // a curtain load still filling must not land after this one
        // Read before the flag is cleared; it tells whether a curtain is still up and has to be
        // lifted here, since the routine that would have done so is stopped.
        bool curtainPending = self->isLoading;
        self->isLoading = false;
        self->pastFill_ = false;
        if (curtainPending && LoadingTransitionFX::IsInstanceValid())
            LoadingTransitionFX::Instance()->DisableLoading(nullptr);
    }
    bool loaded = engine::SceneManager::LoadScene(name);
    if (loaded) AfterLoad();
    return loaded;
}

void SceneLoadManager::UnloadSceneWithName(const std::string& name, std::function<void()> callBack) {
    UnloadAsyncScene(name, std::move(callBack));
}

void SceneLoadManager::UnloadAsyncScene(const std::string& name, std::function<void()> callBack) {
    // Must precede the routine, which returns without calling back when the flag is false.
    isUnloading = true;
    StartRoutine("WaitUnload", WaitUnload(name, std::move(callBack)));
}

engine::Routine SceneLoadManager::WaitUnload(std::string name, std::function<void()> callBack) {
    // Scenes here are never loaded beside another, so there is nothing to wait for: the check
    // in the same frame finds the unload done.
    if (!isUnloading) co_return;
    // Lowered before the callback, which therefore sees the loader idle.
    isUnloading = false;
    if (callBack) callBack();
    engine::Log::Debug("Scene " + name + " is unloaded!!!");
}

}  // namespace GameTool

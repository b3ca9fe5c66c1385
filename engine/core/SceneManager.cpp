/*
 * Swaps scenes by running registered builder functions, at once through LoadScene or from a queue
 * that ProcessPendingLoads drains. Both paths end in DoLoad, which builds the new scene, makes it
 * active, destroys the old scene's roots and then tells the listeners. All of it shares one
 * function-local static state. A replaced scene stays owned in the unloaded list until
 * FreeUnloaded, so the Scene object itself outlives the swap.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
struct PendingLoad {
    std::shared_ptr<AsyncOperation> op;
    long requestFrame;
};

struct SceneState {
    std::map<std::string, SceneManager::Builder> registry;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    // Set only while a builder runs; CreationScene uses it to send new parentless objects to the
    // scene being built.
    Scene* building = nullptr;
    bool loading = false;
    std::vector<PendingLoad> pending;
    std::vector<std::unique_ptr<Scene>> unloaded;  // freed with the frame's destroyed objects
    std::map<int, std::function<void(Scene&)>> loadedListeners;
    int nextListener = 1;
};
SceneState& S() {
    static SceneState s;
    return s;
}

void DoLoad(const std::string& name) {
    auto& s = S();
    // A copy, so that a builder which registers its own name again does not replace the function
    // that is running.
    auto builder = s.registry.at(name);
    auto scene = std::make_unique<Scene>(name);
    s.loading = true;
    s.building = scene.get();
    Lifecycle::BeginBatch();
    try {
        builder(*scene);
    } catch (const std::exception& e) {
        // The load goes on after a failed build: whatever the builder had made so far becomes the
        // active scene.
        Log::Error("Building scene " + name + " failed: " + e.what());
    }
    s.building = nullptr;

    std::unique_ptr<Scene> old = std::move(s.active);
    s.active = std::move(scene);
    if (old) {
        old->SetLoaded(false);
        // RootObjects returns a separate vector, so the loop holds even if destroying a root
        // changes the scene's own list.
        for (GameObject* root : old->RootObjects()) Lifecycle::DestroyNow(root);
        s.unloaded.push_back(std::move(old));
    }
    Lifecycle::EndBatch();
    // Still set during EndBatch, so a hook that calls LoadScene there gets a queued load instead
    // of a nested one.
    s.loading = false;
    Log::Info("Scene loaded: " + name);
    // Iterating a copy lets a listener add or remove listeners; such a change counts from the next
    // load on.
    auto listeners = s.loadedListeners;
    for (auto& [id, fn] : listeners) fn(*s.active);
}
}  // namespace

void SceneManager::RegisterScene(const std::string& name, Builder builder) { S().registry[name] = std::move(builder); }
bool SceneManager::HasScene(const std::string& name) { return S().registry.count(name) != 0; }

// The names come out in ascending order, since the registry is a std::map.
std::vector<std::string> SceneManager::RegisteredScenes() {
    std::vector<std::string> names;
    for (auto& [name, b] : S().registry) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    if (S().loading) {
        // A load requested while another one builds waits for the next frame.
        Log::Warning("Scene " + name + " requested while a scene is loading; it loads next frame");
        LoadSceneAsync(name);
        return true;
    }
    DoLoad(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    S().pending.push_back({op, Time::FrameCount()});
    return op;
}

void SceneManager::ProcessPendingLoads() {
    auto& s = S();
    long frame = Time::FrameCount();
    std::vector<PendingLoad> keep;
    // The queue is emptied before any load runs, so a builder or callback can queue another load
    // without disturbing this loop.
    auto pending = std::move(s.pending);
    s.pending.clear();
    for (auto& p : pending) {
        // A request made in frame 7 is kept during frame 7 and becomes eligible in frame 8.
        if (p.requestFrame >= frame) {
            keep.push_back(p);
            continue;
        }
        if (!p.op->allowSceneActivation) {
            p.op->progress = 0.9f;
            keep.push_back(p);
            continue;
        }
        DoLoad(p.op->sceneName);
        p.op->progress = 1;
        p.op->isDone = true;
        // Copied so that a callback may append to the operation's own list while the loop runs.
        auto callbacks = p.op->completed;
        for (auto& cb : callbacks) cb(*p.op);
    }
    // Loads queued during the loop go behind the ones held back, which keeps the order of request.
    keep.insert(keep.end(), s.pending.begin(), s.pending.end());
    s.pending = std::move(keep);
}

Scene* SceneManager::GetActiveScene() { return S().active.get(); }
Scene* SceneManager::PersistentScene() { return S().persistent.get(); }

std::vector<Scene*> SceneManager::LoadedScenes() {
    // While a builder runs there are three entries: the outgoing active scene, the one being built
    // and the persistent one.
    std::vector<Scene*> out{S().active.get()};
    if (S().building) out.push_back(S().building);
    out.push_back(S().persistent.get());
    return out;
}

Scene* SceneManager::CreationScene() { return S().building ? S().building : S().active.get(); }

int SceneManager::AddSceneLoadedListener(std::function<void(Scene&)> listener) {
    // Reset does not rewind this counter, so an id from before a reset cannot remove a listener
    // added after it.
    int id = S().nextListener++;
    S().loadedListeners[id] = std::move(listener);
    return id;
}
void SceneManager::RemoveSceneLoadedListener(int id) { S().loadedListeners.erase(id); }

void SceneManager::Reset(bool keepRegistry) {
    auto& s = S();
    auto registry = keepRegistry ? s.registry : std::map<std::string, Builder>{};
    s.pending.clear();
    s.loadedListeners.clear();
    s.building = nullptr;
    s.loading = false;
    // Objects are freed without hooks: this is a teardown, not a scene change.
    s.active.reset();
    s.persistent.reset();
    s.unloaded.clear();
    s.active = std::make_unique<Scene>("Untitled");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.registry = std::move(registry);
}

void SceneManager::FreeUnloaded() { S().unloaded.clear(); }

}  // namespace engine

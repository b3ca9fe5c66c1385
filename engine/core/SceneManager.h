#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;

// The progress of an asynchronous scene load.
struct AsyncOperation {
    std::string sceneName;
    bool isDone = false;
    float progress = 0;
    // While false the load waits at progress 0.9 (the scene is not built yet).
    bool allowSceneActivation = true;
    std::vector<std::function<void(AsyncOperation&)>> completed;
};

// Scenes are C++ builder functions registered by name. One scene is active at a time; the
// persistent root ("DontDestroyOnLoad") holds what survives loads.
//
// A load builds the new scene's objects, unloads the old scene (its objects get on-disable and
// on-destroy), then runs the new scene's creation hooks, so that a scene's singletons never meet
// the previous scene's copies. An asynchronous load does this at the start of a later frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(const std::string& name, Builder builder);
    static bool HasScene(const std::string& name);
    static std::vector<std::string> RegisteredScenes();

    // Loads now. Returns false (and logs) for a name without a builder.
    static bool LoadScene(const std::string& name);
    // Loads at the start of the next frame at the earliest. Null for an unknown name (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static Scene* GetActiveScene();
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();  // active scene first, then the persistent root
    // Where objects created without a parent go: the scene being built, else the active one.
    static Scene* CreationScene();

    static int AddSceneLoadedListener(std::function<void(Scene&)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Frame loop and test support.
    static void ProcessPendingLoads();
    static void Reset(bool keepRegistry = true);
    static void FreeUnloaded();
};

}  // namespace engine

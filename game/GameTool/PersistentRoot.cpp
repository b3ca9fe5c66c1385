/*
 * Holds the single persistent root and the function that builds it. SetBuilder has to run before
 * Ensure; the builder creates the root object, whose Awake then claims the instance.
 */
#include "GameTool/PersistentRoot.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameTool {

engine::Ref<PersistentRoot> PersistentRoot::instance;

namespace {
// A function-local static is constructed on first use, so a builder can be installed even during
// static initialisation.
std::function<void()>& Builder() {
    static std::function<void()> builder;
    return builder;
}
}  // namespace

void PersistentRoot::SetBuilder(std::function<void()> builder) { Builder() = std::move(builder); }

void PersistentRoot::Ensure() {
    if (instance != nullptr) return;
    if (!Builder()) {
        engine::Log::Warning("PersistentRoot: no builder installed; the long-lived managers are missing");
        return;
    }
    Builder()();
}

void PersistentRoot::Awake() {
    if (instance != nullptr && instance.Get() != this) {
        // The whole object goes, children included, and the first root keeps the instance.
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = engine::Ref<PersistentRoot>(this);
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

}  // namespace GameTool

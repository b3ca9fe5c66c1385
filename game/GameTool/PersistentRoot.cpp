#include "GameTool/PersistentRoot.h"

#include "engine/core/GameObject.h"

namespace GameTool {

engine::Ref<PersistentRoot> PersistentRoot::instance;

void PersistentRoot::Awake() {
    if (instance != nullptr && instance.Get() != this) {
        engine::Object::Destroy(GetGameObject());
        return;
    }
    instance = engine::Ref<PersistentRoot>(this);
    engine::Object::DontDestroyOnLoad(GetGameObject());
}

}  // namespace GameTool

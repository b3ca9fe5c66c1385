/*
 * Gives each object its id and life token, moves objects to the persistent scene, and gathers the
 * components behind the typed find templates. Destruction is only queued here; Lifecycle carries
 * it out.
 */
#include "engine/core/Object.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {
namespace {
uint64_t NextId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object(std::string name) : name_(std::move(name)), id_(NextId()), token_(std::make_shared<LifeToken>()) {}

// Refs share the token and can outlive the object, so clearing the flag makes them read as null.
Object::~Object() { token_->alive = false; }

void Object::Destroy(Object* object) { Lifecycle::QueueDestroy(object); }

void Object::DontDestroyOnLoad(Object* object) {
    if (!object || !object->IsAlive()) return;
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        // A component stands for the game object it sits on.
        if (auto* c = dynamic_cast<Component*>(object)) go = c->GetGameObject();
    }
    if (!go) return;
    Transform* root = go->GetTransform()->Root();
    GameObject* rootObject = root->GetGameObject();
    if (rootObject != go)
        Log::Warning("DontDestroyOnLoad only works for root objects; keeping the root " + rootObject->Name() +
                     " of " + go->Name());
    Scene* persistent = SceneManager::PersistentScene();
    Scene* from = rootObject->GetScene();
    // Already persistent, or in no scene: there is nothing to move.
    if (from == persistent || !from) return;
    persistent->Adopt(from->Release(rootObject));
}

std::vector<Component*> Object::AllComponents(bool includeInactive) {
    std::vector<Component*> out;
    std::function<void(GameObject*)> walk = [&](GameObject* go) {
        // Returning here prunes the whole subtree, not just this object; the inactive check below
        // does the same.
        if (!go->IsAlive()) return;
        if (!includeInactive && !go->ActiveInHierarchy()) return;
        // An object's own components come before those of its children, which gives the hierarchy
        // order.
        for (auto& c : go->Components())
            if (c->IsAlive()) out.push_back(c.get());
        Transform* t = go->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) walk(t->GetChild(i)->GetGameObject());
    };
    for (Scene* scene : SceneManager::LoadedScenes())
        for (GameObject* root : scene->RootObjects()) walk(root);
    return out;
}

}  // namespace engine

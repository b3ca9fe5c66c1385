/*
 * Builds game objects with their transform already in place, hands each one to its owner, and
 * leaves activation and component start-up to Lifecycle. Ownership runs down the tree: a root
 * belongs to its scene, a child to its parent's transform, and a transform to its own object's
 * component list.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}
GameObject::~GameObject() {
    // Children first (owned by the transform), then the remaining components.
    MarkDead();
    components_.clear();
}

Ref<GameObject> GameObject::Make(std::string name, Transform* parent, bool rect) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    GameObject* go = owned.get();
    std::unique_ptr<Transform> t = rect ? std::make_unique<RectTransform>() : std::make_unique<Transform>();
    t->gameObject_ = go;
    t->awoken_ = true;
    go->transform_ = t.get();
    go->components_.push_back(std::move(t));
    // A null or dead parent gives a root object instead.
    if (parent && parent->IsAlive()) {
        go->transform_->parent_ = parent;
        // Taking the parent's flags here means a child made under an inactive parent has
        // activeSelf_ true but activeInHierarchy_ false, so components added to it stay asleep
        // until the branch is activated.
        go->activeInHierarchy_ = parent->GetGameObject()->ActiveInHierarchy();
        go->pendingInHierarchy_ = parent->GetGameObject()->pendingInHierarchy_;
        parent->children_.push_back(std::move(owned));
        parent->LinkLastChild();
    } else {
        Scene* scene = SceneManager::CreationScene();
        go->scene_ = scene;
        scene->Adopt(std::move(owned));
    }
    return Ref<GameObject>(go);
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) { return Make(std::move(name), parent, false); }
Ref<GameObject> GameObject::CreateUI(std::string name, Transform* parent) { return Make(std::move(name), parent, true); }

void GameObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    Component* c = component.get();
    // Must be set first: OnComponentAdded reads the object's active flag through it and may run
    // Awake before returning.
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    Lifecycle::OnComponentAdded(c, hooks);
}

void GameObject::SetActive(bool active) {
    if (!IsAlive()) return;
    Lifecycle::SetActive(this, active);
}

Scene* GameObject::GetScene() const {
    // Only a root stores its scene, so climb to it.
    const Transform* t = transform_;
    while (t->Parent()) t = t->Parent();
    return t->GetGameObject()->scene_;
}

bool GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    bool any = false;
    // Walks by index and rereads the size, since a called method may add components and reallocate
    // the vector; those are visited too. Inactive or disabled behaviours also receive the message.
    for (size_t i = 0; i < components_.size(); ++i) {
        auto* b = components_[i]->AsBehaviour();
        if (!b || !b->IsAlive()) continue;
        if (!b->HasMethod(method)) continue;
        any = true;
        Lifecycle::Guard(b, method.c_str(), [&] { b->CallMethod(method, arg); });
    }
    return any;
}

}  // namespace engine

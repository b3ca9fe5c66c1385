/*
 * Holds a scene node's components and state flags, and answers typed lookups on the node itself,
 * its subtree and its ancestors. Components are owned by the node's list and handed out as Ref
 * handles. Adding one constructs it here, where its type is known, then passes it to the untyped
 * Attach, which stores it and reports it to Lifecycle. Lifecycle also writes the flags directly,
 * as a friend, so the hierarchy flags are stored results that it refreshes down the subtree.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/BehaviourHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A node of a scene: active flag, tag, layer, a transform and an ordered list of components.
class GameObject final : public Object {
public:
    ~GameObject() override;

    // A new object under `parent`, or at the root of the scene being built (else the active scene).
    static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);
    // The same with a RectTransform, for UI.
    static Ref<GameObject> CreateUI(std::string name, Transform* parent = nullptr);

    Transform* GetTransform() const { return transform_; }
    // Null for an object made with Create, whose transform is a plain one.
    RectTransform* GetRectTransform() const { return dynamic_cast<RectTransform*>(transform_); }

    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Under an inactive parent this changes only activeSelf_ and no hook runs. Otherwise the whole
    // affected subtree is updated before the call returns, and deactivating also stops the
    // routines of its behaviours.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    Scene* GetScene() const;
    // Destroy was called on this object or an ancestor and the frame has not ended yet.
    bool IsPendingDestroy() const { return pendingInHierarchy_; }
    // Calls the method of that name on every behaviour that registered one; true if any did.
    bool SendMessage(const std::string& method, const MethodArg& arg = {});

private:
    // Leaves transform_ null; Make supplies the transform, which the other methods use without
    // checking.
    explicit GameObject(std::string name);
    static Ref<GameObject> Make(std::string name, Transform* parent, bool rect);
    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;

    // Make puts the transform in first, so it precedes everything Attach adds.
    std::vector<std::unique_ptr<Component>> components_;
    // Not owning; points at the transform held in components_.
    Transform* transform_ = nullptr;
    bool activeSelf_ = true;
    // activeSelf_ combined with the parent's activeInHierarchy_. With the parent off and
    // activeSelf_ true this is false, and it turns true when the parent is activated.
    bool activeInHierarchy_ = true;
    // Set only on the object that was itself destroyed. After a move to a new parent,
    // pendingInHierarchy_ is worked out again from this flag and the new parent's.
    bool pendingDestroy_ = false;
    bool pendingInHierarchy_ = false;  // this object or an ancestor is pending destroy, kept per subtree
    std::string tag_ = "Untagged";
    int layer_ = 0;
    Scene* scene_ = nullptr;  // set for root objects only
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
};

template <class T, class... Args>
Ref<T> GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    static_assert(!std::is_base_of_v<Transform, T>, "an object has exactly one transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // The hook mask has to be taken from T here, because Attach sees only a Component.
    Attach(std::move(owned), BehaviourHooks::Of<T>());
    return Ref<T>(raw);
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    // The cast also matches types derived from T, and the earliest added match wins. A component
    // waiting to be destroyed is still alive, so it can be returned until the queue is processed.
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) return Ref<T>(t);
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) out.emplace_back(t);
    return out;
}

// Visits an object before its children, depth first: for A with children B and D, and C under B,
// the order is A, B, C, D.
template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
    // An inactive object ends its whole branch, as nothing below it can be active; this applies to
    // the starting object too.
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsAlive()) {
            out.emplace_back(t);
            if (firstOnly) return;
        }
    for (int i = 0; i < transform_->ChildCount(); ++i) {
        transform_->GetChild(i)->GetGameObject()->CollectInChildren(out, includeInactive, firstOnly);
        // Relies on out being empty at the start; a leftover entry would end the search after the
        // first child.
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent() const {
    // Starts with this object itself and, unlike the search through children, does not skip
    // inactive ones.
    for (Transform* t = transform_; t; t = t->Parent())
        if (auto r = t->GetGameObject()->GetComponent<T>()) return r;
    return {};
}

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class GameObject;
class Transform;

// A part of a game object. Components get the lifecycle hooks; Behaviour adds updates and routines.
class Component : public Object {
public:
    Component() : Object("") {}

    const std::string& Name() const override;
    void SetName(std::string name) override;

    GameObject* GetGameObject() const { return gameObject_; }
    Transform* GetTransform() const;

    // The enabled flag: hooks on-enable/on-disable fire when it changes while the object is active.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, its object active in the hierarchy, and not waiting for destruction.
    bool IsActiveAndEnabled() const;
    bool HasAwoken() const { return awoken_; }

    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // This component as a behaviour, or null: a cheaper test than a dynamic cast, for the loops
    // over whole subtrees.
    virtual Behaviour* AsBehaviour() { return nullptr; }

protected:
    // Lifecycle hooks, in the order the engine calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Whether the enabled flag means anything for this kind (a transform is always on).
    virtual bool CanBeDisabled() const { return true; }
    // Called when the object or an ancestor is re-parented or moved in the hierarchy.
    virtual void OnTransformParentChanged() {}

private:
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool awakeQueued_ = false;
    bool enabledCalled_ = false;  // on-enable ran and on-disable has not yet
    bool pendingDestroy_ = false;
    friend class GameObject;
    friend class Lifecycle;
    friend class Transform;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class Component;

// Base of everything that lives in a scene: a name and a liveness token.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }
    bool IsAlive() const { return token_->alive; }
    const std::shared_ptr<LifeToken>& Token() const { return token_; }

    // Deferred destruction at the end of the frame (game objects with their children, or one component).
    static void Destroy(Object* object);
    template <class T>
    static void Destroy(const Ref<T>& ref) {
        Destroy(static_cast<Object*>(ref.Get()));
    }
    // Moves the object's root to the persistent root, which survives scene loads.
    static void DontDestroyOnLoad(Object* object);
    template <class T>
    static void DontDestroyOnLoad(const Ref<T>& ref) {
        DontDestroyOnLoad(static_cast<Object*>(ref.Get()));
    }

    // Every component of type T in the loaded scenes and the persistent root, in hierarchy order.
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = true);
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = true);

protected:
    explicit Object(std::string name);
    void MarkDead() { token_->alive = false; }

private:
    static std::vector<Component*> AllComponents(bool includeInactive);

    std::string name_;
    uint64_t id_;
    std::shared_ptr<LifeToken> token_;
    friend class Lifecycle;
};

template <class T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) found.emplace_back(t);
    return found;
}

template <class T>
Ref<T> Object::FindObjectOfType(bool includeInactive) {
    for (Component* c : AllComponents(includeInactive))
        if (auto* t = dynamic_cast<T*>(c)) return Ref<T>(t);
    return {};
}

}  // namespace engine

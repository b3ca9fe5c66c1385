#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace GameTool {

// Shared lookup and registration of the singleton bases. The cached instance is a weak handle:
// a manager lives as long as its object, and a destroyed one is searched for again.
template <class T>
class SingletonCache {
public:
    static engine::Ref<T> Find() {
        if (singleton != nullptr) return singleton;
        singleton = engine::Object::FindObjectOfType<T>(true);
        if (singleton != nullptr) return singleton;
        engine::Log::Error(engine::TypeName<T>() + "is Null");
        return {};
    }
    static bool IsValid() { return singleton != nullptr; }
    // The creation hook: keeps the first instance, destroys a later duplicate's whole object.
    // Returns false for a duplicate.
    static bool Register(T* self) {
        T* cached = singleton.Get();
        if (cached && cached != self) {
            engine::Object::Destroy(self->GetGameObject());
            return false;
        }
        singleton = engine::Ref<T>(self);
        return true;
    }
    static inline engine::Ref<T> singleton;
};

// Base of every manager: one instance, reached through Instance().
template <class T>
class SingletonComponent : public engine::Behaviour {
public:
    // The cached instance, or the one found in the loaded scenes (inactive objects included);
    // logs "<Type>is Null" and returns null when there is none (using a null Ref throws, which the
    // frame loop logs).
    static engine::Ref<T> Instance() { return SingletonCache<T>::Find(); }
    // A cached, live instance exists. Never searches, never logs.
    static bool IsInstanceValid() { return SingletonCache<T>::IsValid(); }

protected:
    void Awake() override { isDuplicate_ = !SingletonCache<T>::Register(static_cast<T*>(this)); }
    // True when the creation hook found another live instance; derived hooks stop there.
    bool IsDuplicate() const { return isDuplicate_; }

private:
    bool isDuplicate_ = false;
};

}  // namespace GameTool

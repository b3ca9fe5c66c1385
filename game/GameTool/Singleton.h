#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"

namespace GameTool {

// The one-instance rule shared by the singleton bases: T is the closed type, Base the component
// it extends (a behaviour for managers, BaseUI for screens). The cached instance is a weak
// handle: an instance lives as long as its object, and a destroyed one is searched for again.
template <class T, class Base>
class Singleton : public Base {
public:
    // The cached instance, or the one found in the loaded scenes (inactive objects included);
    // logs "<Type>is Null" and returns null when there is none (using a null Ref throws, which
    // the frame loop logs).
    static engine::Ref<T> Instance() {
        if (singleton != nullptr) return singleton;
        singleton = engine::Object::FindObjectOfType<T>(true);
        if (singleton != nullptr) return singleton;
        engine::Log::Error(engine::TypeName<T>() + "is Null");
        return {};
    }
    // A cached, live instance exists. Never searches, never logs.
    static bool IsInstanceValid() { return singleton != nullptr; }

protected:
    // The creation hook keeps the first instance and destroys a later duplicate's whole object;
    // derived hooks call it first and stop when IsDuplicate().
    void Awake() override {
        T* self = static_cast<T*>(this);
        T* cached = singleton.Get();
        isDuplicate_ = cached && cached != self;
        if (isDuplicate_)
            engine::Object::Destroy(this->GetGameObject());
        else
            singleton = engine::Ref<T>(self);
    }
    bool IsDuplicate() const { return isDuplicate_; }

private:
    static inline engine::Ref<T> singleton;
    bool isDuplicate_ = false;
};

}  // namespace GameTool

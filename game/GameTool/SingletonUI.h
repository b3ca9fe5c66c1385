#pragma once
#include "GameTool/BaseUI.h"
#include "GameTool/SingletonComponent.h"

namespace GameTool {

// Base of screens that are also reached directly; same lookup rules as SingletonComponent.
// A popped (hidden) screen stays the cached instance.
template <class T>
class SingletonUI : public BaseUI {
public:
    static engine::Ref<T> Instance() { return SingletonCache<T>::Find(); }
    static bool IsInstanceValid() { return SingletonCache<T>::IsValid(); }

protected:
    void Awake() override { isDuplicate_ = !SingletonCache<T>::Register(static_cast<T*>(this)); }
    bool IsDuplicate() const { return isDuplicate_; }

private:
    bool isDuplicate_ = false;
};

}  // namespace GameTool

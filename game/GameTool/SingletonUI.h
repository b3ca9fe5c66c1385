#pragma once
#include "GameTool/Screens/BaseUI.h"
#include "GameTool/Singleton.h"

namespace GameTool {

// Base of screens that are also reached directly; the same rules as SingletonComponent. A
// popped (hidden) screen stays the cached instance.
template <class T>
class SingletonUI : public Singleton<T, BaseUI> {};

}  // namespace GameTool

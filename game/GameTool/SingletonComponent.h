#pragma once
#include "GameTool/Singleton.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// Base of every manager: one instance, reached through Instance() (see Singleton).
template <class T>
class SingletonComponent : public Singleton<T, engine::Behaviour> {};

}  // namespace GameTool

#pragma once
#include "engine/core/Application.h"

namespace engine {

// Process-wide state of a platform stand-in, put back to its defaults on every engine reset
// (tests start clean). T is a small struct private to the one file that uses it.
template <class T>
T& ResetState() {
    static T state;
    static const int hook = Application::AddResetHook([] { state = T{}; });
    (void)hook;
    return state;
}

}  // namespace engine

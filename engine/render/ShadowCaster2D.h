#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks an object as casting a shadow in the 2D lighting. Until the lighting exists it is only
// its enabled flag, which game code switches.
class ShadowCaster2D : public Component {};

}  // namespace engine

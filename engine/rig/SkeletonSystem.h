#pragma once
#include <cstddef>

#include "engine/core/Ref.h"

namespace engine {

class Component;
class SkeletonInstance;

// Advances every skeleton component once per frame in the animation stage, after the
// animators (an animation event may start a skeleton animation that then plays this frame):
// active, enabled components in creation order, by scaled or unscaled time.
class SkeletonSystem {
public:
    static constexpr int kOrder = 0;

    static void Install();
    // The component owns the instance; it is skipped once the component is gone.
    static void Register(Component* owner, SkeletonInstance* instance, const bool* unscaledTime);
    static void UpdateAll();
    static size_t Count();
};

}  // namespace engine

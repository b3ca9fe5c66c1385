#pragma once
#include <cstddef>

namespace engine {

class Animator;

// Advances every animator once per frame in the animation stage: active, enabled animators by
// their clock (scaled or unscaled delta), in creation order. An engine reset forgets the
// animators and the cached controllers.
class AnimatorSystem {
public:
    // Ahead of the stage's other systems (skeletons), so that a clip an animation event starts
    // on a skeleton advances in the same frame.
    static constexpr int kOrder = -10;

    // Hooks the frame stage and the reset hook; once per process, called by the animator module.
    static void Install();
    static void Register(Animator* animator);
    static void UpdateAll();
    // Animators still alive.
    static size_t Count();
};

}  // namespace engine

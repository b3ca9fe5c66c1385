#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {
class Object;
class SkeletonGraphic;
}  // namespace engine

namespace GameTool {

// A shop's large preview figure and its idle/dance cycle: n idle loops (n drawn in [5, 10]),
// then timeanim dance loops (drawn in [3, 5]) of a random dance of Dances, and over again. A request for
// the animation already playing is ignored, so a new show during an idle loop keeps the cycle.
class ShopFigure {
public:
    using Callback = std::function<void()>;
    // The dances a preview plays: every dance that keeps to the stage. The spin ("dance_5")
    // turns the whole figure about its feet and would swing its head under the floor.
    static constexpr std::array<const char*, 5> Dances = {"dance_1", "dance_2", "dance_3", "dance_4", "dance_6"};

    engine::Ref<engine::SkeletonGraphic> skeleton;
    engine::Ref<engine::Object> owner;  // the screen; callbacks stop once it is gone
    std::string currentAnimationState;
    int timeanim = 2;
    Callback onIdleStart;   // the idle loops begin
    Callback onDanceStart;  // a dance begins

    // Track 0 of the figure, looping or not, with the callback at every completion of that entry;
    // nothing when `name` already plays.
    void SetAnimation(const std::string& name, bool loop, float timeScale, Callback callback);
    void RandomDanceAnim();
    void CheckAnim();
    // The figure wears "Char/B" + id.
    void Wear(int skinId) const;
};

}  // namespace GameTool

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/rig/SkeletonAnimation.h"

namespace GameTool {

// The skeleton example ("RigDemoScene"): three crew figures in different skins (one dancing,
// one standing, one running back and forth while carrying a key part), a pet and a monster, a
// currency bar, and a coin reward flying to the coin counter shortly after the start (shown
// only: a demo scene never touches the saved purse).
class RigDemoScene : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> runner;
    float runSpeed = 1.6f;  // world units per second
    float runHalfWidth = 1.25f;
    int coinReward = 25;

    static void RegisterScene();

protected:
    void Start() override;
    void Update() override;

private:
    float direction_ = 1;
};

}  // namespace GameTool

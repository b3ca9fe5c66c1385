#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Monsters {

// "MonsterDemoScene": the six hunting monsters side by side in a lit level room, with a crew
// figure for scale. Every 2 s they all switch to the next of their clips (walk, run, attack,
// scan, attack_miss, run_carry, jump, idle for a win, lose), so screenshots at 1, 3, 5, ... s
// show each one.
class MonsterDemoScene : public engine::Behaviour {
public:
    static constexpr float kClipTime = 2;
    std::vector<engine::Ref<engine::SkeletonAnimation>> figures;

    static void RegisterScene();

protected:
    void Update() override;

private:
    int shown_ = -1;
    double startedAt_ = -1;
};

}  // namespace Monsters

#pragma once
#include <vector>

#include "Modes/Runner/RunModeHazard.h"
#include "engine/core/Behaviour.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/tween/TweenAnimation.h"

namespace Modes {

// A bomb hanging from a little flyer over the way. The runner touching it dies (unless a shield
// takes it) and it goes off; a monster touching it only sets it off. Once gone off, the flyer
// rises out of sight.
class FlyBoomController : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::Transform> childTrans;
    engine::Ref<engine::Transform> boomTrans;
    std::vector<engine::Ref<engine::TweenAnimation>> listDoAnim;
    engine::Ref<RunModeHazard> hazard;

    void Detonate();
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes

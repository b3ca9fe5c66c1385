/*
 * Sends a boomerang out and back with one tween while its child spins by frame time.
 */
#include "Modes/Runner/BoomerangController.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void BoomerangController::MoveWithDirection(float x, float y) {
    engine::Ref<engine::Transform> t(GetTransform());
    engine::Tweens::KillByTarget(t);
    auto p = t->Position();
    engine::Ref<engine::GameObject> go(GetGameObject());
    // The two yoyo loops are the way out and the way back, so completion means it has returned.
    // With a unit direction each leg covers 28 at speed 15, about 1.9 seconds.
    engine::Tweens::DOMove(t, {p.x + distanceMove * x, p.y + distanceMove * y, 0}, speedMove)
        .SetSpeedBased(true)
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(2, engine::LoopType::Yoyo)
        .OnComplete([go] {
            if (go != nullptr) go->SetActive(false);
        });
}

void BoomerangController::Update() {
    if (childTrans != nullptr) childTrans->Rotate(kSpin * engine::Time::DeltaTime());
}

}  // namespace Modes

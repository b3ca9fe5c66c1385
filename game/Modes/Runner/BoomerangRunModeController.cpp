/*
 * Plays one throw each time the object is enabled, then restores it and switches it off, ready for
 * the next enabling.
 */
#include "Modes/Runner/BoomerangRunModeController.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void BoomerangRunModeController::OnEnable() {
    startPos = GetTransform()->Position();
    StartRoutine("Shoot", Shoot());
}

engine::Routine BoomerangRunModeController::Shoot() {
    co_await engine::WaitRealtime(0);
    engine::Ref<engine::Transform> t(GetTransform());
    engine::Vector3 target{startPos.x - rangeFly, 0, 0};
    if (isBoomerang) {
        engine::Tweens::DOMove(t, target, 2).SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::OutCirc);
        engine::Tweens::DOLocalRotate(t, 240, 0.1f, engine::RotateMode::FastBeyond360)
            .SetRelative(true)
            .SetLoops(-1, engine::LoopType::Incremental)
            .SetEase(engine::Ease::Linear);
    } else {
        engine::Tweens::DOMove(t, target, 2).SetEase(engine::Ease::Linear);
    }
    // Matches the tweens above: two legs of 2 seconds for a boomerang, one otherwise.
    co_await engine::WaitRealtime(isBoomerang ? 4 : 2);
    // The boomerang's tweens loop without end, so they must be stopped before the position and
    // rotation are restored, or they would move it again.
    engine::Tweens::KillByTarget(t);
    t->SetPosition(startPos);
    t->SetRotation(0);
    auto* parent = t->Parent();
    GetGameObject()->SetActive(false);
    if (parent != nullptr) parent->GetGameObject()->SetActive(false);
}

}  // namespace Modes

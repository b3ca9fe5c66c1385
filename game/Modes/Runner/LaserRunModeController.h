#pragma once
#include <vector>

#include "Modes/Base/LaserController.h"
#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Modes/Runner/RunModeHazard.h"
#include "engine/render/SpriteRenderer.h"

namespace Modes {

// A laser gate: the runner crossing its trigger fires it once. Its emitter lights up at once, its
// beams shine `timeActiveLaser` later, and go off `delayTimeDisableLaser` after that, or, on a
// rotating gate, when the carrier's sweep from `startRotate` to `endRotate` ends. The chasing
// monster does not smash it.
class LaserRunModeController : public ObstacleRunModeBase {
public:
    engine::Ref<engine::Transform> childRotate;
    std::vector<engine::Ref<LaserController>> listLaser;
    bool isCanRotate = false;
    float startRotate = -45;
    float endRotate = 45;
    float speedRotate = 25;  // degrees per second
    float timeActiveLaser = 0.5f;
    float delayTimeDisableLaser = 2;
    engine::Ref<engine::SpriteRenderer> emitterMark;
    engine::Ref<RunModeHazard> hazard;

    void SetupStart() override;
    void CheckActiveLaser();
    void ActiveLaser();
    void DisableLaser();

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D&) override {}

private:
    engine::Routine DelayTimeActiveLaserRotate();
    engine::Routine DelayTimeDisableLaser();
    void Warn();
};

}  // namespace Modes

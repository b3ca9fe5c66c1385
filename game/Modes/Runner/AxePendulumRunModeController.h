#pragma once
#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Modes/Runner/RunModeHazard.h"

namespace Modes {

// A swinging axe hung over the way. It rests at its rest angle until the runner first comes
// within its reach, then swings from side to side for ever; its blade's damage zone kills.
class AxePendulumRunModeController : public ObstacleRunModeBase {
public:
    engine::Ref<engine::Transform> childRotateTrans;
    float rotateZ = 40;
    float speedRotate = 50;  // degrees per second
    float direction = 1;
    engine::Ref<RunModeHazard> hazard;

    void SetupStart() override;
    // One swing to the other side; the next follows when it ends.
    void StartActive();
    // The runner coming within reach restarts the swing from where the axe is.
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Modes

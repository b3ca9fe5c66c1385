#pragma once
#include "Modes/Runner/ObstacleRunModeBase.h"
#include "Modes/Runner/RunModeHazard.h"
#include "engine/render/SpriteRenderer.h"

namespace Modes {

// Knives hidden in a floor plate. When the runner comes near, the plate's marks flash and the
// knives spring up and stay; their damage zone kills. Jump them.
class KnifeTrapRunModeController : public ObstacleRunModeBase {
public:
    static constexpr float kHiddenY = -0.65f;
    static constexpr float kWarnTime = 0.3f;  // the flash before the knives spring
    static constexpr float kRiseTime = 0.12f;

    GameTool::eSoundName audioStartName = GameTool::eSoundName::SwordFast;
    engine::Ref<engine::Transform> knivesTrans;
    engine::Ref<engine::SpriteRenderer> warningMark;
    engine::Ref<RunModeHazard> hazard;

    void ActiveObstacle() override;
    void PlayAudioStart();
    void DestroyObject() override;

private:
    bool sprung_ = false;
};

}  // namespace Modes

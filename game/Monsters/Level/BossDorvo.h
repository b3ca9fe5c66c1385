#pragma once
#include <random>
#include <vector>

#include "Monsters/Base/BossCanvasController.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/Behaviour.h"
#include "engine/nav/PathAgent.h"

namespace Monsters {

// A harmless wanderer of the night: once the countdown starts it shows a bubble naming the night's
// objective for 5 s, then for ever either stands 2 s or walks to one of its points.
class BossDorvo : public engine::Behaviour {
public:
    static constexpr float kBubbleSeconds = 5;
    static constexpr float kStandSeconds = 2;
    static constexpr float kArrived = 0.3f;
    static constexpr float kStuckSeconds = 1;

    engine::Ref<GameTool::RigAnimationController> skeDorvo;
    float moveSpeed = 2.5f;
    std::vector<engine::Ref<engine::Transform>> listPoint;  // the wander points
    engine::Ref<engine::PathAgent> pathAgent;  // its target transform is the destination marker
    int ran = 0;                               // the point walked to
    engine::Ref<BossCanvasController> canvasControl;
    bool walking = false;

    void ShowChatBox();
    void Idling();
    void Running();

    // "Monsters/BossDorvo", without points (the level adds them).
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    engine::Routine DelayStartMove();
    engine::Routine DelayShowChatBox();
    engine::Routine DelayRandomDistance();
    bool Arrived() const;
    bool Stuck();
    engine::Vector3 lastPosition_;
    double stuckSince_ = 0;
    std::mt19937 random_;
};

}  // namespace Monsters

#pragma once
#include "GameTool/Pooling/BasePooling.h"

namespace GameTool {
class RigAnimationController;
}

namespace Night {

// The death body left where a crew figure was killed in place. Pooled ("CharacterDie").
class CharacterDieController : public GameTool::BasePooling {
public:
    engine::Ref<GameTool::RigAnimationController> animationController;

    // Wears "skin/A" + id (bot skin) or "skin/B" + id, plays "die_green" once, blood above it.
    virtual void SetAnimDead(int skinId, bool isBotSkin);
    void SetScaleX(float value);
};

}  // namespace Night

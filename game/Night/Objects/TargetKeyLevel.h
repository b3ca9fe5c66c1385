#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// The delivery point, which is also the level's start point: keys (key night) and blood (blood
// night) are brought here.
class TargetKeyLevel : public engine::Behaviour {
public:
    virtual void ActiveWayPoint(bool show) { (void)show; }
    virtual void SetFillZelmoSpriteRender(float value) { (void)value; }
};

}  // namespace Night

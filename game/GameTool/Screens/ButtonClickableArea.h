#pragma once
#include "engine/core/Behaviour.h"

namespace GameTool {

// Makes the whole rectangle of its image take touches, transparent pixels included.
class ButtonClickableArea : public engine::Behaviour {
protected:
    void Awake() override;
};

}  // namespace GameTool

#pragma once
#include "engine/core/Behaviour.h"

namespace GameTool {

// Opens the mode selection popup when its scene starts.
class MenuSpawner : public engine::Behaviour {
protected:
    void Start() override;
};

}  // namespace GameTool

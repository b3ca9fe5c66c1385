#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace GameTool {

// A button that goes straight to the night scene, at once and without the curtain (the scene
// loader's tidy-up still runs first).
class LoadSceneGame : public engine::Behaviour {
public:
    engine::Ref<engine::Button> loadScene;

protected:
    void Awake() override;
};

}  // namespace GameTool

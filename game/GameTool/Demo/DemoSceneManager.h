#pragma once
#include "engine/core/Behaviour.h"

namespace GameTool {

// The framework's example scene ("DemoScene"): a camera, the screen canvas with the screen
// manager, and a toast; it opens the example menu when it starts.
class DemoSceneManager : public engine::Behaviour {
public:
    static void RegisterScene();

protected:
    void Start() override;
};

}  // namespace GameTool

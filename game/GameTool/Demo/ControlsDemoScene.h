#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace GameTool {

class SingleJoystick;

// The framework's controls example ("ControlsDemoScene"): a marker in the world steered by the
// on-screen stick (or the arrow keys), kept inside the camera's view. The state dump gains
// "marker": its position.
class ControlsDemoScene : public engine::Behaviour {
public:
    engine::Ref<SingleJoystick> joystick;
    float speed = 4;  // world units per second at full tilt

    static void RegisterScene();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void KeepOnScreen();
};

}  // namespace GameTool

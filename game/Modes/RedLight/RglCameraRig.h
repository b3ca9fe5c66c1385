#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Modes {

// Keeps the red-light camera level with the player's walker along the field: the camera's x
// follows the player (a little ahead of it) between the field's ends, its height stays.
class RglCameraRig : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float leadX = 2.5f;
    float minX = 0, maxX = 0;

protected:
    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};

}  // namespace Modes

#pragma once
#include "engine/tween/Vector3Tween.h"

namespace engine {

// Moves toward an end point while hopping: `jumps` arcs of height `power` along +y (engine-internal).
class JumpTween final : public Vector3Tween {
public:
    JumpTween(Getter getter, Setter setter, Vector3 end, float power, int jumps, float seconds);

protected:
    bool CaptureShape() override;
    void Render(float fraction, int incrementalLoops, bool callbacks) override;

private:
    Vector3 endSetting_;
    Vector3 change_{};
    float power_;
    int jumps_;
};

}  // namespace engine

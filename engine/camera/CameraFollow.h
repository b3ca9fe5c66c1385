#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"

namespace engine {

class CameraShake;
class NumericBoundaries;

// One thing the camera follows: its position plus an offset, weighted per axis by influence.
struct CameraTarget {
    Ref<Transform> target;
    Vector2 offset{};
    float influenceH = 1;
    float influenceV = 1;
};

// Moves its object (the camera) toward the influence-weighted average of its targets, with
// exponential smoothing, inside the numeric boundaries when there are any.
class CameraFollow : public Behaviour {
public:
    enum class UpdateType { LateUpdate = 0, FixedUpdate = 1, ManualUpdate = 2 };

    std::vector<CameraTarget> targets;
    bool followHorizontal = true;
    bool followVertical = true;
    // Seconds to close most of the distance; 0 follows at once.
    float horizontalSmoothness = 0.15f;
    float verticalSmoothness = 0.15f;
    UpdateType updateType = UpdateType::LateUpdate;
    // Half the view size in world units (set by whoever owns the camera), for the boundaries.
    Vector2 viewHalfExtents{};
    Ref<NumericBoundaries> boundaries;

    void AddTarget(Transform* t, Vector2 offset = {}, float influenceH = 1, float influenceV = 1);
    void RemoveTarget(Transform* t);  // every entry of that transform
    void RemoveAllTargets() { targets.clear(); }
    // The point the targets ask for, or false when no live target has influence.
    bool TargetPoint(Vector2& out) const;
    // Jumps to the target point at once.
    void CenterOnTargets();
    // One follow step of dt seconds (manual mode calls this itself).
    void Move(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int lateSystem_ = 0, fixedSystem_ = 0;
};

}  // namespace engine

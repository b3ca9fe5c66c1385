#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/render/LineRenderer.h"

namespace RopeWrapper {

// Draws the rope from the hand (`startPos`) to its tip (this object) as a line, bends it around
// the corners of "Wall" polygons that come between them, unbends it when the way is clear again,
// and pulls the tip home along the bends. Line point 0 is the hand, the last point the tip, the
// points between are bends (point 1 the one nearest the hand).
class RopeWrapController : public engine::Behaviour {
public:
    static constexpr const char* WRAPLAYERNAME = "Wall";
    // Most bends a rope keeps; a wrap beyond them is refused.
    static constexpr int kMaxBends = 32;
    static constexpr float kPullStep = 0.65f;    // units per physics step of the final pull
    static constexpr float kHomeDistance = 0.01f;

    engine::Ref<engine::Behaviour> ropeControl;  // the owner; implements IRopeOwner
    engine::Ref<engine::Transform> startPos;
    bool isPullDragItem = false;
    bool checkAddPosline = false;
    engine::Ref<engine::LineRenderer> ropeLineRenderer;
    std::vector<bool> pivotSwingList;
    bool isRopeAnchored = false;
    int pivotsAdded = 0;
    float oldAngle = 0, currentAngle = 0;
    float pushOutIncrement = 0;
    engine::RaycastHit2D rayToClosestPivotPoint;
    std::vector<engine::Vector3> lstPosMove;

    void RopeIsJustShot();
    void RopeIsReleased();
    void PullDragItem();
    void SetRopeEndPoints();

    // The bend at b between a and c in degrees: 0 for a straight rope, up to 180 folded back.
    // A zero-length side gives 0; the cosine is clamped so rounding never makes it undefined.
    static float BendAngle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);

protected:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    uint32_t WallMask() const;
    void TryWrap();
    void TryUnwrap();
    bool WayBlocked(engine::Vector2 from, engine::Vector2 to, float part, engine::RaycastHit2D* hit) const;
    void StepStraightPull();
    void ReachedHome();
    void MeasureAngle(engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    std::vector<engine::Vector3> Points() const;
    void SetPoints(std::vector<engine::Vector3> points);

    bool warnedCap_ = false;
};

}  // namespace RopeWrapper

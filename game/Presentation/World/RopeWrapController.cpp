/*
 * Keeps a line renderer's points in step with a rope that bends around wall corners, and brings
 * its tip back to the hand. While the rope is anchored, each physics step casts a ray from the
 * hand to point 1 and then either adds one bend or tries to remove one. Pulling home follows a
 * tween along the bends when there are at least two, then straight steps until ReachedHome resets
 * the tip and tells the owner. The line renderer holds the points themselves, so changes are made
 * on a copy from Points and written back with SetPoints.
 */
#include "Presentation/World/RopeWrapController.h"

#include <algorithm>
#include <cmath>

#include "Presentation/World/IRopeOwner.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tweens.h"

namespace RopeWrapper {

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kSamePoint = 1e-4f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

Vector2 ClampLength(Vector2 v, float max) {
    float len = v.Magnitude();
    return len > max && len > 0 ? v * (max / len) : v;
}
}  // namespace

float RopeWrapController::BendAngle(Vector2 a, Vector2 b, Vector2 c) {
    float ab = Vector2::Distance(a, b), bc = Vector2::Distance(b, c), ac = Vector2::Distance(a, c);
    if (ab <= kSamePoint || bc <= kSamePoint) return 0;
    // The law of cosines with its sign turned, so the result is the turn at b and not the inner
    // angle. Sides 3 and 4 with ac 7 give cosine 1 and 0 degrees, ac 5 gives 90, and ac 1 gives
    // 180.
    float cosine = (ac * ac - ab * ab - bc * bc) / (2 * ab * bc);
    return std::acos(std::clamp(cosine, -1.f, 1.f)) * kRadToDeg;
}

uint32_t RopeWrapController::WallMask() const { return engine::LayerMask::GetMask({WRAPLAYERNAME}); }

std::vector<Vector3> RopeWrapController::Points() const {
    return ropeLineRenderer ? ropeLineRenderer->Positions() : std::vector<Vector3>{};
}

void RopeWrapController::SetPoints(std::vector<Vector3> points) {
    if (ropeLineRenderer) ropeLineRenderer->SetPositions(std::move(points));
}

void RopeWrapController::Start() {
    if (engine::LayerMask::NameToLayer(WRAPLAYERNAME) < 0)
        engine::Log::Error(
            "This script will not work properly unless a layer with name 'RopeWrapLayer' is defined in layer list! \n"
            "The obstacles that the rope is supposed to wrap around, should be on RopeWrapLayer.");
    if (!ropeLineRenderer) {
        engine::Log::Warning("RopeWrapController on " + GetGameObject()->Name() + ": no line renderer; the rope is not drawn");
        return;
    }
    pushOutIncrement = ropeLineRenderer->StartWidth() / 10;
    ropeLineRenderer->SetPositionCount(2);
    SetRopeEndPoints();
}

void RopeWrapController::RopeIsJustShot() {
    isRopeAnchored = true;
    // The two points must exist first, as SetRopeEndPoints returns without writing when there are
    // fewer.
    if (ropeLineRenderer) ropeLineRenderer->SetPositionCount(2);
    SetRopeEndPoints();
}

void RopeWrapController::RopeIsReleased() {
    isRopeAnchored = false;
    if (ropeLineRenderer) ropeLineRenderer->SetPositionCount(0);
    pivotsAdded = 0;
    pivotSwingList.clear();
}

void RopeWrapController::SetRopeEndPoints() {
    auto points = Points();
    if (points.size() < 2 || !startPos) return;
    points.front() = startPos->Position();
    points.back() = GetTransform()->Position();
    SetPoints(std::move(points));
}

void RopeWrapController::LateUpdate() {
    if (isRopeAnchored || isPullDragItem) SetRopeEndPoints();
}

bool RopeWrapController::WayBlocked(Vector2 from, Vector2 to, float part, engine::RaycastHit2D* hit) const {
    // `part` shortens the ray so that it can stop before the far point.
    float distance = Vector2::Distance(from, to) * part;
    if (distance <= kSamePoint) return false;  // a zero-length segment blocks nothing
    auto found = engine::Physics2D::Raycast(from, to - from, distance, WallMask());
    if (hit) *hit = found;
    return bool(found);
}

void RopeWrapController::FixedUpdate() {
    if (isRopeAnchored && startPos) {
        // The ends are refreshed before the ray is cast; with no bends point 1 is the tip, and its
        // old position would give a wrong answer.
        SetRopeEndPoints();
        auto points = Points();
        if (points.size() >= 2) {
            if (WayBlocked(startPos->Position(), points[1], 1, &rayToClosestPivotPoint))
                TryWrap();
            else
                TryUnwrap();
        }
    }
    if (isPullDragItem) StepStraightPull();
}

void RopeWrapController::MeasureAngle(Vector2 a, Vector2 b, Vector2 c) {
    oldAngle = currentAngle;
    currentAngle = BendAngle(a, b, c);
}

void RopeWrapController::TryUnwrap() {
    if (pivotsAdded < 1 || pivotSwingList.empty()) return;
    auto points = Points();
    Vector2 start = startPos->Position();
    // The ray looks past the nearest bend to the point after it. It stops at 95 percent of the
    // way, so that a wall touching that point, often a bend itself, does not count as in the way.
    if (points.size() < 3 || WayBlocked(start, points[2], 0.95f, nullptr)) return;
    MeasureAngle(start, points[1], points[2]);
    if (!(currentAngle > oldAngle)) return;
    // TryWrap stored the sign of this same cross product as `> 0`; here it is `< 0`, so the two
    // match only once the hand has swung to the other side of the bend. The angle test above also
    // asks that the turn be growing since the last measurement.
    bool side = Cross(Vector2(points[2]) - Vector2(points[1]), start - Vector2(points[1])) < 0;
    if (side != pivotSwingList.back()) return;
    pivotsAdded -= 1;
    // New bends go in at point 1 and at the back of this list, so the back entry belongs to point
    // 1. Both must be removed together.
    pivotSwingList.pop_back();
    points.erase(points.begin() + 1);
    SetPoints(std::move(points));
}

void RopeWrapController::TryWrap() {
    engine::Collider2D* wall = rayToClosestPivotPoint.collider.Get();
    if (!wall) return;
    auto polygon = wall->GetGameObject()->GetComponent<engine::PolygonCollider2D>();
    auto body = wall->AttachedRigidbody();
    if (!polygon || !body) {
        engine::Log::Warning("RopeWrapController: wall " + wall->GetGameObject()->Name() +
                             " needs a polygon collider and a body to be wrapped around");
        return;
    }
    if (pivotsAdded >= kMaxBends) {
        if (!warnedCap_) engine::Log::Warning("RopeWrapController: the rope already has the most bends it keeps");
        warnedCap_ = true;
        return;
    }
    // The corner nearest the hit; on a tie the earlier corner of the outline.
    Vector2 hit = rayToClosestPivotPoint.point;
    auto corners = polygon->WorldPoints();
    if (corners.empty()) return;
    Vector2 vertex = corners.front();
    for (auto c : corners)
        if (Vector2::Distance(c, hit) < Vector2::Distance(vertex, hit)) vertex = c;

    auto points = Points();
    Vector2 start = startPos->Position();
    // The push is at most five increments, half the line's start width: a width of 0.2 gives an
    // increment of 0.02 and a push of up to 0.1.
    Vector2 bend = vertex + ClampLength(vertex - body->WorldCenterOfMass(), 5 * pushOutIncrement);
    // A bend on the current nearest point (or on the hand) adds nothing but a fold; refuse it.
    if (Vector2::Distance(bend, points[1]) <= kSamePoint || Vector2::Distance(vertex, points[1]) <= kSamePoint ||
        Vector2::Distance(bend, start) <= kSamePoint)
        return;
    pivotSwingList.push_back(Cross(Vector2(points[1]) - vertex, start - vertex) > 0);
    points.insert(points.begin() + 1, Vector3(vertex));
    pivotsAdded += 1;
    SetPoints(points);
    // Called while point 1 is still the corner itself, so a pull restarted here passes through the
    // corner; the pushed-off place is written to the line afterwards.
    PullDragItem();
    // Push the new bend off the wall, away from its centre.
    points = Points();
    if (points.size() >= 2) {
        points[1] = Vector3(bend);
        SetPoints(std::move(points));
    }
}

void RopeWrapController::PullDragItem() {
    if (!checkAddPosline) return;
    // A wrap during the pull starts it again, and the earlier tween must not go on moving the tip
    // as well.
    engine::Tweens::KillByTarget(engine::Ref<engine::Transform>(GetTransform()));
    auto points = Points();
    lstPosMove.clear();
    // Bends only, from the tip's side to the hand's: a line of hand, A, B, tip gives B, A. With
    // fewer than two the tip goes straight home.
    for (int i = int(points.size()) - 2; i >= 1; --i) lstPosMove.push_back(points[size_t(i)]);
    if (lstPosMove.size() < 2) {
        isPullDragItem = true;
        return;
    }
    engine::Ref<RopeWrapController> self(this);
    engine::Tweens::DOPath(engine::Ref<engine::Transform>(GetTransform()), lstPosMove, 0.2f, engine::PathType::Linear, 10)
        .SetEase(engine::Ease::Linear)
        .OnWaypointChange([self](int index) {
            if (!self || index < 2 || !self->ropeLineRenderer) return;
            auto points = self->Points();
            if (points.size() >= 3) {
                // The bend before the removed point becomes the tip's slot, which the next
                // SetRopeEndPoints overwrites. The size test keeps two points for the ends.
                points.pop_back();
                self->SetPoints(std::move(points));
            }
        })
        .OnComplete([self] {
            if (self) self->isPullDragItem = true;
        });
}

void RopeWrapController::StepStraightPull() {
    if (!startPos) return;
    engine::Transform* tip = GetTransform();
    Vector2 home = startPos->Position();
    Vector2 at = tip->Position();
    if (Vector2::Distance(at, home) > kHomeDistance) {
        // The last step is just the distance left, so the tip can't overshoot: from 1.5 away it
        // goes to 0.85, 0.2 and then 0, and arrival is handled in that same step.
        Vector2 step = ClampLength(home - at, kPullStep);
        at += step;
        tip->SetPosition({at.x, at.y, 0});
    }
    if (Vector2::Distance(at, home) <= kHomeDistance) ReachedHome();
}

void RopeWrapController::ReachedHome() {
    engine::Transform* tip = GetTransform();
    tip->SetParent(startPos.Get(), false);
    tip->SetLocalPosition({});
    tip->SetLocalScale({1, 1, 1});
    tip->SetLocalRotation(0);
    if (auto* owner = dynamic_cast<IRopeOwner*>(ropeControl.Get())) owner->RopeReturnedHome();
    // Cleared after the owner's call, so values the owner gives these flags inside
    // RopeReturnedHome do not last.
    isRopeAnchored = false;
    isPullDragItem = false;
    checkAddPosline = false;
}

}  // namespace RopeWrapper

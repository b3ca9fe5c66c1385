/*
 * Works out angles, points on circles and nearest or farthest points in the plane. Angle gives
 * only an unsigned angle; LookEuler and AddAngle add the sign from the side on which the vector
 * lies. The circle helpers all end in GetPositionByAngle, and the distance searches share Pick,
 * which returns a pointer into the list it was given.
 */
#include "GameTool/Math2DUlts.h"

#include <cmath>
#include <optional>

#include "engine/core/Mathf.h"
#include "engine/core/Random.h"

namespace GameTool {

using engine::Vector2;
using engine::Vector3;

namespace {
// Wrapped in an optional because Pick skips items without a position; the component overloads use
// that for null entries, while a plain point always has one.
auto Self() {
    return [](const Vector3& p) { return std::optional(p); };
}
// Both comparisons are strict, so an equal distance leaves the earlier point in place.
bool Farther(float d, float best) { return d > best; }
bool Nearer(float d, float best) { return d < best; }
}  // namespace

float Math2DUlts::Angle(Vector2 from, Vector2 to) {
    float lengths = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1, where acos would give NaN, hence the clamp.
    return std::acos(engine::Mathf::Clamp(Vector2::Dot(from, to) / lengths, -1.f, 1.f)) * RadToDeg;
}

Vector3 Math2DUlts::LookEuler(Vector2 forward, EDirection direction) {
    float a;
    if (direction == EDirection::Y) {
        a = Angle({0, 1}, forward.Normalized());
        // Positive turns run counter-clockwise, so a direction to the right of up needs a negative
        // one: (1, 0) gives -90 and (-1, 0) gives 90.
        if (forward.x >= 0) a = -a;
    } else {
        a = Angle({1, 0}, forward);
        if (forward.y <= 0) a = -a;
    }
    return {0, 0, a};
}

float Math2DUlts::LookAt(Vector2 forward, EDirection direction) { return LookEuler(forward, direction).z; }

float Math2DUlts::RotateTowards(float from, Vector2 to, float delta, EDirection direction) {
    float step = std::fabs(delta);
    // From 170 toward -170 the turn is 20, not -340. With a delta of 5 the result is 175; with 30
    // it is 190, as the sum is not wrapped back.
    float turn = engine::Mathf::DeltaAngle(from, LookAt(to, direction));
    return from + engine::Mathf::Clamp(turn, -step, step);
}

Vector2 Math2DUlts::GetDirectionByAngle(float angle) {
    return {std::cos(angle * DegToRad), std::sin(angle * DegToRad)};
}

Vector3 Math2DUlts::GetPositionByAngle(float angle, Vector3 point, float radius) {
    return point + Vector3(GetDirectionByAngle(angle) * radius);
}

Vector3 Math2DUlts::GetRandomPositionCircle(Vector3 point, float radius) {
    // The radius is fixed, so the point lies on the rim and not somewhere inside.
    return GetPositionByAngle(engine::Random::Range(-180.f, 180.f), point, radius);
}

Vector3 Math2DUlts::GetRandomPositionCircle(Vector3 point, float radiusFrom, float radiusTo) {
    return GetRandomPositionCircle(point, -180.f, 180.f, radiusFrom, radiusTo);
}

Vector3 Math2DUlts::GetRandomPositionCircle(Vector3 point, float angleFrom, float angleTo, float radius) {
    return GetPositionByAngle(engine::Random::Range(angleFrom, angleTo), point, radius);
}

Vector3 Math2DUlts::GetRandomPositionCircle(Vector3 point, float angleFrom, float angleTo, float radiusFrom,
                                            float radiusTo) {
    // Drawn into a local first: C++ leaves the order of argument evaluation open, and the two
    // draws could otherwise swap places in the random sequence.
    float angle = engine::Random::Range(angleFrom, angleTo);
    return GetPositionByAngle(angle, point, engine::Random::Range(radiusFrom, radiusTo));
}

Vector3 Math2DUlts::GetCenter(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    Vector3 sum;
    for (const Vector3& p : points) sum += p;
    return sum / static_cast<float>(points.size());
}

Vector3 Math2DUlts::MaxDistance(Vector3 point, const std::vector<Vector3>& points) {
    const Vector3* best = Pick(point, points, Self(), Farther);
    return best ? *best : point;
}

Vector3 Math2DUlts::MinDistance(Vector3 point, const std::vector<Vector3>& points) {
    const Vector3* best = Pick(point, points, Self(), Nearer);
    return best ? *best : point;
}

std::vector<Vector3> Math2DUlts::MidPoints(const std::vector<Vector3>& points) {
    std::vector<Vector3> mids;
    // Starting at 1 means an empty list or a single point yields no midpoints, and the callers
    // then answer with the given point. Three points yield two.
    for (size_t i = 1; i < points.size(); ++i) mids.push_back((points[i - 1] + points[i]) / 2.f);
    return mids;
}

Vector3 Math2DUlts::MinDistanceMidPointOfPolygon(Vector3 point, const std::vector<Vector3>& points) {
    return MinDistance(point, MidPoints(points));
}

Vector3 Math2DUlts::MaxDistanceMidPointOfPolygon(Vector3 point, const std::vector<Vector3>& points) {
    return MaxDistance(point, MidPoints(points));
}

Vector2 Math2DUlts::AddAngle(Vector2 forward, float angle) {
    // The vector's own signed angle from the x axis, to which the turn is added: (0, 2) turned by
    // 90 goes from 90 to 180 and becomes (-2, 0).
    float own = Angle({1, 0}, forward);
    if (forward.y <= 0) own = -own;
    return GetDirectionByAngle(own + angle) * forward.Magnitude();
}

Vector3 Math2DUlts::MinCircleCut(Vector3 pos, float radius, const std::vector<Vector3>& points) {
    std::vector<Vector3> cuts;
    for (size_t i = 1; i < points.size(); ++i) {
        // Circles of equal radius around both ends meet above and below the segment's middle. Half
        // the length over the radius is therefore the cosine of the angle between the segment and
        // a cut.
        Vector2 half = Vector2(points[i] - points[i - 1]) / 2.f;
        // acos is only defined on [-1, 1]: a half-length beyond the radius is clamped to it.
        float ratio = radius > 0 ? engine::Mathf::Clamp(half.Magnitude() / radius, -1.f, 1.f) : 1.f;
        float t = std::acos(ratio) * RadToDeg;
        // One cut on each side. For (0, 0) to (6, 0) with radius 5 the ratio is 0.6 and t about
        // 53.13, giving (3, 4) and (3, -4).
        for (float turn : {t, -t})
            cuts.push_back(points[i - 1] + Vector3(AddAngle(half, turn).Normalized() * radius));
    }
    return MinDistance(pos, cuts);
}

Vector2 Math2DUlts::Random() {
    return {static_cast<float>(engine::Random::Range(-1, 1)), static_cast<float>(engine::Random::Range(-1, 1))};
}

Vector2 Math2DUlts::Random(float minX, float minY, float maxX, float maxY) {
    float x = engine::Random::Range(minX, maxX);
    return {x, engine::Random::Range(minY, maxY)};
}

}  // namespace GameTool

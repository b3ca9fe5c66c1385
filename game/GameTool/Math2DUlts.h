#pragma once
#include <optional>
#include <vector>

#include "GameTool/EDirection.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace GameTool {

// 2D geometry helpers. Angles are in degrees; rotations are turns about z, as the engine's
// transforms have them. Random ranges of floats include both ends, of whole numbers exclude the
// upper end. Empty point lists answer the given point (or null) instead of reading past the end.
class Math2DUlts {
public:
    static constexpr float DegToRad = 0.017453292f;
    static constexpr float RadToDeg = 57.29578f;

    // The unsigned angle between two directions, 0 to 180; 0 when either has no length.
    static float Angle(engine::Vector2 from, engine::Vector2 to);

    // (0, 0, a): the turn that points the chosen axis along forward.
    static engine::Vector3 LookEuler(engine::Vector2 forward, EDirection direction);
    static float LookAt(engine::Vector2 forward, EDirection direction);
    // `from` turned toward LookAt(to) by at most delta degrees, the short way round.
    static float RotateTowards(float from, engine::Vector2 to, float delta, EDirection direction);

    static engine::Vector2 GetDirectionByAngle(float angle);
    static engine::Vector3 GetPositionByAngle(float angle, engine::Vector3 point, float radius);
    static engine::Vector3 GetRandomPositionCircle(engine::Vector3 point, float radius);
    static engine::Vector3 GetRandomPositionCircle(engine::Vector3 point, float radiusFrom, float radiusTo);
    static engine::Vector3 GetRandomPositionCircle(engine::Vector3 point, float angleFrom, float angleTo,
                                                   float radius);
    static engine::Vector3 GetRandomPositionCircle(engine::Vector3 point, float angleFrom, float angleTo,
                                                   float radiusFrom, float radiusTo);

    static engine::Vector3 GetCenter(const std::vector<engine::Vector3>& points);
    // The farthest / nearest of the points (the first one wins ties).
    static engine::Vector3 MaxDistance(engine::Vector3 point, const std::vector<engine::Vector3>& points);
    static engine::Vector3 MinDistance(engine::Vector3 point, const std::vector<engine::Vector3>& points);
    // By the positions of the components' transforms: the farthest transform, the nearest component.
    template <class C>
    static engine::Transform* MaxDistance(engine::Vector3 point, const std::vector<C*>& components);
    template <class C>
    static C* MinDistance(engine::Vector3 point, const std::vector<C*>& components);
    // Of the midpoints of consecutive points, the nearest / farthest.
    static engine::Vector3 MinDistanceMidPointOfPolygon(engine::Vector3 point, const std::vector<engine::Vector3>& points);
    static engine::Vector3 MaxDistanceMidPointOfPolygon(engine::Vector3 point, const std::vector<engine::Vector3>& points);

    // forward turned by angle degrees, keeping its length.
    static engine::Vector2 AddAngle(engine::Vector2 forward, float angle);
    // Where a circle of that radius around each point of a segment's ends cuts toward the other
    // end, for each consecutive pair; the cut nearest to pos. The cosine is clamped, so a segment
    // longer than the circle's diameter cuts on its own line.
    static engine::Vector3 MinCircleCut(engine::Vector3 pos, float radius, const std::vector<engine::Vector3>& points);

    // (x, y), each a whole number drawn from [-1, 1): -1 or 0.
    static engine::Vector2 Random();
    static engine::Vector2 Random(float minX, float minY, float maxX, float maxY);

private:
    template <class T, class Pos, class Better>
    static const T* Pick(engine::Vector3 point, const std::vector<T>& items, Pos pos, Better better);
    static std::vector<engine::Vector3> MidPoints(const std::vector<engine::Vector3>& points);
};

template <class T, class Pos, class Better>
const T* Math2DUlts::Pick(engine::Vector3 point, const std::vector<T>& items, Pos pos, Better better) {
    const T* best = nullptr;
    float bestDistance = 0;
    for (const T& item : items) {
        auto position = pos(item);
        if (!position) continue;
        float d = (*position - point).SqrMagnitude();
        if (!best || better(d, bestDistance)) {
            best = &item;
            bestDistance = d;
        }
    }
    return best;
}

template <class C>
engine::Transform* Math2DUlts::MaxDistance(engine::Vector3 point, const std::vector<C*>& components) {
    auto pos = [](C* c) { return c ? std::optional(c->GetTransform()->Position()) : std::nullopt; };
    C* const* best = Pick(point, components, pos, [](float d, float bestD) { return d > bestD; });
    return best ? (*best)->GetTransform() : nullptr;
}

template <class C>
C* Math2DUlts::MinDistance(engine::Vector3 point, const std::vector<C*>& components) {
    auto pos = [](C* c) { return c ? std::optional(c->GetTransform()->Position()) : std::nullopt; };
    C* const* best = Pick(point, components, pos, [](float d, float bestD) { return d < bestD; });
    return best ? *best : nullptr;
}

}  // namespace GameTool

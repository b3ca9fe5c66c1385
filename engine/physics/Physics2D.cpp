/*
 * Answers overlap, ray and shape-cast queries against the Box2D world and holds the settings that
 * steer them. A query brings a stale world up to date, gathers candidates through a box query or
 * Box2D's ray cast, filters them by layer mask and trigger setting, and sorts what passes the
 * exact test. The public queries build a shape and a transform, hand them to the shared helpers,
 * then return the first result or the whole list. Install ties stepping and resetting to the
 * frame, and the layer matrix kept here decides which layers collide.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsDebugOverlay.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The initial values here are the defaults that the reset hook restores by assigning a fresh
// Settings, so a field added with its default is reset as well.
struct Settings {
    Vector2 gravity{0, -9.81f};
    bool hitTriggers = true;
    bool startInColliders = true;
    bool autoSimulation = true;
    // One row per layer: bit b of row a is set when layers a and b collide. Rows are kept
    // symmetric by IgnoreLayerCollision.
    std::array<uint32_t, LayerMask::kLayerCount> matrix;
    Settings() { matrix.fill(LayerMask::kEverything); }
};

Settings& Set() {
    static Settings s;
    return s;
}

bool Accepts(const Collider2D* c, uint32_t mask) {
    return LayerMask::Contains(mask, c->GetGameObject()->Layer()) && (Set().hitTriggers || !c->IsTrigger());
}

// A collider with several fixtures can be found once per fixture. Sorting by id puts its copies
// side by side, which std::unique needs to drop them.
void SortByCreation(std::vector<Collider2D*>& found) {
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->InstanceId() < b->InstanceId(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

// The box query only narrows the candidates; b2TestOverlap then decides on the real shapes. Only
// child 0 of the query shape is used, which is enough for the circles and boxes built here, as
// each has a single child.
std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& xf, uint32_t mask) {
    PhysicsWorld::SyncIfStale();
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    std::vector<Collider2D*> found;
    PhysicsWorld::QueryBox(box, [&](b2Fixture* f, Collider2D* c) {
        // A rejected candidate also returns true, so the query goes on to the next one.
        if (!Accepts(c, mask)) return true;
        const b2Shape* s = f->GetShape();
        for (int i = 0; i < s->GetChildCount(); ++i)
            if (b2TestOverlap(&shape, 0, s, i, xf, f->GetBody()->GetTransform())) {
                found.push_back(c);
                // One overlapping child is enough to report the collider.
                break;
            }
        return true;
    });
    SortByCreation(found);
    return found;
}

// The cap is applied to an already sorted list, so it cuts from the end; a cap of 0 gives an empty
// list.
std::vector<Ref<Collider2D>> ToRefs(const std::vector<Collider2D*>& found, size_t cap = SIZE_MAX) {
    std::vector<Ref<Collider2D>> out;
    for (size_t i = 0; i < found.size() && i < cap; ++i) out.emplace_back(found[i]);
    return out;
}

b2CircleShape Circle(float radius) {
    b2CircleShape c;
    // A zero or negative radius becomes a tiny circle, so the query still has a shape to test.
    c.m_radius = std::max(radius, 0.0001f);
    return c;
}

b2PolygonShape Box(Vector2 size) {
    b2PolygonShape p;
    // SetAsBox takes half extents: a size of (2, 1) becomes 1 and 0.5. The lower limit keeps a
    // zero or negative side from making a degenerate polygon.
    p.SetAsBox(std::max(size.x / 2, 0.0001f), std::max(size.y / 2, 0.0001f));
    return p;
}

// Angles come in as degrees and b2Rot takes radians, so 90 becomes about 1.5708.
b2Transform Xf(Vector2 at, float angleDeg) { return b2Transform({at.x, at.y}, b2Rot(angleDeg * kDegToRad)); }

// KeepNearest has left one hit per collider, so comparing ids on equal distances settles the order
// completely.
void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider.Get()->InstanceId() < b.collider.Get()->InstanceId();
    });
}

// Keeps each collider's nearest hit.
void KeepNearest(std::vector<RaycastHit2D>& hits, RaycastHit2D hit) {
    for (auto& h : hits)
        if (h.collider == hit.collider) {
            // Strictly less, so on a tie the earlier hit stays. A hit recorded at distance 0 for a
            // start inside the collider is therefore not replaced by a later one.
            if (hit.distance < h.distance) h = hit;
            return;
        }
    hits.push_back(hit);
}

// Collects hits in two passes, first the shapes that contain the origin and then those the ray
// enters. Both go through KeepNearest, so a collider made of several fixtures still gives one hit.
std::vector<RaycastHit2D> Ray(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    float len = direction.Magnitude();
    // Guards the division below. Written as !(distance > 0), the test also turns away a NaN
    // distance.
    if (len <= 0 || !(distance > 0)) return hits;
    PhysicsWorld::SyncIfStale();
    // Normalised so that distance is in world units whatever the length of direction: (0, 5) with
    // distance 10 ends 10 units up, not 50.
    Vector2 dir = direction / len;
    Vector2 end = origin + dir * distance;
    // Box2D's ray cast reports no hit on a circle or polygon that contains the start point, so
    // those are found by a point test. With the setting off, such a shape gives no hit.
    if (Set().startInColliders) {
        b2AABB at;
        at.lowerBound.Set(origin.x, origin.y);
        at.upperBound.Set(origin.x, origin.y);
        PhysicsWorld::QueryBox(at, [&](b2Fixture* f, Collider2D* c) {
            if (Accepts(c, mask) && f->TestPoint({origin.x, origin.y}))
                KeepNearest(hits, {Ref<Collider2D>(c), origin, -dir, origin, 0, 0});
            return true;
        });
    }
    struct Callback : b2RayCastCallback {
        std::vector<RaycastHit2D>* hits;
        uint32_t mask;
        Vector2 origin, dir;
        float distance;
        float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
            auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
            // Returning -1 makes Box2D ignore this fixture and carry on with the ray at its full
            // length.
            if (!c || !Accepts(c, mask)) return -1;
            // Box2D reports a fraction of the whole ray: 0.25 of a distance of 10 is 2.5. A ray
            // has no width, so the contact point is also given where ShapeCast gives the shape's
            // position.
            KeepNearest(*hits, {Ref<Collider2D>(c), {p.x, p.y}, {n.x, n.y}, {p.x, p.y}, fraction * distance, fraction});
            return 1;  // keep going: every hit along the ray
        }
    } cb;
    cb.hits = &hits;
    cb.mask = mask;
    cb.origin = origin;
    cb.dir = dir;
    cb.distance = distance;
    PhysicsWorld::World().RayCast(&cb, {origin.x, origin.y}, {end.x, end.y});
    // Box2D reports fixtures in no particular order along the ray, so First depends on this sort.
    SortHits(hits);
    return hits;
}

// Moves the shape in a straight line without turning it. Candidates come from one box around the
// whole sweep; each of their child shapes is tested for overlap at the start and, failing that,
// for the moment of contact.
std::vector<RaycastHit2D> ShapeCast(const b2Shape& shape, Vector2 origin, float angle, Vector2 direction, float distance,
                                    uint32_t mask) {
    std::vector<RaycastHit2D> hits;
    b2Transform start = Xf(origin, angle);
    float len = direction.Magnitude();
    if (len <= 0 || !(distance > 0)) {
        // Here the hits stay in creation order, carry a zero normal and are returned whatever
        // startInColliders says.
        for (auto* c : Overlapping(shape, start, mask)) hits.push_back({Ref<Collider2D>(c), origin, {}, origin, 0, 0});
        return hits;
    }
    PhysicsWorld::SyncIfStale();
    Vector2 dir = direction / len;
    Vector2 travel = dir * distance;
    b2AABB a, b;
    shape.ComputeAABB(&a, start, 0);
    shape.ComputeAABB(&b, Xf(origin + travel, angle), 0);
    // Because the shape does not rotate, the start and end boxes together enclose the whole sweep:
    // a circle of radius 1 moved 10 to the right from (0, 0) gives (-1, -1) to (11, 1).
    a.Combine(b);
    b2DistanceProxy caster;
    caster.Set(&shape, 0);
    PhysicsWorld::QueryBox(a, [&](b2Fixture* f, Collider2D* c) {
        if (!Accepts(c, mask)) return true;
        const b2Shape* s = f->GetShape();
        const b2Transform& xf = f->GetBody()->GetTransform();
        for (int i = 0; i < s->GetChildCount(); ++i) {
            // A child already overlapping at the start is never passed to b2ShapeCast. With
            // startInColliders off it adds nothing, but the collider's other children can still be
            // hit.
            if (b2TestOverlap(&shape, 0, s, i, start, xf)) {
                if (Set().startInColliders) KeepNearest(hits, {Ref<Collider2D>(c), origin, -dir, origin, 0, 0});
                continue;
            }
            b2ShapeCastInput in;
            // The candidate is proxy A and stands still; the cast shape is proxy B, the one that
            // translationB moves.
            in.proxyA.Set(s, i);
            in.proxyB = caster;
            in.transformA = xf;
            in.transformB = start;
            in.translationB.Set(travel.x, travel.y);
            b2ShapeCastOutput out;
            // Lambda is the fraction of travel at contact, so a value above 1 would lie beyond the
            // end of the cast.
            if (!b2ShapeCast(&out, &in) || out.lambda > 1) continue;
            Vector2 n{out.normal.x, out.normal.y};
            // Turned round when it points along the cast, so the reported normal never faces the
            // way the shape travels.
            if (Vector2::Dot(n, dir) > 0) n = -n;
            // The fourth value is where the shape's origin stands at contact: from (0, 0) with
            // travel (10, 0) and lambda 0.4 it is (4, 0), at distance 4.
            KeepNearest(hits, {Ref<Collider2D>(c), {out.point.x, out.point.y}, n, origin + travel * out.lambda,
                               out.lambda * distance, out.lambda});
        }
        return true;
    });
    SortHits(hits);
    return hits;
}

// Counts on sorted input, where the front is the nearest hit; for a cast of no length it is the
// oldest collider. No hits give a default RaycastHit2D.
RaycastHit2D First(const std::vector<RaycastHit2D>& hits) { return hits.empty() ? RaycastHit2D{} : hits.front(); }
}  // namespace

void Physics2D::Install() {
    // The static initialiser runs the lambda on the first call only, so repeated calls do not
    // register the systems twice.
    static const bool installed = [] {
        Application::AddSystem(FramePhase::FixedStep, [] {
            // Read at each fixed step, so switching auto simulation takes effect without
            // registering anything again.
            if (Set().autoSimulation) PhysicsWorld::Step(Time::FixedDeltaTime());
        });
        Application::AddResetHook([] {
            PhysicsWorld::Reset();
            Set() = Settings{};
            LayerMask::ResetNames();
        });
        PhysicsDebugOverlay::Install();
        return true;
    }();
    (void)installed;
}

Vector2 Physics2D::Gravity() { return Set().gravity; }
// Box2D keeps its own gravity value, so the setting and the world are written together.
void Physics2D::SetGravity(Vector2 g) {
    Set().gravity = g;
    PhysicsWorld::World().SetGravity({g.x, g.y});
}
bool Physics2D::QueriesHitTriggers() { return Set().hitTriggers; }
void Physics2D::SetQueriesHitTriggers(bool hit) { Set().hitTriggers = hit; }
bool Physics2D::QueriesStartInColliders() { return Set().startInColliders; }
void Physics2D::SetQueriesStartInColliders(bool start) { Set().startInColliders = start; }
bool Physics2D::AutoSimulation() { return Set().autoSimulation; }
void Physics2D::SetAutoSimulation(bool on) { Set().autoSimulation = on; }
void Physics2D::Simulate(float dt) { PhysicsWorld::Step(dt); }
void Physics2D::SyncTransforms() { PhysicsWorld::SyncTransforms(); }

// Changes both rows so that the answer does not depend on argument order: ignoring 8 and 9 clears
// bit 9 of row 8 and bit 8 of row 9. An index outside the table changes nothing.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || b < 0 || a >= LayerMask::kLayerCount || b >= LayerMask::kLayerCount) return;
    auto& m = Set().matrix;
    if (ignore) {
        m[size_t(a)] &= ~LayerMask::Bit(b);
        m[size_t(b)] &= ~LayerMask::Bit(a);
    } else {
        m[size_t(a)] |= LayerMask::Bit(b);
        m[size_t(b)] |= LayerMask::Bit(a);
    }
    // Pairs already touching are filtered again at the next step.
    for (auto* c : PhysicsWorld::Colliders())
        for (auto* f : c->Fixtures()) f->Refilter();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

bool Physics2D::LayersCollide(int a, int b) {
    if (a < 0 || a >= LayerMask::kLayerCount) return true;
    return LayerMask::Contains(Set().matrix[size_t(a)], b);
}

// A bad index gives a mask with all 32 bits set.
uint32_t Physics2D::GetLayerCollisionMask(int layer) {
    return layer >= 0 && layer < LayerMask::kLayerCount ? Set().matrix[size_t(layer)] : LayerMask::kEverything;
}

Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, uint32_t mask) {
    PhysicsWorld::SyncIfStale();
    // A box with no size still meets the boxes around it, since touching counts as overlap;
    // TestPoint then checks the shape itself.
    b2AABB at;
    at.lowerBound.Set(point.x, point.y);
    at.upperBound.Set(point.x, point.y);
    std::vector<Collider2D*> found;
    PhysicsWorld::QueryBox(at, [&](b2Fixture* f, Collider2D* c) {
        if (Accepts(c, mask) && f->TestPoint({point.x, point.y})) found.push_back(c);
        return true;
    });
    SortByCreation(found);
    return found.empty() ? Ref<Collider2D>() : Ref<Collider2D>(found.front());
}

Ref<Collider2D> Physics2D::OverlapCircle(Vector2 centre, float radius, uint32_t mask) {
    auto found = Overlapping(Circle(radius), Xf(centre, 0), mask);
    return found.empty() ? Ref<Collider2D>() : Ref<Collider2D>(found.front());
}

std::vector<Ref<Collider2D>> Physics2D::OverlapCircleAll(Vector2 centre, float radius, uint32_t mask) {
    return ToRefs(Overlapping(Circle(radius), Xf(centre, 0), mask));
}

int Physics2D::OverlapCircleNonAlloc(Vector2 centre, float radius, std::vector<Ref<Collider2D>>& results, int maxResults,
                                     uint32_t mask) {
    // The previous contents of results are replaced, not added to. A negative maxResults is raised
    // to 0 first, as it would otherwise become a huge size_t and lift the cap.
    results = ToRefs(Overlapping(Circle(radius), Xf(centre, 0), mask), size_t(std::max(maxResults, 0)));
    return int(results.size());
}

Ref<Collider2D> Physics2D::OverlapBox(Vector2 centre, Vector2 size, float angle, uint32_t mask) {
    auto found = Overlapping(Box(size), Xf(centre, angle), mask);
    return found.empty() ? Ref<Collider2D>() : Ref<Collider2D>(found.front());
}

std::vector<Ref<Collider2D>> Physics2D::OverlapBoxAll(Vector2 centre, Vector2 size, float angle, uint32_t mask) {
    return ToRefs(Overlapping(Box(size), Xf(centre, angle), mask));
}

int Physics2D::OverlapBoxNonAlloc(Vector2 centre, Vector2 size, float angle, std::vector<Ref<Collider2D>>& results,
                                  int maxResults, uint32_t mask) {
    results = ToRefs(Overlapping(Box(size), Xf(centre, angle), mask), size_t(std::max(maxResults, 0)));
    return int(results.size());
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    return First(Ray(origin, direction, distance, mask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, uint32_t mask) {
    return Ray(origin, direction, distance, mask);
}

// Direction and distance come from the same difference, so a hit's fraction runs from 0 at start
// to 1 at end. Equal points give no hit.
RaycastHit2D Physics2D::Linecast(Vector2 start, Vector2 end, uint32_t mask) {
    return First(Ray(start, end - start, (end - start).Magnitude(), mask));
}

std::vector<RaycastHit2D> Physics2D::LinecastAll(Vector2 start, Vector2 end, uint32_t mask) {
    return Ray(start, end - start, (end - start).Magnitude(), mask);
}

RaycastHit2D Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, uint32_t mask) {
    // The angle is 0 because turning a circle about its centre changes nothing.
    return First(ShapeCast(Circle(radius), origin, 0, direction, distance, mask));
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                                   uint32_t mask) {
    return ShapeCast(Circle(radius), origin, 0, direction, distance, mask);
}

// The angle is in degrees and is held for the whole sweep.
RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance, uint32_t mask) {
    return First(ShapeCast(Box(size), origin, angle, direction, distance, mask));
}

std::vector<RaycastHit2D> Physics2D::BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance, uint32_t mask) {
    return ShapeCast(Box(size), origin, angle, direction, distance, mask);
}

}  // namespace engine

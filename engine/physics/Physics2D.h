#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The physics settings and queries. The world steps once per fixed step of the frame (after the
// fixed updates), unless auto simulation is off.
//
// Queries see colliders as the last step (or SyncTransforms) placed them; colliders added or
// enabled since are brought in first. They take a layer mask and skip triggers when
// QueriesHitTriggers() is off. Order of results, documented and stable:
// - overlap queries: by collider creation (the older collider first); a result cap keeps the
//   first that many in that order;
// - casts: by distance along the cast, ties by creation; each collider at most once, at its
//   nearest hit. A cast that starts inside a collider hits it at distance 0 (while
//   QueriesStartInColliders() is on) with the normal against the cast.
class Physics2D {
public:
    static constexpr int kDefaultRaycastLayers = int(~LayerMask::Bit(2));  // all but "Ignore Raycast"
    static constexpr uint32_t kAllLayers = LayerMask::kEverything;

    // Hooks the fixed step, the reset and the debug overlay into the frame (once; the physics
    // components call it).
    static void Install();

    static Vector2 Gravity();
    static void SetGravity(Vector2 g);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static bool QueriesStartInColliders();
    static void SetQueriesStartInColliders(bool start);
    static bool AutoSimulation();
    static void SetAutoSimulation(bool on);
    // One step by hand (what the frame does when auto simulation is on).
    static void Simulate(float dt);
    static void SyncTransforms();

    // The collision matrix: by default every layer meets every layer.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static bool LayersCollide(int a, int b);
    static uint32_t GetLayerCollisionMask(int layer);

    // Overlaps.
    static Ref<Collider2D> OverlapPoint(Vector2 point, uint32_t mask = kAllLayers);
    static Ref<Collider2D> OverlapCircle(Vector2 centre, float radius, uint32_t mask = kAllLayers);
    static std::vector<Ref<Collider2D>> OverlapCircleAll(Vector2 centre, float radius, uint32_t mask = kAllLayers);
    // Fills `results` with at most `maxResults` colliders; returns how many.
    static int OverlapCircleNonAlloc(Vector2 centre, float radius, std::vector<Ref<Collider2D>>& results, int maxResults,
                                     uint32_t mask = kAllLayers);
    static Ref<Collider2D> OverlapBox(Vector2 centre, Vector2 size, float angle, uint32_t mask = kAllLayers);
    static std::vector<Ref<Collider2D>> OverlapBoxAll(Vector2 centre, Vector2 size, float angle, uint32_t mask = kAllLayers);
    static int OverlapBoxNonAlloc(Vector2 centre, Vector2 size, float angle, std::vector<Ref<Collider2D>>& results,
                                  int maxResults, uint32_t mask = kAllLayers);

    // Rays and lines (a zero direction or distance casts nothing).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = 1e6f, uint32_t mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = 1e6f,
                                                uint32_t mask = kDefaultRaycastLayers);
    static RaycastHit2D Linecast(Vector2 start, Vector2 end, uint32_t mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> LinecastAll(Vector2 start, Vector2 end, uint32_t mask = kDefaultRaycastLayers);

    // Shape casts: the shape swept from origin along direction. A zero direction or distance is an
    // overlap test whose hits have distance 0.
    static RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = 1e6f,
                                   uint32_t mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction, float distance = 1e6f,
                                                   uint32_t mask = kDefaultRaycastLayers);
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, float angle, Vector2 direction, float distance = 1e6f,
                                uint32_t mask = kDefaultRaycastLayers);
    static std::vector<RaycastHit2D> BoxCastAll(Vector2 origin, Vector2 size, float angle, Vector2 direction,
                                                float distance = 1e6f, uint32_t mask = kDefaultRaycastLayers);
};

}  // namespace engine

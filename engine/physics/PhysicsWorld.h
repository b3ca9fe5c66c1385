#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

class b2World;
class b2Fixture;
struct b2AABB;

namespace engine {

class Collider2D;
class Rigidbody2D;

// The one Box2D world behind the physics components, and the fixed step: transforms to bodies,
// the Box2D step, bodies back to transforms, then the callbacks: collision enters and exits in the
// order Box2D found them, then those of the solid pairs without a dynamic body that a body asked
// for (Rigidbody2D::SetReportKinematicContacts), then trigger enters, stays and exits, both in pair
// order (the lower collider creation index first), each delivered to the first collider's side,
// then the second's. Callbacks run one at a time; an enter or stay of our bookkeeping whose
// collider left the world in an earlier callback is dropped (it had its exits then), and so is a
// trigger exit.
class PhysicsWorld {
public:
    static b2World& World();
    // Changes whenever the world is rebuilt (the engine's reset); handles of an older world are void.
    static uint64_t Generation() { return generation_; }

    // One fixed step of `dt` seconds. Hooked into the frame's fixed-step stage by Physics2D.
    static void Step(float dt);
    // Brings colliders and bodies in line with their objects without stepping (queries call it when
    // colliders were added or enabled since the last step).
    static void SyncTransforms();
    static void SyncIfStale();

    // Colliders are listed while enabled and active (from on-enable to on-disable, which always
    // runs before destruction), so the list holds plain pointers.
    static void Register(Collider2D* collider);
    static void Unregister(Collider2D* collider);
    static void Register(Rigidbody2D* body);
    // A body came or went, or a collider moved in the hierarchy: colliders look up their body again.
    static void AttachmentsChanged();
    static uint64_t AttachGeneration() { return attachGeneration_; }
    static void MarkStale();

    // Reports and forgets every pair of our bookkeeping (triggers, asked-for kinematic contacts) of
    // a collider that leaves the simulation.
    static void ReportExits(Collider2D& collider);

    // Every fixture whose box meets `box`, with its collider, in no particular order.
    static void QueryBox(const b2AABB& box, const std::function<bool(b2Fixture*, Collider2D*)>& visit);
    // The colliders enabled in active objects.
    static std::vector<Collider2D*> Colliders();

    static void Reset();

private:
    static void FullSync();
    static void QuickSync();

    // Read for every collider every step: kept where the compiler can inline them.
    static inline uint64_t generation_ = 1;
    static inline uint64_t attachGeneration_ = 1;
};

}  // namespace engine

#pragma once
#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

// Implemented by a behaviour that wants the physics callbacks of its object. The physics step
// calls them on the active, enabled behaviours of a collider's object and, when different, of its
// body's object. Trigger hooks: a pair of colliders where at least one is a trigger and at least
// one has a body (enter on the first step they overlap, stay on each later step, exit when they
// part or one is disabled, deactivated or loses its simulation). Collision hooks: two solid
// colliders begin or stop touching, where one of the bodies is dynamic or, kinematic against
// kinematic or static, where one of them asks for it (Rigidbody2D::SetReportKinematicContacts).
class ICollisionHandler2D {
public:
    virtual ~ICollisionHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(const Collision2D& collision) {}
    virtual void OnCollisionExit2D(const Collision2D& collision) {}
};

}  // namespace engine

#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

// A contact point between two solid colliders.
struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;  // from the receiver's collider toward the other
};

// What a collision hook receives: the receiver's own collider, the other collider and its body,
// the contact points when the touch began and the relative velocity (other minus own).
struct Collision2D {
    Ref<Collider2D> otherCollider;  // the receiver's own collider
    Ref<Collider2D> collider;       // the other one
    Ref<Rigidbody2D> rigidbody;     // the other collider's body, if any
    std::vector<ContactPoint2D> contacts;
    Vector2 relativeVelocity;
};

}  // namespace engine

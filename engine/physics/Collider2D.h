#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/WorldPlacement.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// Base of the 2D colliders: a shape on its object, placed by the transform (position, rotation and
// scale) plus an offset. It belongs to the nearest Rigidbody2D on its object or above; without one
// it is a fixed collider that follows its transform. A trigger collider only reports overlaps; a
// solid one also collides. Disabling the collider or deactivating its object removes it from the
// simulation and the queries at once and reports trigger exits to both sides.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    // Friction and bounciness of solid contacts.
    float Friction() const { return friction_; }
    void SetFriction(float f);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float b);

    // The body it belongs to (null for a fixed collider).
    Ref<Rigidbody2D> AttachedRigidbody() const;
    // The world box around the collider as the simulation last placed it (empty when not in it).
    Rect Bounds() const;
    bool OverlapPoint(Vector2 point) const;
    // Whether it belongs to a body (cheaper than AttachedRigidbody() inside the step).
    bool HasBody() const { return attached_.Get() != nullptr; }
    bool OnDynamicBody() const;
    // Whether the collider is part of the simulation now (it has shapes in the world).
    bool IsInWorld() const { return !fixtures_.empty(); }
    const std::vector<b2Fixture*>& Fixtures() const { return fixtures_; }

    // The outline pieces in local space (offset included).
    virtual std::vector<ColliderShape> LocalShapes() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    // Subclasses call it when the outline changes.
    void MarkShapeChanged();

private:
    bool WantsWorld() const;
    void Sync();
    void ResolveBody();
    void Rebuild(b2Body* host, const WorldPlacement& placement);
    void ReleaseFixtures(bool reportExits);
    void ReleaseOwnBody();
    b2Body* HostBody(const WorldPlacement& placement);

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    bool shapeChanged_ = true;

    std::vector<b2Fixture*> fixtures_;
    b2Body* ownBody_ = nullptr;  // the fixed body of a collider without a Rigidbody2D
    b2Body* builtOn_ = nullptr;
    uint64_t worldGeneration_ = 0;
    uint64_t attachGeneration_ = 0;
    Ref<Rigidbody2D> attached_;
    int registryIndex_ = -1;
    uint64_t registryGeneration_ = 0;
    int layer_ = -1;
    Vector2 builtScale_;
    Vector2 builtRelPosition_;
    float builtRelRotation_ = 0;
    WorldPlacement ownPlacement_;
    friend class PhysicsWorld;
    friend class Rigidbody2D;
};

}  // namespace engine

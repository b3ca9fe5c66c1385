#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/WorldPlacement.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Which parts of a body's placement the simulation may not change.
enum RigidbodyConstraints2D : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezeRotation = 4,
    kFreezePosition = kFreezePositionX | kFreezePositionY,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

// The settings of a body, with the defaults a new one gets.
struct Rigidbody2DDef {
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    bool simulated = true;
    uint32_t constraints = kFreezeNone;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    float mass = 1;  // dynamic bodies; spread over the colliders by area
    // Kinematic and static bodies: see Rigidbody2D::SetReportKinematicContacts.
    bool reportKinematicContacts = false;
};

// A simulated body. Its object's transform and the body follow each other: the transform moved by
// game code teleports the body at the next physics step (kinematic bodies driven that way keep no
// velocity), and the simulation writes dynamic and moving kinematic bodies back to the transform
// after the step. Colliders on its object and its children (down to the next body) belong to it.
// A body that is not simulated takes no part in contacts, triggers or queries.
class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    void Apply(const Rigidbody2DDef& def);

    RigidbodyType2D BodyType() const { return def_.bodyType; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return def_.bodyType == RigidbodyType2D::Kinematic; }
    bool Simulated() const { return def_.simulated; }
    // Turning simulation off reports trigger exits of its colliders at once.
    void SetSimulated(bool simulated);
    uint32_t Constraints() const { return def_.constraints; }
    void SetConstraints(uint32_t constraints);
    bool FreezeRotation() const { return (def_.constraints & kFreezeRotation) != 0; }
    void SetFreezeRotation(bool freeze);
    float LinearDrag() const { return def_.linearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return def_.angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return def_.gravityScale; }
    void SetGravityScale(float scale);
    float Mass() const { return def_.mass; }
    void SetMass(float mass);
    // Box2D makes no contact between two kinematic bodies or a kinematic and a static one (a
    // collider without a body counts as static). A body that asks for them gets collision enters
    // and exits for those pairs from our own overlap bookkeeping, as for any other pair: its solid
    // colliders against solid colliders of other bodies, kinematic against kinematic or static,
    // within the layer matrix; either body asking is enough. They only report: nothing pushes.
    // Disabling, deactivating or unsimulating either side reports the exit at once, like triggers.
    bool ReportKinematicContacts() const { return def_.reportKinematicContacts; }
    void SetReportKinematicContacts(bool report);

    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    float AngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    void AddForce(Vector2 force, bool impulse = false);

    // The body's placement (the transform's until the first step).
    Vector2 Position() const;
    float Rotation() const;
    // Moves a kinematic body there over the next step (it gets the velocity to arrive in time).
    void MovePosition(Vector2 position);
    Vector2 WorldCenterOfMass() const;

    // The Box2D body (null until the first step after activation, and while inactive).
    b2Body* Body() const { return body_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool CanBeDisabled() const override { return false; }

private:
    void CreateBody();
    void DestroyBody();
    void ReleaseColliders();
    void ApplyMassAndConstraints();
    void SyncFromTransform();
    void WriteToTransform();
    void BeforeStep(float dt);
    void AfterStep();

    Rigidbody2DDef def_;
    b2Body* body_ = nullptr;
    uint64_t worldGeneration_ = 0;
    WorldPlacement lastPlacement_;
    Vector2 pendingVelocity_;
    float pendingAngular_ = 0;
    bool hasMoveTarget_ = false;
    Vector2 moveTarget_;
    Vector2 frozenPosition_;
    friend class PhysicsWorld;
    friend class Collider2D;
};

}  // namespace engine

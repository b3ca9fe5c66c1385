/*
 * Ties a game object to a Box2D body and carries movement both ways. PhysicsWorld's sync calls
 * CreateBody and then SyncFromTransform; its step calls BeforeStep, runs Box2D and calls
 * AfterStep, which ends by writing the result to the transform. Settings live in def_ and are
 * copied to the body when there is one, so setters also work without it. Both directions share
 * lastPlacement_, which tells an outside move from one the simulation made. Angles are degrees
 * here and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/WorldPlacement.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979f;

b2BodyType ToBox2D(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        default: return b2_staticBody;
    }
}
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }
}  // namespace

// No Box2D body is made here: being registered is what lets the next SyncTransforms create one,
// once the object is active.
Rigidbody2D::Rigidbody2D() {
    Physics2D::Install();
    PhysicsWorld::Register(this);
    PhysicsWorld::AttachmentsChanged();
}

// The body exists only while the object is active, and on-disable runs before any destruction.
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::Apply(const Rigidbody2DDef& def) {
    bool simulated = def.simulated;
    def_ = def;
    PhysicsWorld::MarkStale();  // its colliders may change lists
    // Store the opposite flag first, or SetSimulated would see no change and return before it
    // updates the body.
    def_.simulated = !simulated;
    SetSimulated(simulated);
    if (body_) {
        body_->SetType(ToBox2D(def_.bodyType));
        body_->SetLinearDamping(def_.linearDrag);
        body_->SetAngularDamping(def_.angularDrag);
        body_->SetGravityScale(def_.gravityScale);
        ApplyMassAndConstraints();
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    def_.bodyType = type;
    PhysicsWorld::MarkStale();  // its colliders change lists
    if (body_) {
        body_->SetType(ToBox2D(type));
        // Changing the type makes Box2D recompute the mass from the fixtures, so the configured
        // mass has to be put back.
        ApplyMassAndConstraints();
    }
}

void Rigidbody2D::SetReportKinematicContacts(bool report) {
    if (def_.reportKinematicContacts == report) return;
    def_.reportKinematicContacts = report;
    PhysicsWorld::MarkStale();  // its colliders change lists
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (def_.simulated == simulated) return;
    def_.simulated = simulated;
    // Release while the fixtures are still on the body, since ReleaseColliders finds the colliders
    // through them.
    if (!simulated && body_) ReleaseColliders();
    if (body_) body_->SetEnabled(simulated);
    PhysicsWorld::MarkStale();
}

void Rigidbody2D::SetConstraints(uint32_t constraints) {
    // Bits outside kFreezeAll are dropped. Only the rotation freeze is passed to Box2D; BeforeStep
    // and AfterStep enforce the position axes.
    def_.constraints = constraints & kFreezeAll;
    if (body_) ApplyMassAndConstraints();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    SetConstraints(freeze ? def_.constraints | kFreezeRotation : def_.constraints & ~uint32_t(kFreezeRotation));
}

void Rigidbody2D::SetLinearDrag(float drag) {
    def_.linearDrag = std::max(drag, 0.f);
    if (body_) body_->SetLinearDamping(def_.linearDrag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    def_.angularDrag = std::max(drag, 0.f);
    if (body_) body_->SetAngularDamping(def_.angularDrag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    def_.gravityScale = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
    // Zero or negative input becomes 0.0001, because AddForce divides by the mass.
    def_.mass = std::max(mass, 0.0001f);
    if (body_) ApplyMassAndConstraints();
}

Vector2 Rigidbody2D::Velocity() const {
    if (!body_) return pendingVelocity_;
    auto v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
    // Kept even without a body, as CreateBody starts the new one with this velocity.
    pendingVelocity_ = v;
    if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const { return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngular_; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    pendingAngular_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vector2 force, bool impulse) {
    if (!body_ || def_.bodyType != RigidbodyType2D::Dynamic) {
        // An impulse on a dynamic body not yet created becomes velocity at once: 6 at mass 2 adds
        // 3 units per second. A plain force has no step to act over and is dropped, as is any push
        // on a kinematic or static body.
        if (impulse && def_.bodyType == RigidbodyType2D::Dynamic) pendingVelocity_ += force / def_.mass;
        return;
    }
    if (impulse)
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        body_->ApplyForceToCenter({force.x, force.y}, true);
}

Vector2 Rigidbody2D::Position() const {
    if (body_) return {body_->GetPosition().x, body_->GetPosition().y};
    const Transform* t = GetTransform();
    return t ? Vector2(t->Position()) : Vector2{};
}

float Rigidbody2D::Rotation() const {
    if (body_) return body_->GetAngle() * kRadToDeg;
    const Transform* t = GetTransform();
    return t ? t->Rotation() : 0.f;
}

// Only records the target; the next simulated step moves the body there. A later call before that
// step replaces it.
void Rigidbody2D::MovePosition(Vector2 position) {
    hasMoveTarget_ = true;
    moveTarget_ = position;
}

Vector2 Rigidbody2D::WorldCenterOfMass() const {
    if (!body_) return Position();
    auto c = body_->GetWorldCenter();
    return {c.x, c.y};
}

void Rigidbody2D::OnEnable() { PhysicsWorld::MarkStale(); }

void Rigidbody2D::OnDisable() { DestroyBody(); }

void Rigidbody2D::OnDestroy() {
    DestroyBody();
    PhysicsWorld::AttachmentsChanged();
}

void Rigidbody2D::CreateBody() {
    // After a world reset body_ still points into the old world, so the generation must match too
    // before the body counts as existing.
    if (body_ && worldGeneration_ == PhysicsWorld::Generation()) return;
    Transform* t = GetGameObject()->GetTransform();
    Vector2 pos = t->Position();
    float rot = t->Rotation();
    b2BodyDef def;
    def.type = ToBox2D(def_.bodyType);
    def.position.Set(pos.x, pos.y);
    def.angle = rot * kDegToRad;
    def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
    def.angularVelocity = pendingAngular_ * kDegToRad;
    def.linearDamping = def_.linearDrag;
    def.angularDamping = def_.angularDrag;
    def.gravityScale = def_.gravityScale;
    def.enabled = def_.simulated;
    def.bullet = false;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = PhysicsWorld::World().CreateBody(&def);
    worldGeneration_ = PhysicsWorld::Generation();
    // Remember the placement the body was built from, so the SyncFromTransform that follows does
    // not see a move.
    lastPlacement_ = WorldPlacement::Of(*t);
    ApplyMassAndConstraints();
}

void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // A body of an older generation went with its world, so only the pointer is cleared. Otherwise
    // the colliders leave first and the velocities are saved while the body can still be read,
    // letting a re-enabled object carry on at the same speed.
    if (worldGeneration_ == PhysicsWorld::Generation()) {
        ReleaseColliders();
        pendingVelocity_ = Velocity();
        pendingAngular_ = AngularVelocity();
        PhysicsWorld::World().DestroyBody(body_);
    }
    body_ = nullptr;
}

void Rigidbody2D::ReleaseColliders() {
    // The colliders on it leave the world, reporting their exits.
    std::vector<Collider2D*> colliders;
    // Gather first and release afterwards, so the walk does not depend on fixtures being released.
    // A collider with several fixtures is listed once.
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext())
        if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer))
            if (std::find(colliders.begin(), colliders.end(), c) == colliders.end()) colliders.push_back(c);
    for (auto* c : colliders) c->ReleaseFixtures(true);
}

void Rigidbody2D::ApplyMassAndConstraints() {
    if (!body_) return;
    // Must come before the mass: when this flag changes, Box2D recomputes mass data from the
    // fixtures and would undo the scaling below.
    body_->SetFixedRotation((def_.constraints & kFreezeRotation) != 0);
    if (def_.bodyType == RigidbodyType2D::Dynamic) {
        b2MassData md;
        body_->GetMassData(&md);
        if (md.mass > 0 && !Near(md.mass, def_.mass)) {
            // Inertia scales with the mass, which keeps the distribution the fixtures gave: a
            // fixture mass of 4 with a configured mass of 2 gives k = 0.5 and halves both.
            float k = def_.mass / md.mass;
            md.mass = def_.mass;
            md.I *= k;
            body_->SetMassData(&md);
        }
    }
}

void Rigidbody2D::SyncFromTransform() {
    if (!body_) return;
    WorldPlacement now = WorldPlacement::Of(*GetGameObject()->GetTransform());
    // Equal to the last placement means nobody moved the object since our own write. Otherwise the
    // body is teleported, keeping its velocity, and woken so that it reacts at its new place.
    if (now.SameAs(lastPlacement_)) return;
    body_->SetTransform({now.position.x, now.position.y}, now.rotation * kDegToRad);
    body_->SetAwake(true);
    lastPlacement_ = now;
}

void Rigidbody2D::BeforeStep(float dt) {
    if (!body_ || !def_.simulated || def_.bodyType == RigidbodyType2D::Static) return;
    b2Vec2 v = body_->GetLinearVelocity();
    if (hasMoveTarget_ && dt > 0) {
        b2Vec2 p = body_->GetPosition();
        // The velocity that covers the distance in exactly one step: from x = 1 to 1.2 with dt =
        // 0.02 it is 10. Moving this way, not by teleporting, lets Box2D find contacts on the way.
        v.Set((moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt);
    }
    // Applied after the move target, so a frozen axis also ignores MovePosition.
    if (def_.constraints & kFreezePositionX) v.x = 0;
    if (def_.constraints & kFreezePositionY) v.y = 0;
    body_->SetLinearVelocity(v);
    frozenPosition_ = {body_->GetPosition().x, body_->GetPosition().y};
}

void Rigidbody2D::AfterStep() {
    if (!body_ || !def_.simulated || def_.bodyType == RigidbodyType2D::Static) return;
    if (hasMoveTarget_) {
        hasMoveTarget_ = false;
        // The velocity served only to reach the target; left in place, the body would coast on in
        // the next step.
        body_->SetLinearVelocity({0, 0});
    }
    // Contacts can still push a frozen axis during the step, so it returns to where BeforeStep
    // found it while the other axis keeps its result.
    if (def_.constraints & kFreezePosition) {
        b2Vec2 p = body_->GetPosition();
        bool fx = def_.constraints & kFreezePositionX, fy = def_.constraints & kFreezePositionY;
        b2Vec2 fixed(fx ? frozenPosition_.x : p.x, fy ? frozenPosition_.y : p.y);
        if (fixed.x != p.x || fixed.y != p.y) body_->SetTransform(fixed, body_->GetAngle());
    }
    WriteToTransform();
}

void Rigidbody2D::WriteToTransform() {
    if (!body_->IsAwake()) return;
    b2Vec2 p = body_->GetPosition();
    float rot = body_->GetAngle() * kRadToDeg;
    // Changes within 1e-5 are not written, and lastPlacement_ stays as it was, so slow drift adds
    // up: at 0.000004 per step the third step writes it.
    if (Near(p.x, lastPlacement_.position.x) && Near(p.y, lastPlacement_.position.y) && Near(rot, lastPlacement_.rotation))
        return;
    Transform* t = GetGameObject()->GetTransform();
    // Body positions are in world space, which equals local space only without a parent. The z
    // coordinate is the transform's own and is kept.
    if (t->Parent())
        t->SetPosition({p.x, p.y, t->Position().z});
    else
        t->SetLocalPosition({p.x, p.y, t->LocalPosition().z});
    if (!Near(rot, lastPlacement_.rotation)) t->SetRotation(rot);
    // Read back what the hierarchy made of it, so the next step does not take it for a move.
    lastPlacement_ = WorldPlacement::Of(*t);
}

}  // namespace engine

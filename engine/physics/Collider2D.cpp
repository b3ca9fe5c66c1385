/*
 * Keeps a collider's Box2D fixtures in step with its object. Setters that alter the shape only
 * raise a flag and mark the physics world stale; Sync later resolves the owning Rigidbody2D, gets
 * a host body from HostBody and calls Rebuild if anything baked into the fixtures has changed.
 * Generation numbers show when the Box2D world was replaced or the attachment may be outdated, and
 * must be compared before a stored body or fixture pointer is used. Leaving the simulation goes
 * through ReleaseFixtures, which reports exits before it destroys anything.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/WorldPlacement.h"

namespace engine {
namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;

// The tolerance keeps rounding noise in recomputed placements from causing a rebuild.
bool Near(float a, float b) { return std::fabs(a - b) <= 1e-5f; }
bool Near(Vector2 a, Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// Undoes the body's position, then its rotation. With the body at (1, 0) turned 90 degrees, the
// world point (1, 2) becomes (2, 0).
Vector2 ToBodyFrame(Vector2 world, Vector2 bodyPos, float bodyRotDeg) {
    float c = std::cos(-bodyRotDeg * kDegToRad), s = std::sin(-bodyRotDeg * kDegToRad);
    Vector2 d = world - bodyPos;
    return {d.x * c - d.y * s, d.x * s + d.y * c};
}
}  // namespace

Collider2D::Collider2D() { Physics2D::Install(); }

// Fixtures exist only while enabled, and on-disable runs before any destruction.
Collider2D::~Collider2D() = default;

// The sensor flag is handed to Box2D when Rebuild creates the fixtures, so a change needs new
// ones.
void Collider2D::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    shapeChanged_ = true;
    PhysicsWorld::MarkStale();
}

void Collider2D::SetOffset(Vector2 offset) {
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
    shapeChanged_ = true;
    PhysicsWorld::MarkStale();
}

// Friction affects neither outline nor mass, so live fixtures are updated in place; Rebuild passes
// the stored value to later ones.
void Collider2D::SetFriction(float f) {
    friction_ = std::max(f, 0.f);
    for (auto* fx : fixtures_) fx->SetFriction(friction_);
}

void Collider2D::SetBounciness(float b) {
    bounciness_ = std::clamp(b, 0.f, 1.f);
    for (auto* fx : fixtures_) fx->SetRestitution(bounciness_);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    // The cached body holds only while the generations match; otherwise the parents are searched,
    // leaving the cache for ResolveBody to update.
    if (attachGeneration_ == PhysicsWorld::AttachGeneration()) return attached_;
    GameObject* go = GetGameObject();
    return go ? go->GetComponentInParent<Rigidbody2D>() : Ref<Rigidbody2D>();
}

// Joins the boxes of all fixtures and their child shapes. The first one seeds the result, since a
// default b2AABB holds no usable values.
Rect Collider2D::Bounds() const {
    if (fixtures_.empty()) return {};
    b2AABB box;
    bool first = true;
    for (auto* f : fixtures_)
        for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2AABB a;
            f->GetShape()->ComputeAABB(&a, f->GetBody()->GetTransform(), i);
            if (first) box = a, first = false;
            else box.Combine(a);
        }
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x, box.upperBound.y - box.lowerBound.y};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (auto* f : fixtures_)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

void Collider2D::OnEnable() { PhysicsWorld::Register(this); }

// Fixtures and own body go while the collider is still registered.
void Collider2D::OnDisable() {
    ReleaseFixtures(true);
    ReleaseOwnBody();
    PhysicsWorld::Unregister(this);
}

// After a disable this finds nothing left to release, so exits are not reported twice.
void Collider2D::OnDestroy() {
    ReleaseFixtures(true);
    ReleaseOwnBody();
}

void Collider2D::OnTransformParentChanged() {
    attachGeneration_ = 0;
    PhysicsWorld::AttachmentsChanged();
}

bool Collider2D::OnDynamicBody() const {
    Rigidbody2D* rb = attached_.Get();
    return rb && rb->BodyType() == RigidbodyType2D::Dynamic;
}

// A collider without a rigidbody needs only to be active and enabled; with one, the body must be
// simulated too.
bool Collider2D::WantsWorld() const {
    if (!IsActiveAndEnabled()) return false;
    Rigidbody2D* rb = attached_.Get();
    return !rb || rb->Simulated();
}

void Collider2D::ResolveBody() {
    if (attachGeneration_ == PhysicsWorld::AttachGeneration()) return;
    attachGeneration_ = PhysicsWorld::AttachGeneration();
    Ref<Rigidbody2D> now = GetGameObject()->GetComponentInParent<Rigidbody2D>();
    if (now != attached_) {
        // Released before attached_ changes, so exits are reported while the collider still
        // belongs to its old body.
        ReleaseFixtures(true);
        attached_ = now;
    }
}

// Gives the body that carries the fixtures: the rigidbody's, created on demand, or a static one of
// the collider's own. Gaining a rigidbody drops the own body first.
b2Body* Collider2D::HostBody(const WorldPlacement& placement) {
    if (Rigidbody2D* rb = attached_.Get()) {
        ReleaseOwnBody();
        if (!rb->body_ || rb->worldGeneration_ != PhysicsWorld::Generation()) rb->CreateBody();
        return rb->body_;
    }
    if (!ownBody_ || worldGeneration_ != PhysicsWorld::Generation()) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(placement.position.x, placement.position.y);
        def.angle = placement.rotation * kDegToRad;
        ownBody_ = PhysicsWorld::World().CreateBody(&def);
        worldGeneration_ = PhysicsWorld::Generation();
        // A new body has no fixtures, and clearing builtOn_ makes Sync rebuild on it.
        fixtures_.clear();
        builtOn_ = nullptr;
    } else if (!placement.SameAs(ownPlacement_)) {
        ownBody_->SetTransform({placement.position.x, placement.position.y}, placement.rotation * kDegToRad);
    }
    ownPlacement_ = placement;
    return ownBody_;
}

// Brings the fixtures up to date with the object. The order matters: stale pointers are dropped
// first, then the owner is resolved, and only then is a host body chosen.
void Collider2D::Sync() {
    GameObject* go = GetGameObject();
    if (!go) return;
    if (worldGeneration_ != PhysicsWorld::Generation()) {
        // These pointers died with the old world, so they are forgotten without any destroy call.
        fixtures_.clear();
        ownBody_ = nullptr;
        builtOn_ = nullptr;
        worldGeneration_ = PhysicsWorld::Generation();
    }
    if (attachGeneration_ != PhysicsWorld::AttachGeneration()) ResolveBody();
    // A collider in the world is active and enabled: leaving either state takes it out at once.
    if (fixtures_.empty() && !WantsWorld()) {
        ReleaseFixtures(true);
        ReleaseOwnBody();
        return;
    }
    Transform* t = go->GetTransform();
    WorldPlacement placement = WorldPlacement::Of(*t);
    b2Body* host = HostBody(placement);
    if (!host) return;
    Vector2 relPos;
    float relRot = 0;
    Rigidbody2D* rb = attached_.Get();
    // Only a collider on an object below its rigidbody can shift relative to the body; moving
    // together leaves relPos and relRot unchanged and needs no rebuild.
    bool child = rb && rb->GetTransform() != t;
    if (child) {
        WorldPlacement body = WorldPlacement::Of(*rb->GetTransform());
        relPos = ToBodyFrame(placement.position, body.position, body.rotation);
        relRot = placement.rotation - body.rotation;
    }
    // Scale is compared because it is baked into the fixture vertices.
    bool rebuild = shapeChanged_ || builtOn_ != host || fixtures_.empty() || !Near(placement.scale, builtScale_) ||
                   (child && (!Near(relPos, builtRelPosition_) || !Near(relRot, builtRelRotation_)));
    if (rebuild) Rebuild(host, placement);
    int layer = go->Layer();
    if (layer != layer_) {
        layer_ = layer;
        // A layer change alters only which contacts are allowed, so Refilter is enough and the
        // fixtures stay.
        for (auto* f : fixtures_) f->Refilter();
    }
}

// Replaces the fixtures on the host and records the scale and relative pose they were built with,
// which Sync compares next time.
void Collider2D::Rebuild(b2Body* host, const WorldPlacement& placement) {
    // A rebuild keeps the trigger pairs: the bookkeeping compares overlaps, not fixtures.
    for (auto* f : fixtures_) {
        f->GetBody()->DestroyFixture(f);
    }
    fixtures_.clear();
    Transform* t = GetTransform();
    builtScale_ = placement.scale;
    Rigidbody2D* rb = attached_.Get();
    Transform* bt = rb ? rb->GetTransform() : t;
    WorldPlacement body = bt == t ? placement : WorldPlacement::Of(*bt);
    Vector2 bodyPos = body.position;
    float bodyRot = body.rotation;
    if (rb && bt != t) {
        builtRelPosition_ = ToBodyFrame(placement.position, bodyPos, bodyRot);
        builtRelRotation_ = placement.rotation - bodyRot;
    }
    // Local point -> world through the transform -> the body's frame (no scale in Box2D bodies).
    auto toBody = [t, bodyPos, bodyRot](Vector2 local) { return ToBodyFrame(t->TransformPoint(local), bodyPos, bodyRot); };
    // A circle cannot be stretched unevenly, so the larger axis counts, sign ignored: scale (2,
    // -3) gives 3.
    float radiusScale = std::max(std::fabs(placement.scale.x), std::fabs(placement.scale.y));
    auto shapes = ShapeBuilder::Build(LocalShapes(), toBody, radiusScale);
    float area = 0;
    for (auto& s : shapes) {
        b2MassData md;
        // At density 1 the computed mass equals the area.
        s->ComputeMass(&md, 1);
        area += md.mass;
    }
    // Spreads the rigidbody's mass over the total area: mass 2 on area 4 gives density 0.5. A zero
    // area falls back to 1 instead of dividing by zero.
    float density = rb && area > 0 ? rb->Mass() / area : 1.f;
    for (auto& s : shapes) {
        b2FixtureDef def;
        // CreateFixture clones the shape, so the local shapes may go when this method ends.
        def.shape = s.get();
        def.isSensor = isTrigger_;
        def.friction = friction_;
        def.restitution = bounciness_;
        def.density = density;
        // Leads from a fixture back to its collider; it is stored as a Collider2D pointer and has
        // to be read back as one.
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        fixtures_.push_back(host->CreateFixture(&def));
    }
    builtOn_ = host;
    shapeChanged_ = false;
    if (fixtures_.empty()) PhysicsWorld::MarkStale();  // left the world: the lists change
    layer_ = GetGameObject()->Layer();
    // Creating fixtures with density makes Box2D recompute the body's mass, so the rigidbody's own
    // settings are applied again last.
    if (rb) rb->ApplyMassAndConstraints();
}

void Collider2D::ReleaseFixtures(bool reportExits) {
    if (fixtures_.empty()) return;
    // Must run while fixtures_ is still filled and its fixtures exist.
    if (reportExits) PhysicsWorld::ReportExits(*this);
    // Fixtures of a replaced world are already gone; destroying them again would touch freed
    // memory.
    if (worldGeneration_ == PhysicsWorld::Generation())
        for (auto* f : fixtures_) {
                f->GetBody()->DestroyFixture(f);
        }
    fixtures_.clear();
    builtOn_ = nullptr;
    PhysicsWorld::MarkStale();
}

void Collider2D::ReleaseOwnBody() {
    if (ownBody_ && worldGeneration_ == PhysicsWorld::Generation()) {
        // DestroyBody also frees the fixtures on the body, so they are released first, or
        // fixtures_ would keep dangling pointers.
        ReleaseFixtures(true);
        PhysicsWorld::World().DestroyBody(ownBody_);
    }
    ownBody_ = nullptr;
}

}  // namespace engine

#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_world.h>
#include <box2d/b2_world_callbacks.h>

#include <algorithm>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/OverlapTracker.h"
#include "engine/physics/WorldPlacement.h"

namespace engine {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Box2D's contacts honour the layer matrix. Those of triggers (sensors) only feed the broad phase
// of the trigger bookkeeping; the collision hooks count solid contacts only.
class Filter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        Collider2D* ca = ColliderOf(a);
        Collider2D* cb = ColliderOf(b);
        if (!ca || !cb || ca == cb) return false;
        return Physics2D::LayersCollide(ca->GetGameObject()->Layer(), cb->GetGameObject()->Layer());
    }
};

struct CollisionEvent {
    Ref<Collider2D> a, b;
    std::vector<ContactPoint2D> contacts;  // normals from a toward b
    Vector2 relativeVelocity;             // b's velocity minus a's
    bool begin;
};

using PairKey = std::pair<const Collider2D*, const Collider2D*>;

PairKey KeyOf(const Collider2D* a, const Collider2D* b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

Vector2 VelocityAt(const b2Fixture* f, b2Vec2 p) {
    b2Vec2 v = f->GetBody()->GetLinearVelocityFromWorldPoint(p);
    return {v.x, v.y};
}

// Solid contacts per collider pair: a capsule touches with several fixtures, the hooks fire once.
class Listener : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override { Count(contact, +1); }
    void EndContact(b2Contact* contact) override { Count(contact, -1); }

    std::map<PairKey, int> touching;
    std::vector<CollisionEvent> events;
    bool recording = false;

private:
    void Count(b2Contact* contact, int delta) {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        Collider2D* a = ColliderOf(contact->GetFixtureA());
        Collider2D* b = ColliderOf(contact->GetFixtureB());
        if (!a || !b) return;
        int& n = touching[KeyOf(a, b)];
        int before = n;
        n = std::max(0, n + delta);
        bool begin = before == 0 && n > 0, end = before > 0 && n == 0;
        if (n == 0) touching.erase(KeyOf(a, b));
        if (!recording || (!begin && !end)) return;
        CollisionEvent e{Ref<Collider2D>(a), Ref<Collider2D>(b), {}, {}, begin};
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int points = contact->GetManifold()->pointCount;
        for (int i = 0; i < points; ++i) e.contacts.push_back({{wm.points[i].x, wm.points[i].y}, {wm.normal.x, wm.normal.y}});
        b2Vec2 at = points > 0 ? wm.points[0] : contact->GetFixtureA()->GetBody()->GetPosition();
        e.relativeVelocity = VelocityAt(contact->GetFixtureB(), at) - VelocityAt(contact->GetFixtureA(), at);
        events.push_back(std::move(e));
    }
};

struct State {
    std::unique_ptr<b2World> world;
    bool stale = true;
    Filter filter;
    Listener listener;
    OverlapTracker triggerPairs;
    OverlapTracker kinematicPairs;  // solid pairs without a dynamic body, for bodies that ask
    std::vector<Collider2D*> colliders;  // null: unregistered, compacted by the next sync
    std::vector<Ref<Rigidbody2D>> bodies;
    std::vector<Rigidbody2D*> stepBodies;  // active this step
    // Reused each step: in-world colliders off dynamic bodies, triggers and those on other bodies,
    // and the solid ones whose body reports its kinematic contacts.
    std::vector<Collider2D*> triggers, onBodies, reporting;
    // From the last full pass: colliders in the world on bodies, and fixed ones with their placement.
    struct Fixed {
        Collider2D* collider;
        GameObject* go;
        WorldPlacement placement;
        int layer;
    };
    std::vector<Fixed> fixed;
    std::vector<Collider2D*> bodyColliders;
};

State& S() {
    static State s;
    return s;
}

// The behaviours of the collider's object and, when it differs, its body's object.
template <class Fn>
void Deliver(Collider2D& self, const char* hook, Fn&& call) {
    GameObject* objects[2] = {self.GetGameObject(), nullptr};
    if (Rigidbody2D* rb = self.AttachedRigidbody().Get(); rb && rb->GetGameObject() != objects[0]) objects[1] = rb->GetGameObject();
    for (GameObject* go : objects) {
        if (!go) continue;
        Ref<GameObject> alive(go);
        // Components are only appended during a frame (destruction waits for its end): walk by index.
        for (size_t i = 0; alive && go->ActiveInHierarchy() && i < go->Components().size(); ++i) {
            Component* c = go->Components()[i].get();
            auto* h = c->IsAlive() ? dynamic_cast<ICollisionHandler2D*>(c) : nullptr;
            if (h) Lifecycle::Guard(c, hook, [&] { call(*h); });
        }
    }
}

void DeliverTrigger(Collider2D& self, Collider2D& other, OverlapPhase phase) {
    switch (phase) {
        case OverlapPhase::Enter: Deliver(self, "OnTriggerEnter2D", [&](ICollisionHandler2D& h) { h.OnTriggerEnter2D(other); }); break;
        case OverlapPhase::Stay: Deliver(self, "OnTriggerStay2D", [&](ICollisionHandler2D& h) { h.OnTriggerStay2D(other); }); break;
        case OverlapPhase::Exit: Deliver(self, "OnTriggerExit2D", [&](ICollisionHandler2D& h) { h.OnTriggerExit2D(other); }); break;
    }
}

void DispatchTriggers(const std::vector<OverlapEvent>& events, bool leaving) {
    for (auto& e : events) {
        Collider2D* a = e.first.Get();
        Collider2D* b = e.second.Get();
        if (!a || !b) continue;
        // A pair one of whose colliders left the world in an earlier callback already had its exit.
        if (!leaving && (!a->IsInWorld() || !b->IsInWorld())) continue;
        DeliverTrigger(*a, *b, e.phase);
        if ((a = e.first.Get()) && (b = e.second.Get())) DeliverTrigger(*b, *a, e.phase);
    }
}

Collision2D MakeCollision(Collider2D& own, Collider2D& other, const CollisionEvent& e, bool ownIsA) {
    Collision2D c;
    c.otherCollider = Ref<Collider2D>(&own);
    c.collider = Ref<Collider2D>(&other);
    c.rigidbody = other.AttachedRigidbody();
    for (auto p : e.contacts) c.contacts.push_back({p.point, ownIsA ? p.normal : -p.normal});
    c.relativeVelocity = ownIsA ? e.relativeVelocity : -e.relativeVelocity;
    return c;
}

// `dropLeft`: an enter whose collider left the world in an earlier callback is dropped (its
// exits were reported as it left; the pair's own exit, if it parted before, still comes).
void DispatchCollisions(std::vector<CollisionEvent> events, bool dropLeft) {
    for (auto& e : events) {
        Collider2D* a = e.a.Get();
        Collider2D* b = e.b.Get();
        if (!a || !b) continue;
        if (dropLeft && e.begin && (!a->IsInWorld() || !b->IsInWorld())) continue;
        const char* hook = e.begin ? "OnCollisionEnter2D" : "OnCollisionExit2D";
        Collision2D ca = MakeCollision(*a, *b, e, true), cb = MakeCollision(*b, *a, e, false);
        Deliver(*a, hook, [&](ICollisionHandler2D& h) { e.begin ? h.OnCollisionEnter2D(ca) : h.OnCollisionExit2D(ca); });
        if (e.a == nullptr || e.b == nullptr) continue;
        Deliver(*b, hook, [&](ICollisionHandler2D& h) { e.begin ? h.OnCollisionEnter2D(cb) : h.OnCollisionExit2D(cb); });
    }
}

// The trigger pairs without a dynamic body, queried from the smaller side.
bool TriggerPairFromTrigger(const Collider2D& trigger, const Collider2D& other) { return trigger.HasBody() || other.HasBody(); }
bool TriggerPairFromBody(const Collider2D& onBody, const Collider2D& other) { return onBody.IsTrigger() || other.IsTrigger(); }

// Two solid colliders of different bodies, at least one of them kinematic, neither dynamic (the
// origin is a solid one on a reporting body).
bool SolidPairWithoutDynamicBody(const Collider2D& origin, const Collider2D& other) {
    if (other.IsTrigger()) return false;
    const b2Body* a = origin.Fixtures().front()->GetBody();
    const b2Body* b = other.Fixtures().front()->GetBody();
    return a != b && (a->GetType() == b2_kinematicBody || b->GetType() == b2_kinematicBody);
}

// The contact points of two overlapping solid colliders now, normals from a toward b.
void AddContacts(b2Fixture* fa, b2Fixture* fb, std::vector<ContactPoint2D>& out) {
    const b2Shape* sa = fa->GetShape();
    const b2Shape* sb = fb->GetShape();
    const b2Transform& xa = fa->GetBody()->GetTransform();
    const b2Transform& xb = fb->GetBody()->GetTransform();
    b2Manifold m;
    float sign = 1;
    bool circleA = sa->GetType() == b2Shape::e_circle, circleB = sb->GetType() == b2Shape::e_circle;
    if (circleA && circleB) {
        b2CollideCircles(&m, static_cast<const b2CircleShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    } else if (!circleA && circleB) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2CircleShape*>(sb), xb);
    } else if (circleA) {
        b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(sb), xb, static_cast<const b2CircleShape*>(sa), xa);
        std::swap(sa, sb), std::swap(fa, fb), sign = -1;
    } else {
        b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(sa), xa, static_cast<const b2PolygonShape*>(sb), xb);
    }
    if (m.pointCount == 0) return;
    b2WorldManifold wm;
    wm.Initialize(&m, fa->GetBody()->GetTransform(), sa->m_radius, fb->GetBody()->GetTransform(), sb->m_radius);
    for (int i = 0; i < m.pointCount; ++i)
        out.push_back({{wm.points[i].x, wm.points[i].y}, {sign * wm.normal.x, sign * wm.normal.y}});
}

// Our solid-pair enters and exits as collision events (the bookkeeping's stays are not reported).
std::vector<CollisionEvent> ToCollisions(const std::vector<OverlapEvent>& overlaps) {
    std::vector<CollisionEvent> events;
    for (auto& o : overlaps) {
        Collider2D* a = o.first.Get();
        Collider2D* b = o.second.Get();
        if (o.phase == OverlapPhase::Stay || !a || !b) continue;
        CollisionEvent e{o.first, o.second, {}, {}, o.phase == OverlapPhase::Enter};
        if (e.begin)
            for (b2Fixture* fa : a->Fixtures())
                for (b2Fixture* fb : b->Fixtures()) AddContacts(fa, fb, e.contacts);
        if (!a->Fixtures().empty() && !b->Fixtures().empty()) {
            b2Vec2 at = e.contacts.empty() ? a->Fixtures().front()->GetBody()->GetPosition()
                                           : b2Vec2(e.contacts.front().point.x, e.contacts.front().point.y);
            e.relativeVelocity = VelocityAt(b->Fixtures().front(), at) - VelocityAt(a->Fixtures().front(), at);
        }
        events.push_back(std::move(e));
    }
    return events;
}

}  // namespace

b2World& PhysicsWorld::World() {
    auto& s = S();
    if (!s.world) {
        Vector2 g = Physics2D::Gravity();
        s.world = std::make_unique<b2World>(b2Vec2(g.x, g.y));
        s.world->SetContactFilter(&s.filter);
        s.world->SetContactListener(&s.listener);
    }
    return *s.world;
}

void PhysicsWorld::AttachmentsChanged() { ++attachGeneration_, S().stale = true; }
void PhysicsWorld::MarkStale() { S().stale = true; }

void PhysicsWorld::Register(Collider2D* collider) {
    auto& s = S();
    if (collider->registryGeneration_ == generation_ && collider->registryIndex_ >= 0) return;
    collider->registryIndex_ = int(s.colliders.size());
    collider->registryGeneration_ = generation_;
    s.colliders.push_back(collider);
    s.stale = true;
}

void PhysicsWorld::Unregister(Collider2D* collider) {
    auto& s = S();
    if (collider->registryGeneration_ != generation_ || collider->registryIndex_ < 0) return;
    s.colliders[size_t(collider->registryIndex_)] = nullptr;
    collider->registryIndex_ = -1;
    s.stale = true;
}
void PhysicsWorld::Register(Rigidbody2D* body) { S().bodies.emplace_back(body), S().stale = true; }

std::vector<Collider2D*> PhysicsWorld::Colliders() {
    std::vector<Collider2D*> out;
    for (auto* c : S().colliders)
        if (c) out.push_back(c);
    return out;
}

void PhysicsWorld::SyncTransforms() {
    auto& s = S();
    World();
    std::erase_if(s.bodies, [](auto& r) { return r == nullptr; });
    s.stepBodies.clear();
    for (auto& r : s.bodies)
        if (Rigidbody2D* rb = r.Get(); rb->GetGameObject() && rb->GetGameObject()->ActiveInHierarchy()) {
            rb->CreateBody();
            rb->SyncFromTransform();
            s.stepBodies.push_back(rb);
        }
    // Marks made while syncing (a rebuild, a callback) ask for a full pass next time.
    bool full = s.stale;
    s.stale = false;
    if (full) FullSync();
    else QuickSync();
}

// Every collider: drop the unlisted, sync the rest, and sort those in the world into the lists
// the step uses. Colliders may be added by a callback of another: walk by index.
void PhysicsWorld::FullSync() {
    auto& s = S();
    s.triggers.clear();
    s.onBodies.clear();
    s.reporting.clear();
    s.fixed.clear();
    s.bodyColliders.clear();
    size_t kept = 0;
    for (size_t i = 0; i < s.colliders.size(); ++i) {
        Collider2D* c = s.colliders[i];
        if (!c) continue;
        if (kept != i) {
            s.colliders[kept] = c;
            s.colliders[i] = nullptr;
            c->registryIndex_ = int(kept);
        }
        ++kept;
        c->Sync();
        if (!c->IsInWorld()) continue;
        if (c->HasBody()) s.bodyColliders.push_back(c);
        else s.fixed.push_back({c, c->GetGameObject(), c->ownPlacement_, c->layer_});
        if (c->OnDynamicBody()) continue;
        if (c->IsTrigger()) s.triggers.push_back(c);
        if (c->HasBody()) s.onBodies.push_back(c);
        if (!c->IsTrigger() && c->HasBody() && c->attached_->ReportKinematicContacts()) s.reporting.push_back(c);
    }
    s.colliders.resize(kept);
}

// Nothing was added, removed, enabled, re-parented or reshaped since the last full pass: colliders
// on bodies sync as usual; fixed ones only when their placement or layer changed.
void PhysicsWorld::QuickSync() {
    auto& s = S();
    for (Collider2D* c : s.bodyColliders) c->Sync();
    for (auto& f : s.fixed) {
        WorldPlacement now = WorldPlacement::Of(*f.go->GetTransform());
        if (now.SameAs(f.placement) && f.go->Layer() == f.layer) continue;
        f.collider->Sync();
        f.placement = f.collider->ownPlacement_;
        f.layer = f.collider->layer_;
    }
}

void PhysicsWorld::SyncIfStale() {
    if (S().stale) SyncTransforms();
}

void PhysicsWorld::Step(float dt) {
    auto& s = S();
    SyncTransforms();
    // Bodies stay allocated until the frame ends; one taken out meanwhile has no Box2D body.
    for (Rigidbody2D* rb : s.stepBodies) rb->BeforeStep(dt);
    s.listener.recording = true;
    s.world->Step(dt, 8, 3);
    s.listener.recording = false;
    for (Rigidbody2D* rb : s.stepBodies) rb->AfterStep();
    DispatchCollisions(std::move(s.listener.events), false);
    s.listener.events.clear();
    // Callbacks may take colliders out (they stay allocated until the frame ends).
    auto gone = [](Collider2D* c) { return !c->IsInWorld(); };
    std::erase_if(s.reporting, gone);
    s.kinematicPairs.Begin();
    s.kinematicPairs.AddQueried(s.reporting, SolidPairWithoutDynamicBody);
    DispatchCollisions(ToCollisions(s.kinematicPairs.Finish()), true);
    std::erase_if(s.triggers, gone);
    std::erase_if(s.onBodies, gone);
    s.triggerPairs.Begin();
    s.triggerPairs.AddSensorContacts();
    if (!s.triggers.empty() && !s.onBodies.empty()) {
        bool fromTriggers = s.triggers.size() <= s.onBodies.size();
        if (fromTriggers) s.triggerPairs.AddQueried(s.triggers, TriggerPairFromTrigger);
        else s.triggerPairs.AddQueried(s.onBodies, TriggerPairFromBody);
    }
    DispatchTriggers(s.triggerPairs.Finish(), false);
}

void PhysicsWorld::ReportExits(Collider2D& collider) {
    auto& s = S();
    auto collisions = s.kinematicPairs.Remove(collider);
    auto triggers = s.triggerPairs.Remove(collider);
    if (!collisions.empty()) DispatchCollisions(ToCollisions(collisions), false);
    if (!triggers.empty()) DispatchTriggers(triggers, true);
}

void PhysicsWorld::QueryBox(const b2AABB& box, const std::function<bool(b2Fixture*, Collider2D*)>& visit) {
    struct Callback : b2QueryCallback {
        const std::function<bool(b2Fixture*, Collider2D*)>* visit;
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = ColliderOf(f);
            return !c || (*visit)(f, c);
        }
    } cb;
    cb.visit = &visit;
    World().QueryAABB(&cb, box);
}

void PhysicsWorld::Reset() {
    auto& s = S();
    s.triggerPairs.Clear();
    s.kinematicPairs.Clear();
    s.triggers.clear();
    s.onBodies.clear();
    s.reporting.clear();
    s.listener.touching.clear();
    s.listener.events.clear();
    s.colliders.clear();
    s.bodies.clear();
    s.stepBodies.clear();
    s.world.reset();
    ++generation_;
    ++attachGeneration_;
    s.stale = true;
}

}  // namespace engine

#include "engine/physics/OverlapTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
bool Overlap(b2Fixture* a, int childA, b2Fixture* b, int childB) {
    return b2TestOverlap(a->GetShape(), childA, b->GetShape(), childB, a->GetBody()->GetTransform(), b->GetBody()->GetTransform());
}
}  // namespace

void OverlapTracker::Add(Collider2D* x, Collider2D* y) {
    if (x->InstanceId() > y->InstanceId()) std::swap(x, y);
    found_.push_back({x->InstanceId(), y->InstanceId(), Ref<Collider2D>(x), Ref<Collider2D>(y)});
}

// Pairs with a dynamic body: Box2D's broad phase already keeps a contact for each (triggers are
// sensors to it); we test the shapes ourselves at the placement after the step.
void OverlapTracker::AddSensorContacts() {
    for (b2Contact* c = PhysicsWorld::World().GetContactList(); c; c = c->GetNext()) {
        b2Fixture* a = c->GetFixtureA();
        b2Fixture* b = c->GetFixtureB();
        if (!a->IsSensor() && !b->IsSensor()) continue;
        auto* ca = reinterpret_cast<Collider2D*>(a->GetUserData().pointer);
        auto* cb = reinterpret_cast<Collider2D*>(b->GetUserData().pointer);
        if (!ca || !cb || ca == cb) continue;
        if (Overlap(a, c->GetChildIndexA(), b, c->GetChildIndexB())) Add(ca, cb);
    }
}

// Pairs without a dynamic body, which Box2D never pairs: each origin's shapes query the broad
// phase by their boxes, and the candidates get the exact test.
void OverlapTracker::AddQueried(const std::vector<Collider2D*>& origins, Qualifies qualifies) {
    for (Collider2D* origin : origins) {
        int layer = origin->GetGameObject()->Layer();
        for (b2Fixture* of : origin->Fixtures())
            for (int child = 0; child < of->GetShape()->GetChildCount(); ++child) {
                b2AABB box;
                of->GetShape()->ComputeAABB(&box, of->GetBody()->GetTransform(), child);
                PhysicsWorld::QueryBox(box, [&](b2Fixture* f, Collider2D* other) {
                    if (other == origin || other->OnDynamicBody() || !qualifies(*origin, *other)) return true;
                    if (!Physics2D::LayersCollide(layer, other->GetGameObject()->Layer())) return true;
                    for (int oc = 0; oc < f->GetShape()->GetChildCount(); ++oc)
                        if (Overlap(of, child, f, oc)) {
                            Add(origin, other);
                            break;
                        }
                    return true;
                });
            }
    }
}

std::vector<OverlapEvent> OverlapTracker::Finish() {
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
    std::vector<OverlapEvent> events;
    size_t i = 0, j = 0;
    // Both lists are sorted by pair: a merge walk gives every pair's event in pair order.
    while (i < pairs_.size() || j < found_.size()) {
        if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
            events.push_back({pairs_[i].first, pairs_[i].second, OverlapPhase::Exit});
            ++i;
        } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
            events.push_back({found_[j].first, found_[j].second, OverlapPhase::Enter});
            ++j;
        } else {
            events.push_back({found_[j].first, found_[j].second, OverlapPhase::Stay});
            ++i, ++j;
        }
    }
    pairs_.swap(found_);
    return events;
}

std::vector<OverlapEvent> OverlapTracker::Remove(const Collider2D& collider) {
    std::vector<OverlapEvent> exits;
    uint64_t id = collider.InstanceId();
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.firstId != id && p.secondId != id) return false;
        exits.push_back({p.first, p.second, OverlapPhase::Exit});
        return true;
    });
    return exits;
}

}  // namespace engine

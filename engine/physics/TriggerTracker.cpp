/*
 * Finds overlapping collider pairs that include a trigger and reports how they changed since the
 * last update. Update has FindPairs fill found_, merges it with the previous set in pairs_, then
 * swaps the two. Remove takes pairs out of pairs_ between updates, so the next merge does not
 * report their exits a second time. Both lists must stay sorted by id pair for the merge to work.
 */
#include "engine/physics/TriggerTracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Asks the collider rather than the fixture, because in Box2D even a fixture of a collider without
// a Rigidbody2D sits on some b2Body.
bool HasBody(b2Fixture* f) {
    auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
    return c && c->AttachedRigidbody() != nullptr;
}
}  // namespace

void TriggerTracker::FindPairs(const std::vector<Collider2D*>& colliders) {
    found_.clear();
    for (Collider2D* trigger : colliders) {
        if (!trigger->IsTrigger() || !trigger->IsInWorld()) continue;
        int layer = trigger->GetGameObject()->Layer();
        for (b2Fixture* tf : trigger->Fixtures()) {
            const b2Shape* ts = tf->GetShape();
            const b2Transform& txf = tf->GetBody()->GetTransform();
            bool triggerHasBody = HasBody(tf);
            for (int child = 0; child < ts->GetChildCount(); ++child) {
                b2AABB box;
                ts->ComputeAABB(&box, txf, child);
                // The box only yields candidates; b2TestOverlap on the actual shapes decides.
                PhysicsWorld::QueryBox(box, [&](b2Fixture* of, Collider2D* other) {
                    if (other == trigger) return true;
                    if (!triggerHasBody && !HasBody(of)) return true;
                    if (!Physics2D::LayersCollide(layer, other->GetGameObject()->Layer())) return true;
                    const b2Shape* os = of->GetShape();
                    for (int oc = 0; oc < os->GetChildCount(); ++oc)
                        if (b2TestOverlap(ts, child, os, oc, txf, of->GetBody()->GetTransform())) {
                            // The lower id goes first, so two triggers that find each other make
                            // the same pair: 7 meeting 4 and 4 meeting 7 both give (4, 7).
                            bool lower = trigger->InstanceId() < other->InstanceId();
                            Collider2D* a = lower ? trigger : other;
                            Collider2D* b = lower ? other : trigger;
                            found_.push_back({a->InstanceId(), b->InstanceId(), Ref<Collider2D>(a), Ref<Collider2D>(b)});
                            break;
                        }
                    return true;
                });
            }
        }
    }
    // Several fixtures or two triggers can record one pair repeatedly. Sorting puts the copies
    // side by side, which unique needs.
    std::sort(found_.begin(), found_.end());
    found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
}

std::vector<TriggerEvent> TriggerTracker::Update(const std::vector<Collider2D*>& colliders) {
    FindPairs(colliders);
    std::vector<TriggerEvent> events;
    size_t i = 0, j = 0;
    // Both lists are sorted by pair: a merge walk gives every pair's event in pair order.
    while (i < pairs_.size() || j < found_.size()) {
        // With (1,2), (3,4) before and (1,2), (2,5) now, the walk gives Stay for (1,2), Enter for
        // (2,5) and Exit for (3,4).
        if (j == found_.size() || (i < pairs_.size() && pairs_[i] < found_[j])) {
            events.push_back({pairs_[i].first, pairs_[i].second, TriggerPhase::Exit});
            ++i;
        } else if (i == pairs_.size() || found_[j] < pairs_[i]) {
            events.push_back({found_[j].first, found_[j].second, TriggerPhase::Enter});
            ++j;
        } else {
            events.push_back({found_[j].first, found_[j].second, TriggerPhase::Stay});
            ++i, ++j;
        }
    }
    // The old set lands in found_, where the next FindPairs clears it and reuses its storage.
    pairs_.swap(found_);
    return events;
}

std::vector<TriggerEvent> TriggerTracker::Remove(const Collider2D& collider) {
    std::vector<TriggerEvent> exits;
    uint64_t id = collider.InstanceId();
    // The collider may be on either side of a pair. Erasing keeps the remaining pairs in sorted
    // order.
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.firstId != id && p.secondId != id) return false;
        exits.push_back({p.first, p.second, TriggerPhase::Exit});
        return true;
    });
    return exits;
}

}  // namespace engine

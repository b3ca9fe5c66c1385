/*
 * Registers each renderer for the draw system, passes visibility changes on to the behaviours of
 * its object, and computes world boxes for bounds.
 */
#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/InstanceList.h"
#include "engine/render/SortingLayers.h"

namespace engine {
namespace {
uint64_t NextCreationIndex() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

RendererComponent::RendererComponent() : creationIndex_(NextCreationIndex()) { InstanceList<RendererComponent>::Add(this); }

int RendererComponent::SortingLayerRank() const { return SortingLayers::Rank(sortingLayer_); }

void RendererComponent::SetVisibleFromCamera(bool visible) {
    if (visible == visible_) return;
    // Stored before the callbacks, so IsVisible() already gives the new answer inside them.
    visible_ = visible;
    GameObject* go = GetGameObject();
    if (!go) return;
    // A callback may destroy another behaviour, so each reference is resolved just before its turn
    // and skipped when null.
    std::vector<Ref<Behaviour>> behaviours = go->GetComponents<Behaviour>();
    for (auto& ref : behaviours) {
        Behaviour* b = ref.Get();
        if (!b) continue;
        if (visible)
            Lifecycle::Guard(b, "OnBecameVisible", [b] { b->OnBecameVisible(); });
        else
            Lifecycle::Guard(b, "OnBecameInvisible", [b] { b->OnBecameInvisible(); });
    }
}

// All four corners are needed because of rotation: a 2 x 2 square turned by 45 degrees needs a box
// about 2.83 wide.
Rect RendererComponent::WorldBox(const Rect& local) const {
    const Transform* t = GetTransform();
    Vector2 corners[4] = {local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    // The limits start inverted, so the first corner sets them all.
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vector2 c : corners) {
        Vector2 w = t ? Vector2(t->TransformPoint(c)) : c;
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine

#include "engine/render/RendererComponent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/render/InstanceList.h"
#include "engine/render/SortingLayers.h"

namespace engine {
RendererComponent::RendererComponent() { InstanceList<RendererComponent>::Add(this); }

int RendererComponent::SortingLayerRank() const { return SortingLayers::Rank(sortingLayer_); }

void RendererComponent::SetVisibleFromCamera(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    GameObject* go = GetGameObject();
    if (!go) return;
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

Rect RendererComponent::BoxAround(const Vector2* points, size_t count) {
    if (count == 0) return {};
    Vector2 lo = points[0], hi = points[0];
    for (size_t i = 1; i < count; ++i) {
        lo = {std::min(lo.x, points[i].x), std::min(lo.y, points[i].y)};
        hi = {std::max(hi.x, points[i].x), std::max(hi.y, points[i].y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

Rect RendererComponent::WorldBox(const Rect& local) const {
    const Transform* t = GetTransform();
    Vector2 corners[4] = {local.Min(), {local.x, local.y + local.height}, local.Max(), {local.x + local.width, local.y}};
    if (t)
        for (Vector2& c : corners) c = t->TransformPoint(c);
    return BoxAround(corners, 4);
}

}  // namespace engine

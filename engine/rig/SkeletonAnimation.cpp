/*
 * Places a skeleton's slots in the world through the object's transform, for measuring and for
 * drawing. Both methods take the slots from SkeletonDrawer::Collect and give nothing when the
 * skeleton or transform is absent or the renderer is disabled.
 */
#include "engine/rig/SkeletonAnimation.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonDrawer.h"
#include "engine/rig/SkeletonSystem.h"

namespace engine {

// The system is given the addresses of these members, so they must stay where they are while
// registered.
SkeletonAnimation::SkeletonAnimation() { SkeletonSystem::Register(this, &instance_, &unscaledTime_); }

SkeletonAnimation::SkeletonAnimation(const std::string& dataAssetName) : SkeletonAnimation() {
    instance_.SetDataAsset(dataAssetName);
}

Rect SkeletonAnimation::Bounds() const {
    const Skeleton* skeleton = GetSkeleton();
    const Transform* t = GetTransform();
    if (!skeleton || !t || !rendererEnabled_) return {};
    std::vector<Vector2> corners;
    for (const SlotDraw& d : SkeletonDrawer::Collect(*skeleton)) {
        // Half the diagonal reaches the slot's corners at any slot rotation: a 3 by 4 slot gives
        // 2.5.
        float r = 0.5f * std::hypot(d.width, d.height);
        for (Vector2 c : {Vector2{d.centre.x - r, d.centre.y - r}, Vector2{d.centre.x + r, d.centre.y + r}}) {
            Vector3 w = t->TransformPoint({c.x, c.y, 0});
            corners.push_back({w.x, w.y});
        }
    }
    return BoxAround(corners.data(), corners.size());
}

void SkeletonAnimation::Draw(Renderer& renderer, const Camera& camera) const {
    const Skeleton* skeleton = GetSkeleton();
    const Transform* t = GetTransform();
    if (!skeleton || !t || !rendererEnabled_) return;
    Vector3 scale = t->LossyScale();
    float ppu = camera.PixelsPerUnit();
    float turn = t->Rotation();
    for (const SlotDraw& d : SkeletonDrawer::Collect(*skeleton)) {
        auto sprite = SpriteLibrary::Get(d.attachment->sprite);
        // A slot whose sprite cannot be found is skipped and the others are still drawn.
        if (!sprite) continue;
        Vector3 at = camera.WorldToScreenPoint(t->TransformPoint({d.centre.x, d.centre.y, 0}));
        // A width of 2 at scale 0.5 and 100 pixels per unit gives 100 pixels. The absolute value
        // keeps sizes positive under a negative scale.
        float w = d.width * std::fabs(scale.x) * ppu, h = d.height * std::fabs(scale.y) * ppu;
        SpriteDraw draw;
        draw.rect = {at.x - w / 2, at.y - h / 2, w, h};
        draw.color = d.color;
        draw.rotation = d.rotation + turn;
        draw.flipX = d.flipX;
        draw.flipY = d.flipY;
        renderer.DrawSprite(*sprite, draw);
    }
}

}  // namespace engine

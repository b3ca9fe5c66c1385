/*
 * Draws a skeleton on a canvas: SkeletonDrawer::Collect supplies the shapes, and Draw scales them
 * by unitScale_, maps them through the painter and tints them. The constructor registers the
 * instance with SkeletonSystem; Draw only reads the pose and does not advance it.
 */
#include "engine/rig/SkeletonGraphic.h"

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonDrawer.h"
#include "engine/rig/SkeletonSystem.h"
#include "engine/ui/UiPainter.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic() {
    SetRaycastTarget(false);
    SkeletonSystem::Register(this, &instance_, &unscaledTime_);
}

// Delegates to the default constructor so that the instance is registered here as well.
SkeletonGraphic::SkeletonGraphic(const std::string& dataAssetName) : SkeletonGraphic() {
    instance_.SetDataAsset(dataAssetName);
}

void SkeletonGraphic::Draw(UiPainter& painter) const {
    const Skeleton* skeleton = GetSkeleton();
    const RectTransform* rt = GetRectTransform();
    if (!skeleton || !rt) return;
    Color tint = DrawColor(painter.GroupAlpha());
    if (tint.a <= 0) return;
    Vector2 k = painter.PixelScale(*rt);
    float turn = rt->Rotation();
    for (const SlotDraw& d : SkeletonDrawer::Collect(*skeleton)) {
        auto sprite = SpriteLibrary::Get(d.attachment->sprite);
        if (!sprite) continue;
        Vector2 at = painter.ToPicture(*rt, d.centre * unitScale_);
        float w = d.width * unitScale_ * std::fabs(k.x), h = d.height * unitScale_ * std::fabs(k.y);
        SpriteDraw draw;
        // The point is the shape's centre, while the rect starts at a corner: centre 100 and width
        // 60 give x = 70.
        draw.rect = {at.x - w / 2, at.y - h / 2, w, h};
        draw.color = d.color * tint;
        draw.rotation = d.rotation + turn;
        draw.flipX = d.flipX;
        draw.flipY = d.flipY;
        painter.Target().DrawSprite(*sprite, draw);
    }
}

}  // namespace engine

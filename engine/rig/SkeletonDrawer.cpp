/*
 * Works out where each slot of a posed skeleton is drawn, combining the bone's world transform,
 * the attachment's own offset and the skeleton's scale. Draws keep pointers to the attachments,
 * not copies, so the list must not outlive them.
 */
#include "engine/rig/SkeletonDrawer.h"

#include <cmath>

namespace engine {

std::vector<SlotDraw> SkeletonDrawer::Collect(const Skeleton& skeleton) {
    constexpr float kToDegrees = 180.f / 3.14159265358979f;
    const SkeletonData& data = skeleton.Data();
    std::vector<SlotDraw> draws;
    draws.reserve(data.slots.size());
    float sx = skeleton.ScaleX(), sy = skeleton.ScaleY();
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const RigAttachment* a = skeleton.AttachmentOf(int(i));
        if (!a) continue;
        Color color = skeleton.GetColor() * skeleton.SlotColor(int(i)) * skeleton.SlotAnimationTint(int(i)) * a->color;
        if (color.a <= 0.001f) continue;
        const BoneWorld& w = skeleton.World(data.slots[i].bone);
        Vector2 c = w.Apply({a->x, a->y});
        float rotation = std::atan2(w.c, w.a) * kToDegrees + a->rotation;
        SlotDraw d;
        d.attachment = a;
        d.centre = {c.x * sx, c.y * sy};
        // The pair w.a, w.c gives both the rotation and the width's stretch: 0 and 2 turn it 90
        // degrees and double it. Sizes ignore the scale's sign, which goes into the flips.
        d.width = a->width * std::hypot(w.a, w.c) * std::fabs(sx);
        d.height = a->height * std::hypot(w.b, w.d) * std::fabs(sy);
        // A mirrored figure turns the other way.
        d.rotation = (sx < 0) != (sy < 0) ? -rotation : rotation;
        d.flipX = sx < 0;
        d.flipY = sy < 0;
        d.color = color;
        draws.push_back(d);
    }
    return draws;
}

}  // namespace engine

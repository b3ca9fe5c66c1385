#pragma once
#include <algorithm>
#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/rig/SkeletonDrawer.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Text.h"

// A UI element's rectangle in world units, and whether two of them overlap (touching edges do not).
struct UiRect {
    float x0, y0, x1, y1;

    static UiRect Of(const engine::RectTransform& rt) {
        engine::Vector3 c[4];
        rt.GetWorldCorners(c);
        UiRect r{c[0].x, c[0].y, c[0].x, c[0].y};
        for (auto& p : c) {
            r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
            r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
        }
        return r;
    }
    // The block a label draws: its lines as laid out at the drawn size, placed in its rectangle
    // by its alignment.
    static UiRect OfText(const engine::Text& text) {
        const engine::RectTransform& rt = *text.GetRectTransform();
        engine::Rect r = rt.GetRect();
        engine::Vector2 block = text.LayoutFor(1).Size();
        block = {std::min(block.x, r.width), std::min(block.y, r.height)};
        int column = int(text.Alignment()) % 3, band = int(text.Alignment()) / 3;
        float x0 = r.x + (r.width - block.x) * 0.5f * float(column);
        float y1 = r.y + r.height - (r.height - block.y) * 0.5f * float(band);
        engine::Vector3 a = rt.TransformPoint({x0, y1 - block.y, 0}), b = rt.TransformPoint({x0 + block.x, y1, 0});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    // The box a UI skeleton draws in its current pose: every slot's shape, turned as drawn. Empty
    // (a point at the graphic's origin) before the skeleton exists.
    static UiRect Drawn(const engine::SkeletonGraphic& figure) {
        const engine::RectTransform& rt = *figure.GetRectTransform();
        engine::Vector3 o = rt.TransformPoint({0, 0, 0});
        UiRect r{o.x, o.y, o.x, o.y};
        const engine::Skeleton* skeleton = figure.GetSkeleton();
        if (skeleton == nullptr) return r;
        bool first = true;
        float k = figure.UnitScale();
        for (const engine::SlotDraw& d : engine::SkeletonDrawer::Collect(*skeleton)) {
            if (!engine::SpriteLibrary::Get(d.attachment->sprite)) continue;
            float turn = d.rotation * 3.14159265f / 180.f, c = std::cos(turn), s = std::sin(turn);
            for (float sx : {-0.5f, 0.5f})
                for (float sy : {-0.5f, 0.5f}) {
                    float x = sx * d.width * k, y = sy * d.height * k;
                    engine::Vector3 p = rt.TransformPoint({d.centre.x * k + c * x - s * y, d.centre.y * k + s * x + c * y, 0});
                    if (first) r = {p.x, p.y, p.x, p.y}, first = false;
                    r.x0 = std::min(r.x0, p.x), r.y0 = std::min(r.y0, p.y);
                    r.x1 = std::max(r.x1, p.x), r.y1 = std::max(r.y1, p.y);
                }
        }
        return r;
    }
    bool Overlaps(const UiRect& o, float slack = 0.5f) const {
        return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
    }
    // How far apart two boxes are (0 when they touch or overlap).
    float GapTo(const UiRect& o) const {
        return std::max(0.f, std::max(std::max(x0 - o.x1, o.x0 - x1), std::max(y0 - o.y1, o.y0 - y1)));
    }
    bool Inside(const UiRect& o, float slack = 0.5f) const {
        return x0 + slack >= o.x0 && y0 + slack >= o.y0 && x1 - slack <= o.x1 && y1 - slack <= o.y1;
    }
};

#pragma once
#include <algorithm>

#include "engine/core/RectTransform.h"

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
    bool Overlaps(const UiRect& o, float slack = 0.5f) const {
        return x0 + slack < o.x1 && o.x0 + slack < x1 && y0 + slack < o.y1 && o.y0 + slack < y1;
    }
    bool Inside(const UiRect& o, float slack = 0.5f) const {
        return x0 + slack >= o.x0 && y0 + slack >= o.y0 && x1 - slack <= o.x1 && y1 - slack <= o.y1;
    }
};

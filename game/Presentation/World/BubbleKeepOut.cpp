/*
 * Projects a UI panel's corners through a camera and returns the upright world rectangle that
 * encloses them.
 */
#include "Presentation/World/BubbleKeepOut.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace GameTool {

std::optional<engine::Rect> BubbleKeepOut::WorldRect(const engine::Camera& camera) const {
    engine::RectTransform* rt = GetGameObject()->GetRectTransform();
    engine::Canvas* canvas = engine::Canvas::Of(GetGameObject());
    if (rt == nullptr || canvas == nullptr) return std::nullopt;
    // Canvas units to picture pixels from the bottom-left, which are the camera's screen points.
    float scale = canvas->RootCanvas()->ScaleFactor();
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // Both extremes start from a real corner; starting from zero would stretch the rectangle to
    // the world's origin.
    engine::Vector3 low = camera.ScreenToWorldPoint(corners[0] * scale), high = low;
    // Taking all four corners keeps the bounds right for a turned panel too, where no two given
    // corners need hold the extremes.
    for (auto& c : corners) {
        engine::Vector3 p = camera.ScreenToWorldPoint(c * scale);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), 0};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), 0};
    }
    return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace GameTool

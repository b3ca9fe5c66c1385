#include "engine/input/CanvasView.h"

#include <cmath>

namespace engine {
namespace {
bool PositiveSize(Vector2 size) {
    return std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0;
}
}  // namespace

std::optional<CanvasView> CanvasView::Make(Vector2 screenSize, Rect viewRect) {
    if (!PositiveSize(screenSize) || !PositiveSize(viewRect.Size())) return std::nullopt;
    if (!std::isfinite(viewRect.x) || !std::isfinite(viewRect.y)) return std::nullopt;
    return CanvasView(screenSize, viewRect);
}

std::optional<CanvasView> CanvasView::Fit(Vector2 screenSize) {
    if (!PositiveSize(screenSize)) return std::nullopt;
    // The screen side that limits the canvas is kept exact; the other is derived from the aspect.
    const double aspect = double(kReferenceWidth) / kReferenceHeight;
    bool wide = double(screenSize.x) / screenSize.y > aspect;
    Vector2 size = wide ? Vector2{float(screenSize.y * aspect), screenSize.y}
                        : Vector2{screenSize.x, float(screenSize.x / aspect)};
    Vector2 corner = (screenSize - size) / 2;
    return Make(screenSize, {corner.x, corner.y, size.x, size.y});
}

// Worked in double so the canvas edges land exactly on 0 and the reference size.
Vector2 CanvasView::ScreenToCanvas(Vector2 screen) const {
    double x = (double(screen.x) - viewRect_.x) * kReferenceWidth / viewRect_.width;
    double y = (double(screen.y) - viewRect_.y) * kReferenceHeight / viewRect_.height;
    return {float(x), float(y)};
}

Vector2 CanvasView::CanvasToScreen(Vector2 canvas) const {
    double x = viewRect_.x + double(canvas.x) * viewRect_.width / kReferenceWidth;
    double y = viewRect_.y + double(canvas.y) * viewRect_.height / kReferenceHeight;
    return {float(x), float(y)};
}

}  // namespace engine

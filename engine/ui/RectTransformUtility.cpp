/*
 * Converts points by two scales: the root canvas's scale factor links pixels with world units, and
 * the picture size over the reference size links pixels with reference units. The rectangle
 * queries build on one another, from screen to world to local to containment, and a failure on the
 * way comes back as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/CanvasView.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float ScaleOf(const RectTransform& rect) {
    Canvas* canvas = Canvas::Of(rect.GetGameObject());
    return canvas ? canvas->RootCanvas()->ScaleFactor() : 0.f;
}

Vector2 PictureSize() { return {float(Screen::Width()), float(Screen::Height())}; }
constexpr Vector2 kReference{CanvasView::kReferenceWidth, CanvasView::kReferenceHeight};
}  // namespace

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, Vector3& world) {
    float f = ScaleOf(rect);
    if (f <= 0) return false;
    // With a scale factor of 2, pixel (300, 100) becomes world (150, 50); z comes from the
    // rectangle.
    world = {screen.x / f, screen.y / f, rect.Position().z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, world)) return false;
    Vector3 s = rect.LossyScale();
    // A scale near zero on either axis has no usable inverse.
    if (std::fabs(s.x) < 1e-6f || std::fabs(s.y) < 1e-6f) return false;
    Vector3 p = rect.InverseTransformPoint(world);
    local = {p.x, p.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform& rect, Vector3 world) {
    float f = ScaleOf(rect);
    // With no canvas the point passes through unscaled, since this call cannot report failure.
    return Vector2{world.x, world.y} * (f > 0 ? f : 1.f);
}

Vector2 RectTransformUtility::ReferenceToScreen(Vector2 reference) {
    Vector2 size = PictureSize();
    return {reference.x / kReference.x * size.x, reference.y / kReference.y * size.y};
}

Vector2 RectTransformUtility::ScreenToReference(Vector2 screen) {
    Vector2 size = PictureSize();
    return {screen.x / size.x * kReference.x, screen.y / size.y * kReference.y};
}

}  // namespace engine

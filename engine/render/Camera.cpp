/*
 * Maps points between world, viewport and screen space for an orthographic view, and picks the
 * camera to draw through. The world conversions go through WorldRect, built from the transform's
 * position, the half height and the aspect; the screen ones scale by the current screen size.
 * Nothing is cached, so a moved camera or a resized screen shows in the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/InstanceList.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::Camera() { InstanceList<Camera>::Add(this); }

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* c : InstanceList<Camera>::Alive()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (c->CompareTag(kMainCameraTag)) return c;
        // Kept as the fallback while the scan goes on, since a tagged camera later in the list
        // still wins.
        if (!first) first = c;
    }
    return first;
}

// The floor keeps PixelsPerUnit and WorldToViewportPoint from dividing by a zero height.
void Camera::SetOrthographicSize(float size) { orthographicSize_ = std::max(size, 1e-4f); }

float Camera::Aspect() const { return aspect_ ? *aspect_ : float(PixelWidth()) / float(PixelHeight()); }

void Camera::SetAspect(float aspect) {
    if (aspect > 0) aspect_ = aspect;
}

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

// Derived from the height alone: 1920 pixels at size 5 show 10 units, so 192 pixels per unit.
float Camera::PixelsPerUnit() const { return float(PixelHeight()) / (2 * orthographicSize_); }

Vector3 Camera::Centre() const { return GetTransform() ? GetTransform()->Position() : Vector3{}; }

Rect Camera::WorldRect() const {
    Vector3 c = Centre();
    float halfW = orthographicSize_ * Aspect();
    return {c.x - halfW, c.y - orthographicSize_, 2 * halfW, 2 * orthographicSize_};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Rect r = WorldRect();
    return {(world.x - r.x) / r.width, (world.y - r.y) / r.height, world.z - Centre().z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Rect r = WorldRect();
    // z is an offset from the camera, so z 0 lands on the camera's own plane.
    return {r.x + v.x * r.width, r.y + v.y * r.height, Centre().z + v.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    return {s.x / float(PixelWidth()), s.y / float(PixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    return {v.x * float(PixelWidth()), v.y * float(PixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

}  // namespace engine

#include "Presentation/World/OnScreenBubble.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace GameTool {
namespace {
float ClampAxis(float at, float half, float low, float high) {
    if (high - low < 2 * half) return (low + high) / 2;
    return std::clamp(at, low + half, high - half);
}
}  // namespace

engine::Vector2 OnScreenBubble::Clamp(engine::Vector2 at, engine::Vector2 half, const engine::Rect& view, float margin) {
    return {ClampAxis(at.x, half.x, view.x + margin, view.x + view.width - margin),
            ClampAxis(at.y, half.y, view.y + margin, view.y + view.height - margin)};
}

engine::Rect OnScreenBubble::WorldBox() const {
    engine::Transform* t = GetTransform();
    engine::Vector3 middle = t->TransformPoint({centre.x, centre.y, 0});
    engine::Vector3 corner = t->TransformPoint({centre.x + size.x / 2, centre.y + size.y / 2, 0});
    float hx = std::abs(corner.x - middle.x), hy = std::abs(corner.y - middle.y);
    return {middle.x - hx, middle.y - hy, 2 * hx, 2 * hy};
}

void OnScreenBubble::Awake() { home_ = GetTransform()->LocalPosition(); }

void OnScreenBubble::LateUpdate() {
    engine::Camera* camera = engine::Camera::Main();
    engine::Transform* t = GetTransform();
    engine::Transform* owner = t->Parent();
    if (camera == nullptr || owner == nullptr) return;
    engine::Vector3 home = owner->TransformPoint(home_);
    t->SetPosition(home);
    // A figure out of view takes its bubble with it: a bubble pinned to the edge would speak for
    // no one the player sees.
    engine::Rect view = camera->WorldRect();
    engine::Vector3 figure = owner->Position();
    if (!view.Contains({figure.x, figure.y})) return;
    // The box is moved, and the object with it.
    engine::Rect box = WorldBox();
    engine::Vector2 middle = box.Center();
    engine::Vector2 at = Clamp(middle, {box.width / 2, box.height / 2}, view, margin);
    t->SetPosition({home.x + at.x - middle.x, home.y + at.y - middle.y, home.z});
}

}  // namespace GameTool

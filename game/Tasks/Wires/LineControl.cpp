/*
 * Lays one image between the first and last of its points; points in between do not affect it.
 */
#include "Tasks/Wires/LineControl.h"

#include <cmath>

#include "engine/core/RectTransform.h"

namespace Tasks {

using namespace engine;

void LineControl::SetUpLine(std::vector<Ref<Transform>> linePoints) { points = std::move(linePoints); }

void LineControl::Refresh() {
    auto* rect = dynamic_cast<RectTransform*>(GetTransform());
    Transform* parent = GetTransform()->Parent();
    // With fewer than two points, or an end gone, the line stays as it was last placed.
    if (rect == nullptr || parent == nullptr || points.size() < 2 || points.front() == nullptr || points.back() == nullptr)
        return;
    Vector3 a = points.front()->Position(), b = points.back()->Position();
    Vector3 la = parent->InverseTransformPoint(a), lb = parent->InverseTransformPoint(b);
    // Angle and length are measured in the parent's space, the position in world space: a local
    // offset of (30, 40) gives length 50 and about 53 degrees.
    Vector3 d = lb - la;
    rect->SetPosition((a + b) / 2);
    rect->SetLocalRotation(std::atan2(d.y, d.x) * 180.f / 3.14159265f);
    rect->SetSizeDelta({Vector2{d.x, d.y}.Magnitude(), thickness});
}

}  // namespace Tasks

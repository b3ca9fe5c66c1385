#pragma once
#include "engine/core/RectTransform.h"
#include "engine/core/Vector3.h"

namespace Tasks::Rects {

// The world-space bounds of a UI rectangle overlap those of another (the task pieces' trigger
// boxes).
bool Overlap(const engine::RectTransform& a, const engine::RectTransform& b);
// A circle in world space touches the rectangle's world bounds.
bool TouchesCircle(const engine::RectTransform& rect, engine::Vector3 centre, float radius);

}  // namespace Tasks::Rects

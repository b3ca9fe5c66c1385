#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace GameTool {

// A polygon and a point path kept together for building level shapes; no behaviour of its own.
class Polygon2D : public engine::Behaviour {
public:
    // The object's polygon collider. Until the physics module brings Collider2D this is a plain
    // component handle; it becomes engine::Ref<engine::Collider2D> then.
    engine::Ref<engine::Component> myPolygon;
    std::vector<engine::Vector2> path;
};

}  // namespace GameTool

#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace Tasks {

// A wire's line in a task popup: an image stretched from its first point to its last, placed
// again every frame (the points are transforms that move).
class LineControl : public engine::Behaviour {
public:
    float thickness = 34;
    std::vector<engine::Ref<engine::Transform>> points;

    void SetUpLine(std::vector<engine::Ref<engine::Transform>> linePoints);
    // Places the line over its points now.
    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
};

}  // namespace Tasks

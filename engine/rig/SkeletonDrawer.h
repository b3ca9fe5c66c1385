#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/rig/Skeleton.h"

namespace engine {

// One slot's shape, placed in skeleton space with the skeleton's scale applied.
struct SlotDraw {
    const RigAttachment* attachment = nullptr;
    Vector2 centre;
    float width = 0, height = 0;
    float rotation = 0;  // degrees, counter-clockwise
    bool flipX = false, flipY = false;
    Color color;
};

// Turns a posed skeleton into its slots' shapes, in draw order; slots without an attachment or
// fully transparent are left out.
class SkeletonDrawer {
public:
    static std::vector<SlotDraw> Collect(const Skeleton& skeleton);
};

}  // namespace engine

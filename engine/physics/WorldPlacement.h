#pragma once
#include "engine/core/Vector2.h"

namespace engine {

class Transform;

// A transform's world placement in the plane, computed straight from the local values up the
// parent chain (no matrices; no trigonometry for unrotated parents). The physics compares it each
// step to notice moved objects, so the same function must make both sides of the comparison.
struct WorldPlacement {
    Vector2 position;
    float rotation = 0;  // degrees
    Vector2 scale{1, 1};

    static WorldPlacement Of(const Transform& t);
    // Exactly equal: nothing on the way up the chain changed.
    bool SameAs(const WorldPlacement& o) const;
};

}  // namespace engine

#pragma once

namespace engine {

// Adds the path grids' blocked cells and the agents' remaining paths to the physics debug view.
class NavDebugDraw {
public:
    static void Install();
};

}  // namespace engine

#pragma once
#include <functional>

namespace engine {

class Camera;
class Renderer;

// The physics debug view of the window: F3 switches it on and off. While on, it draws over the
// world (below the UI) the colliders in the simulation (solid green, trigger yellow, not yet
// placed grey) and whatever other modules add as drawers (the path grid's cells, agents' paths).
// While off it draws nothing and costs nothing.
class PhysicsDebugOverlay {
public:
    static constexpr int kDrawOrder = 50;  // after the world pass, before the UI overlay

    using Drawer = std::function<void(Renderer&, const Camera&)>;

    static void Install();
    static bool IsOn();
    static void SetOn(bool on);
    static void Toggle() { SetOn(!IsOn()); }
    // Adds a layer drawn after the colliders while the view is on; returns its id.
    static int AddDrawer(Drawer drawer);
    static void RemoveDrawer(int id);

    // The whole view through a camera (called by the frame while on).
    static void Draw(Renderer& renderer, const Camera& camera);
};

}  // namespace engine

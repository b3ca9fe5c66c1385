#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Renderer;
class RendererComponent;

// Drawing as part of the frame (FramePhase::Draw): at kWorldOrder the backend begins the frame
// cleared to the main camera's background colour, the visibility of every renderer is tested
// against that camera, and the visible renderers draw in sorting order; at kPresentOrder the
// frame ends (the window shows it). An overlay such as the UI adds its own Draw system between
// the two and draws through Current().
class RenderSystem {
public:
    static constexpr int kWorldOrder = 0;
    static constexpr int kOverlayOrder = 100;
    static constexpr int kPresentOrder = 1000;

    // Makes `renderer` the backend and hooks the draw systems into the frame (once).
    static void Install(std::unique_ptr<Renderer> renderer);
    // Unhooks the systems and drops the backend (before the window it draws on closes).
    static void Shutdown();
    // The backend, or null when drawing is not installed.
    static Renderer* Current();
    static long FramesDrawn();

    // One world pass: begin the frame, test visibility, draw the renderers. Run by the frame.
    static void DrawWorld();
    static void EndFrame();
    // Tests every renderer against the camera (none: nothing is visible) and notifies changes.
    static void UpdateVisibility(const Camera* camera);
    // The active, enabled renderers in drawing order: sorting layer, sorting order, creation.
    static std::vector<RendererComponent*> SortedRenderers();

    // Writes the last frame as a PNG (drawing one first if none was drawn yet); false when it
    // cannot (logged).
    static bool SaveScreenshot(const std::string& path);
};

}  // namespace engine

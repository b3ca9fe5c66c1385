#pragma once

namespace engine {

class Canvas;
class Renderer;

// Draws the canvases onto a backend, in the order of CanvasWalker: root canvases in sorting
// order, each tree in hierarchy order, masks as the renderer's clip stack.
class CanvasDrawer {
public:
    static void DrawAll(Renderer& renderer);
    static void Draw(Canvas& canvas, Renderer& renderer);
};

}  // namespace engine

#pragma once
#include "engine/core/Color.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Camera;

// The night: a veil of `color` over the camera's view, `darkness` opaque where no light reaches,
// cleared by the Light2D components. Each frame the lights are read once and the darkness they
// leave is taken at (columns + 1) x (rows + 1) points over the view, a small mask the backend
// spreads over the frame with bilinear filtering and blends once, so light pools come out soft.
// Draw it on a high sorting layer and order so it covers the world and not the interface. A
// backend whose frames nobody sees gets nothing, and nothing is worked out for it.
class DarknessOverlay : public RendererComponent {
public:
    DarknessOverlay();

    Color color = Color::FromBytes(8, 10, 28);
    float darkness = 0.85f;  // 0..1
    int columns = 27, rows = 48;

    // The overlay's opacity at a world point (what the mask point there gets).
    float OpacityAt(Vector2 point) const;
    // The mask over the camera's view as it stands now.
    MaskDraw Mask(const Camera& camera) const;

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;
};

}  // namespace engine

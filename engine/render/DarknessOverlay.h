#pragma once
#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// The night: a veil of `color` over the camera's view, `darkness` opaque where no light reaches,
// cleared by the Light2D components. It is a mesh of cells x rows quads over the view whose
// corners carry the darkness left by the lights, so light pools come out soft; draw it on a high
// sorting layer and order so it covers the world and not the interface.
class DarknessOverlay : public RendererComponent {
public:
    DarknessOverlay();

    Color color = Color::FromBytes(8, 10, 28);
    float darkness = 0.85f;  // 0..1
    int columns = 27, rows = 48;

    // The overlay's opacity at a world point (what the mesh corner there gets).
    float OpacityAt(Vector2 point) const;

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererComponent.h"

namespace engine {

// An arrow at the edge of the screen pointing at a target while the target is off screen
// (nothing while it is on screen). Shown and hidden with its object; the game swaps the sprite.
class OffScreenTargetArrow : public RendererComponent {
public:
    OffScreenTargetArrow();

    Ref<Transform> target;  // this object's own transform when not set
    std::string offScreenSprite = "Arrow";  // drawn pointing up, turned toward the target
    Color color = Color::White();
    float size = 64;     // screen pixels
    float padding = 48;  // from the screen edge to the arrow's centre, pixels

    void SetOffScreenSprite(std::string name) { offScreenSprite = std::move(name); }
    // Whether the target is inside the main camera's view.
    bool IsTargetOnScreen() const;
    // Where the arrow is drawn and its angle (degrees, 0 = up), for a camera; false when none.
    bool ArrowPlacement(const Camera& camera, Vector2& at, float& angle) const;

    Rect Bounds() const override;
    void Draw(Renderer& renderer, const Camera& camera) const override;

private:
    Vector3 TargetPosition() const;
};

}  // namespace engine

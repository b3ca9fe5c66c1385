#pragma once
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"

namespace engine {
class Camera;
}

namespace GameTool {

// Marks a heads-up panel that speech bubbles over the world keep clear of: a bubble that would
// stand under it slides aside (see OnScreenBubble).
class BubbleKeepOut : public engine::Behaviour {
public:
    // The panel's rectangle in the world as `camera` shows it; none when the panel draws on no
    // canvas.
    std::optional<engine::Rect> WorldRect(const engine::Camera& camera) const;
};

}  // namespace GameTool

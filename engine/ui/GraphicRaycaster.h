#pragma once
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// Hit-testing of the canvases: the graphics under a point, top-most first (the reverse of the
// drawing order). A graphic is hit when it is a raycast target, no canvas group above it turns
// raycasts off, the point lies inside every mask above it and inside its rectangle, and the
// graphic accepts the spot (an image's alpha threshold).
class GraphicRaycaster {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        GameObject* gameObject = nullptr;
        Canvas* canvas = nullptr;  // the root canvas drawn with
    };

    // `picture` is a point in picture pixels (bottom-left origin).
    static std::vector<Hit> RaycastAll(Vector2 picture);
    // The top-most hit, or an empty one.
    static Hit RaycastTop(Vector2 picture);
};

}  // namespace engine

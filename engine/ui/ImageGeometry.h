#pragma once
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// The shapes an image is drawn as, in fractions of its rectangle (0..1 from the bottom-left).
class ImageGeometry {
public:
    // The largest rectangle of the sprite's aspect inside `rect`, placed by the pivot (0..1).
    static Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot);
    // The shown part of a linear fill, as fractions: `horizontal` fills along x, else along y;
    // `fromEnd` starts at the right (or top) edge.
    static Rect LinearFill(bool horizontal, bool fromEnd, float amount);
    // The shown part of a radial fill as a fan: the centre, then points along the border.
    // origin: 0 bottom, 1 right, 2 top, 3 left (the middle of that edge).
    static std::vector<Vector2> RadialFan(float amount, int origin, bool clockwise);
    // Nine-slice mapping along one axis: a position in a drawn length to a sprite pixel, with
    // the borders drawn at `unitsPerPixel` (shrunk together when they do not fit).
    static float SlicedToPixel(float position, float length, float lowBorder, float highBorder, float pixels,
                               float unitsPerPixel);
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/SpriteSource.h"

namespace engine {

// Turns a drawn-shape description into RGBA pixels (rows from the top) with anti-aliased edges.
class ShapeRasterizer {
public:
    static std::vector<uint8_t> Rasterize(const SpriteSource& source);
    // Signed distance in pixels from a point of the pixel box (origin bottom-left) to the shape's
    // edge: negative inside.
    static float Distance(const SpriteSource& source, float x, float y);
};

}  // namespace engine

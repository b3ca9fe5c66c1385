#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/SpriteSource.h"

namespace engine {

// Turns a drawn-shape description, or a composite of shapes, into RGBA pixels (rows from the top)
// with anti-aliased edges.
class ShapeRasterizer {
public:
    static std::vector<uint8_t> Rasterize(const SpriteSource& source);
    // Signed distance in pixels from a point of the pixel box (origin bottom-left) to the shape's
    // edge: negative inside.
    static float Distance(const SpriteSource& source, float x, float y);
    // The same for one shape of that pixel size.
    static float ShapeDistance(SpriteShape shape, Vector2 size, float radius, float thickness, float x, float y);

private:
    static void Composite(const std::vector<SpriteLayer>& layers, int width, int height, std::vector<uint8_t>& pixels);
};

}  // namespace engine

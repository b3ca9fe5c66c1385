#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector2.h"

namespace engine {

// The shapes a sprite can be drawn as, without artwork. Each fills its pixel box; the triangle
// and the arrow point up.
#define NC_SPRITE_SHAPE_LIST(X) X(Rectangle) X(RoundedRectangle) X(Circle) X(Triangle) X(Ring) X(Arrow)
NC_ENUM_CLASS(SpriteShape, NC_SPRITE_SHAPE_LIST);

// One shape of a composite sprite, placed in the sprite's pixel box (origin bottom-left).
struct SpriteLayer {
    SpriteShape shape = SpriteShape::Rectangle;
    Vector2 centre;         // pixels
    Vector2 size;           // pixels, before the turn
    float rotation = 0;     // degrees, counter-clockwise about the centre
    Color color = Color::White();
    float radius = 0, thickness = 0, outlineWidth = 0;
    Color outlineColor = Color::Black();
    float grow = 0;  // pixels the shape is widened by: a copy grown under a group of parts outlines them as one
};

// How a sprite's pixels are made: a drawn shape, shapes drawn over each other (a pictogram), or
// an image file under the content folder.
struct SpriteSource {
    std::optional<SpriteShape> shape;  // empty, with no layers: imagePath names the picture
    std::vector<SpriteLayer> layers;   // drawn in order, the last on top
    std::string imagePath;
    int width = 0, height = 0;  // pixel size of a shape
    Color color = Color::White();
    float radius = 0;        // corner radius of a rounded rectangle, pixels
    float thickness = 0;     // band of a ring, pixels
    float outlineWidth = 0;  // pixels; 0 for none
    Color outlineColor = Color::Black();

    bool IsDrawn() const { return shape.has_value() || !layers.empty(); }
};

}  // namespace engine

NC_ENUM_NAMES(engine::SpriteShape, NC_SPRITE_SHAPE_LIST);

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"

namespace engine {

// The shapes a sprite can be drawn as, without artwork. Each fills its pixel box; the triangle
// and the arrow point up.
#define NC_SPRITE_SHAPE_LIST(X) X(Rectangle) X(RoundedRectangle) X(Circle) X(Triangle) X(Ring) X(Arrow)
NC_ENUM_CLASS(SpriteShape, NC_SPRITE_SHAPE_LIST);

// How a sprite's pixels are made: a drawn shape, or an image file under the content folder.
struct SpriteSource {
    std::optional<SpriteShape> shape;  // empty: imagePath names the picture
    std::string imagePath;
    int width = 0, height = 0;  // pixel size of a shape
    Color color = Color::White();
    float radius = 0;        // corner radius of a rounded rectangle, pixels
    float thickness = 0;     // band of a ring, pixels
    float outlineWidth = 0;  // pixels; 0 for none
    Color outlineColor = Color::Black();
};

}  // namespace engine

NC_ENUM_NAMES(engine::SpriteShape, NC_SPRITE_SHAPE_LIST);

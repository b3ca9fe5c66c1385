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
enum class SpriteShape { Rectangle, RoundedRectangle, Circle, Triangle, Ring, Arrow };

template <>
struct EnumTable<SpriteShape> {
    static constexpr std::pair<SpriteShape, std::string_view> entries[] = {
        {SpriteShape::Rectangle, "Rectangle"}, {SpriteShape::RoundedRectangle, "RoundedRectangle"},
        {SpriteShape::Circle, "Circle"},       {SpriteShape::Triangle, "Triangle"},
        {SpriteShape::Ring, "Ring"},           {SpriteShape::Arrow, "Arrow"},
    };
};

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

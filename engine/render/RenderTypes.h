#pragma once
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Plain records of the drawing interface. Screen space: pixels, origin at the bottom-left of the
// picture, y up; angles in degrees, counter-clockwise.

enum class FontStyle { Normal, Bold };

// Where the anchor point sits on a block of text.
#define NC_TEXT_ANCHOR_LIST(X)                                                                   \
    X(UpperLeft) X(UpperCenter) X(UpperRight) X(MiddleLeft) X(MiddleCenter) X(MiddleRight) \
    X(LowerLeft) X(LowerCenter) X(LowerRight)
NC_ENUM_CLASS(TextAnchor, NC_TEXT_ANCHOR_LIST);

// How the lines of a block line up with each other.
enum class TextAlignment { Left, Center, Right };

// One sprite draw.
struct SpriteDraw {
    Rect rect;                    // destination before rotation
    Color color = Color::White();  // multiplies the sprite's pixels
    bool flipX = false, flipY = false;
    float rotation = 0;           // about the pivot
    Vector2 pivot{0.5f, 0.5f};    // rotation centre, as a fraction of rect
    Rect uv{0, 0, 1, 1};          // part of the sprite to show, fractions from its bottom-left (simple draws)
    // Above 0: a nine-slice draw whose borders take this many screen pixels per sprite pixel.
    float sliceScale = 0;
};

// One block of text.
struct TextDraw {
    Vector2 position;              // the anchor point
    float pixelSize = 32;          // the font's em size in screen pixels
    FontStyle style = FontStyle::Normal;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    TextAlignment alignment = TextAlignment::Center;
    float lineSpacing = 1;         // multiplies the font's line height
    float rotation = 0;            // about the anchor point
};

// A polyline: width and colour run from the first point to the last.
struct LineStyle {
    float startWidth = 1, endWidth = 1;  // screen pixels
    Color startColor = Color::White(), endColor = Color::White();
    bool loop = false;  // joins the last point back to the first
};

// A vertex of free geometry: position in screen space, colour, sprite coordinates (0..1, from
// the bottom-left of the sprite).
struct Vertex {
    Vector2 position;
    Color color = Color::White();
    Vector2 uv;
};

// A coarse coverage picture spread over a screen rectangle (the night's darkness): columns x rows
// points, the first on the rectangle's top-left corner, the last on its bottom-right, rows from the
// top. Between the points the coverage is read with bilinear filtering, so a few thousand points
// give a smooth veil over a whole frame; the colour is laid over the picture at that coverage
// (times its own alpha).
struct MaskDraw {
    Rect rect;
    int columns = 0, rows = 0;
    std::vector<uint8_t> alpha;  // columns x rows
    Color color = Color::Black();

    // Whether the points fill the grid (at least one point).
    bool IsWhole() const { return columns > 0 && rows > 0 && alpha.size() == size_t(columns) * size_t(rows); }
};

}  // namespace engine

NC_ENUM_NAMES(engine::TextAnchor, NC_TEXT_ANCHOR_LIST);

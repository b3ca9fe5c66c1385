#pragma once
#include "engine/core/Vector2.h"

namespace engine {

// Where a rectangle holds to its parent: the anchor box (fractions of the parent, bottom-left
// origin) and the pivot that goes with it (the anchor point on point-anchored axes, the middle on
// stretched ones), so an anchored position of (0, 0) sits flush in the corner or edge.
struct UiAnchors {
    Vector2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    constexpr Vector2 Pivot() const {
        return {min.x == max.x ? min.x : 0.5f, min.y == max.y ? min.y : 0.5f};
    }

    static constexpr UiAnchors At(Vector2 point) { return {point, point}; }
    static constexpr UiAnchors Center() { return At({0.5f, 0.5f}); }
    static constexpr UiAnchors Top() { return At({0.5f, 1}); }
    static constexpr UiAnchors Bottom() { return At({0.5f, 0}); }
    static constexpr UiAnchors Left() { return At({0, 0.5f}); }
    static constexpr UiAnchors Right() { return At({1, 0.5f}); }
    static constexpr UiAnchors TopLeft() { return At({0, 1}); }
    static constexpr UiAnchors TopRight() { return At({1, 1}); }
    static constexpr UiAnchors BottomLeft() { return At({0, 0}); }
    static constexpr UiAnchors BottomRight() { return At({1, 0}); }
    static constexpr UiAnchors Stretch() { return {{0, 0}, {1, 1}}; }
    // Full width along an edge or through the middle; the height is the size's.
    static constexpr UiAnchors StretchTop() { return {{0, 1}, {1, 1}}; }
    static constexpr UiAnchors StretchBottom() { return {{0, 0}, {1, 0}}; }
    static constexpr UiAnchors StretchMiddle() { return {{0, 0.5f}, {1, 0.5f}}; }
    // Full height along a side or through the middle; the width is the size's.
    static constexpr UiAnchors StretchLeft() { return {{0, 0}, {0, 1}}; }
    static constexpr UiAnchors StretchRight() { return {{1, 0}, {1, 1}}; }
    static constexpr UiAnchors StretchCenter() { return {{0.5f, 0}, {0.5f, 1}}; }
};

}  // namespace engine

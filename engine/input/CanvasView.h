#pragma once
#include <optional>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

namespace engine {

// Where the 1080 x 1920 reference canvas sits on the screen.
//
// Screen positions are in pixels of the window with the origin at its bottom-left corner and y up
// (SDL's top-down rows are flipped when events come in). The view rect is the part of the screen
// the canvas is drawn into, in the same pixels; outside it lie the letterbox bars. Canvas units
// also have their origin at the bottom-left and y up, like the UI's rect transforms. Positions in
// the bars convert to canvas units outside 0..1080 x 0..1920; they are not clamped.
class CanvasView {
public:
    static constexpr float kReferenceWidth = 1080.f;
    static constexpr float kReferenceHeight = 1920.f;

    // Headless default: a 1080 x 1920 screen showing the canvas one unit per pixel.
    CanvasView() = default;

    // A view for a screen of that size with a view rect; empty when a size is not positive and finite.
    static std::optional<CanvasView> Make(Vector2 screenSize, Rect viewRect);
    // The largest 9:16 rect centred on a screen of that size (bars left and right, or above and below).
    static std::optional<CanvasView> Fit(Vector2 screenSize);

    Vector2 ScreenSize() const { return screenSize_; }
    Rect ViewRect() const { return viewRect_; }

    Vector2 ScreenToCanvas(Vector2 screen) const;
    Vector2 CanvasToScreen(Vector2 canvas) const;

private:
    CanvasView(Vector2 screenSize, Rect viewRect) : screenSize_(screenSize), viewRect_(viewRect) {}

    Vector2 screenSize_{kReferenceWidth, kReferenceHeight};
    Rect viewRect_{0, 0, kReferenceWidth, kReferenceHeight};
};

}  // namespace engine

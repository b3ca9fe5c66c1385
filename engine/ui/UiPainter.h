#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Renderer;
class RectTransform;
class Transform;

// What a graphic draws with: the backend, the canvas's scale factor (canvas units to picture
// pixels) and the alpha of the canvas groups above the graphic. It turns rectangles in a
// transform's local space into picture-space draws, following the transform's rotation and scale.
class UiPainter {
public:
    UiPainter(Renderer& renderer, float scaleFactor) : renderer_(renderer), scaleFactor_(scaleFactor) {}

    Renderer& Target() const { return renderer_; }
    float ScaleFactor() const { return scaleFactor_; }
    float GroupAlpha() const { return groupAlpha_; }
    void SetGroupAlpha(float alpha) { groupAlpha_ = alpha; }

    // A point of the transform's local space in picture pixels.
    Vector2 ToPicture(const Transform& t, Vector2 local) const;
    // Picture pixels per local unit along x and y (signed: negative when mirrored).
    Vector2 PixelScale(const Transform& t) const;
    // Whether the transform draws unrotated.
    static bool IsAxisAligned(const Transform& t);

    // A sprite draw covering a local rectangle: destination, rotation about the transform's
    // origin, and flips for mirrored scales.
    SpriteDraw Place(const Transform& t, const Rect& local) const;
    // A plain rectangle (a quad of free geometry when rotated).
    void FillQuad(const Transform& t, const Rect& local, Color color) const;
    // The box around the rectangle's corners in picture pixels, and in world (canvas) units.
    Rect PictureBounds(const RectTransform& rect) const;
    static Rect WorldBounds(const RectTransform& rect);

private:
    Renderer& renderer_;
    float scaleFactor_;
    float groupAlpha_ = 1;
};

}  // namespace engine

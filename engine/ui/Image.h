#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NamedSprite.h"

namespace engine {

class Sprite;

// A sprite (by name, from content/sprites.json) drawn over the rect transform, tinted by the
// colour; without a sprite a plain rectangle of the colour.
// - Simple stretches the sprite over the rectangle (or fits it, keeping its aspect, when
//   PreserveAspect is set).
// - Sliced keeps the sprite's borders at their size (100 sprite pixels per canvas unit at 100
//   pixels per unit, times PixelsPerUnitMultiplier) and stretches the middle.
// - Filled shows the part given by the fill amount (0..1): horizontal from the left or right,
//   vertical from the bottom or top, or radial over 360 degrees from the bottom, right, top or
//   left edge's middle, clockwise or not.
// Hit-testing: with an alpha hit-test threshold above 0, a touch is taken only where the sprite's
// pixel alpha reaches the threshold (the fill amount does not matter); 0 takes the whole
// rectangle. Animatable as "Image.color.r/g/b/a" and "Image.fillAmount".
class Image : public Graphic {
public:
#define NC_IMAGE_TYPE_LIST(X) X(Simple) X(Sliced) X(Filled)
#define NC_IMAGE_FILL_METHOD_LIST(X) X(Horizontal) X(Vertical) X(Radial360)
    NC_ENUM_CLASS(Type, NC_IMAGE_TYPE_LIST);
    NC_ENUM_CLASS(FillMethod, NC_IMAGE_FILL_METHOD_LIST);
    // Values of FillOrigin() by fill method.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Bottom360 = 0, Right360 = 1, Top360 = 2, Left360 = 3 };

    const std::string& SpriteName() const { return sprite_.Name(); }
    // By name; an empty name draws a plain rectangle, an unknown one the placeholder (logged).
    void SetSprite(const std::string& name) { sprite_.Set(name); }
    std::shared_ptr<const Sprite> GetSprite() const { return sprite_.Get(); }
    bool HasSprite() const { return !sprite_.Empty(); }

    Type GetType() const { return type_; }
    void SetType(Type type) { type_ = type; }
    float GetFillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    float AlphaHitTestMinimumThreshold() const { return alphaHitThreshold_; }
    void SetAlphaHitTestMinimumThreshold(float threshold) { alphaHitThreshold_ = threshold; }
    float PixelsPerUnitMultiplier() const { return ppuMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { ppuMultiplier_ = value > 0 ? value : 1.f; }

    // Sizes the rectangle to the sprite's own size in canvas units.
    void SetNativeSize();

    void Draw(UiPainter& painter) const override;
    bool IsRaycastLocationValid(Vector2 world) const override;

private:
    // The part of the local rectangle the sprite covers (all of it unless the aspect is kept).
    Rect DrawnRect(const Sprite* sprite) const;
    // Canvas units per sprite pixel for sliced borders.
    float BorderUnitsPerPixel(const Sprite& sprite) const;
    void DrawFilled(UiPainter& painter, const Sprite* sprite, const Rect& rect, Color color) const;
    // The sprite pixel under a local point of the drawn rectangle.
    Vector2 SpritePixelAt(const Sprite& sprite, const Rect& drawn, Vector2 local) const;

    NamedSprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float alphaHitThreshold_ = 0;
    float ppuMultiplier_ = 1;
};

}  // namespace engine

NC_ENUM_NAMES(engine::Image::Type, NC_IMAGE_TYPE_LIST);
NC_ENUM_NAMES(engine::Image::FillMethod, NC_IMAGE_FILL_METHOD_LIST);

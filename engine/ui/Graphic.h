#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
class UiPainter;

// Base of everything a canvas draws (images, texts). It fills its object's rect transform and,
// as a raycast target, takes touches inside it. Besides the colour it keeps two multipliers that
// widgets set without touching the colour game code owns: a tint (a selectable's colour
// transition) and a renderer alpha (a toggle's check mark). Drawn and hit only while active and
// enabled; one graphic per object.
class Graphic : public Behaviour {
public:
    Graphic();

    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    Color Tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }
    float RendererAlpha() const { return rendererAlpha_; }
    void SetRendererAlpha(float alpha) { rendererAlpha_ = alpha; }

    RectTransform* GetRectTransform() const;
    // The canvas the graphic draws on (null when it is on none).
    Canvas* GetCanvas() const;
    // Colour x tint x renderer alpha x the given alpha of the groups above.
    Color DrawColor(float groupAlpha) const;

    // Draws the graphic in its rect transform.
    virtual void Draw(UiPainter& painter) const {}
    // Whether a world point inside the rectangle takes the touch (images refine it by alpha).
    virtual bool IsRaycastLocationValid(Vector2 world) const { return true; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    float rendererAlpha_ = 1;
    bool raycastTarget_ = true;
};

}  // namespace engine

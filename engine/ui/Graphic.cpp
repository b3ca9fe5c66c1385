/*
 * Looks up a graphic's transform and canvas through its object at call time, and merges its colour
 * multipliers for drawing.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Graphic::Graphic() { UiSystem::Install(); }

RectTransform* Graphic::GetRectTransform() const {
    GameObject* go = GetGameObject();
    return go ? go->GetRectTransform() : nullptr;
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetGameObject()); }

Color Graphic::DrawColor(float groupAlpha) const {
    Color c = color_ * tint_;
    // Scales alpha alone, so fades leave red, green and blue unchanged.
    c.a *= rendererAlpha_ * groupAlpha;
    return c;
}

}  // namespace engine

/*
 * Draws the texture over the rect, falling back to a flat quad in the graphic's colour when no
 * texture is found; a missing rect transform or zero alpha draws nothing.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/RectTransform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void RawImage::Draw(UiPainter& painter) const {
    const RectTransform* rt = GetRectTransform();
    Color color = DrawColor(painter.GroupAlpha());
    if (!rt || color.a <= 0) return;
    auto texture = GetTexture();
    if (!texture) return painter.FillQuad(*rt, rt->GetRect(), color);
    SpriteDraw d = painter.Place(*rt, rt->GetRect());
    d.color = color;
    d.uv = uvRect_;
    painter.Target().DrawSprite(*texture, d);
}

}  // namespace engine

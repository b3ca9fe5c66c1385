#pragma once
#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/NamedSprite.h"

namespace engine {

class Sprite;

// A picture (a sprite by name) drawn whole or by a part of it (the uv rectangle, fractions from
// its bottom-left) over the rect transform; no slicing or fill. Animatable as "RawImage.color.*".
class RawImage : public Graphic {
public:
    const std::string& TextureName() const { return texture_.Name(); }
    void SetTexture(const std::string& spriteName) { texture_.Set(spriteName); }
    std::shared_ptr<const Sprite> GetTexture() const { return texture_.Get(); }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

    void Draw(UiPainter& painter) const override;

private:
    NamedSprite texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine

/*
 * Caches a sprite looked up by name, refreshing it when the library's generation changes.
 */
#include "engine/ui/NamedSprite.h"

#include "engine/render/SpriteLibrary.h"

namespace engine {

void NamedSprite::Set(const std::string& name) {
    if (name == name_) return;
    name_ = name;
    // Dropping the old sprite forces the next Get to look up the new name.
    sprite_.reset();
}

std::shared_ptr<const Sprite> NamedSprite::Get() const {
    if (name_.empty()) return nullptr;
    if (!sprite_ || generation_ != SpriteLibrary::Generation()) {
        sprite_ = SpriteLibrary::Get(name_);
        generation_ = SpriteLibrary::Generation();
    }
    return sprite_;
}

}  // namespace engine

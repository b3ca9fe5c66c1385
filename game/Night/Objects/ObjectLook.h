#pragma once
#include <string>

#include "GameTool/Palette.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/OffScreenTargetArrow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

// The night objects' colours from the palette and the small drawing helpers the level and its
// objects share.
class ObjectLook {
public:
    static engine::Color Outline() { return GameTool::Palette::Outline; }
    static engine::Color Key() { return GameTool::Palette::Key; }
    static engine::Color Delivery() { return GameTool::Palette::Delivery; }
    static engine::Color Idle() { return GameTool::Palette::TaskIdle; }
    static engine::Color Busy() { return GameTool::Palette::TaskBusy; }
    static engine::Color Blood() { return GameTool::Palette::Blood; }
    static engine::Color Door() { return GameTool::Palette::Door; }
    static engine::Color Vent() { return GameTool::Palette::Vent; }
    static engine::Color Cabinet() { return GameTool::Palette::Cabinet; }
    static engine::Color Coin() { return GameTool::Palette::Coin; }
    static engine::Color Diamond() { return GameTool::Palette::Diamond; }

    // Whether a shape's position is in its parent's space or in the world's.
    enum class Place { Local, World };

    // A sliced sprite of a size and colour at a position under `parent`.
    static engine::Ref<engine::SpriteRenderer> Shape(engine::Transform* parent, const std::string& name,
                                                     const std::string& sprite, engine::Vector2 at,
                                                     engine::Vector2 size, engine::Color color, const char* layer,
                                                     int order, Place place = Place::Local);
    // A bold world label with a dark shadow under it; returns the front text.
    static engine::Ref<engine::TextMesh> Label(engine::Transform* parent, const std::string& text, engine::Vector2 local,
                                               float size, engine::Color color, int order);
    // An off-screen arrow toward `target`, hidden until the object's rule shows it.
    static engine::Ref<engine::GameObject> Waypoint(engine::Transform* target, engine::Color color);
};

}  // namespace Night

#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/render/OffScreenTargetArrow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace Night {

// The night palette and the small drawing helpers the level and its objects share.
class ObjectLook {
public:
    static engine::Color Floor() { return engine::Color::FromBytes(0x2B, 0x31, 0x47); }
    static engine::Color Outline() { return engine::Color::FromBytes(0x0B, 0x0E, 0x18); }
    static engine::Color Key() { return engine::Color::FromBytes(0xFF, 0xD5, 0x4A); }
    static engine::Color Delivery() { return engine::Color::FromBytes(0x5C, 0xC4, 0x6A); }
    static engine::Color Idle() { return engine::Color::FromBytes(0x3F, 0xA7, 0xD6); }
    static engine::Color Busy() { return engine::Color::FromBytes(0xF6, 0xC4, 0x45); }
    static engine::Color Blood() { return engine::Color::FromBytes(0xD2, 0x3B, 0x3B); }
    static engine::Color Plate() { return engine::Color::FromBytes(0x3A, 0x42, 0x60); }
    static engine::Color Door() { return engine::Color::FromBytes(0x8A, 0x6A, 0x3A); }
    static engine::Color Vent() { return engine::Color::FromBytes(0x6E, 0x7A, 0x8A); }
    static engine::Color Cabinet() { return engine::Color::FromBytes(0x7A, 0x5A, 0x3A); }
    static engine::Color Coin() { return engine::Color::FromBytes(0xFF, 0xC8, 0x3D); }
    static engine::Color Diamond() { return engine::Color::FromBytes(0x4F, 0xD1, 0xF0); }

    // A sliced sprite of a size and colour at a local position under `parent`.
    static engine::Ref<engine::SpriteRenderer> Shape(engine::Transform* parent, const std::string& name,
                                                     const std::string& sprite, engine::Vector2 local,
                                                     engine::Vector2 size, engine::Color color, const char* layer,
                                                     int order);
    // A bold world label with a dark shadow under it; returns the front text.
    static engine::Ref<engine::TextMesh> Label(engine::Transform* parent, const std::string& text, engine::Vector2 local,
                                               float size, engine::Color color, int order);
    // An off-screen arrow toward `target`, hidden until the object's rule shows it.
    static engine::Ref<engine::GameObject> Waypoint(engine::Transform* target, engine::Color color);
};

}  // namespace Night

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites named in content/sprites.json, loaded on first use:
//
//   {"pixelsPerUnit": 100,
//    "sprites": {"Circle": {"shape": "Circle", "size": [128, 128], "color": "#FFFFFF"},
//                "Logo": {"image": "sprites/logo.png", "pivot": [0.5, 0], "pixelsPerUnit": 64}}}
//
// A sprite is exactly one of "shape" (Rectangle, RoundedRectangle, Circle, Triangle, Ring, Arrow;
// with "size" in pixels, optional "radius", "thickness" and "outline": {"width", "color"}),
// "layers" (a pictogram: with "size", a list of shapes drawn in order, each with its own "shape",
// "size", "color", "radius", "thickness", "outline", and optional "at" (its centre in pixels from
// the bottom-left), "rotation" (degrees counter-clockwise) and "grow" (pixels it is widened by,
// so a grown dark copy under several parts outlines them as one)) or "image" (a path under the
// content folder). Optional for both: "color" ("#RRGGBB" or
// "#RRGGBBAA", default white), "pivot" (fractions from the bottom-left, default the centre),
// "pixelsPerUnit" (default the file's, else 100) and "border" ([left, bottom, right, top] slice
// borders in pixels).
class SpriteLibrary {
public:
    static constexpr const char* kFile = "sprites.json";

    // The sprite of that name. A name the table lacks gets the magenta placeholder and one log line
    // per name; an empty name means no sprite and returns null.
    static std::shared_ptr<const Sprite> Get(const std::string& name);
    // The sprite of that name, or null, without logging.
    static std::shared_ptr<const Sprite> Find(const std::string& name);
    static bool Has(const std::string& name) { return Find(name) != nullptr; }
    static std::vector<std::string> Names();

    // Replaces the table with the sprites of a JSON text. A malformed entry is logged with the
    // file, the sprite and the field, and left out; false when the text as a whole is unusable
    // (the table is then empty).
    static bool Load(const std::string& jsonText, const std::string& fileName);
    // A picture made at run time under that name, found before the table's sprites and kept
    // when the table is replaced; null removes it. Holders of the name look it up again.
    static void SetPicture(const std::string& name, std::shared_ptr<const Sprite> picture);
    // Loads content/sprites.json again.
    static bool Reload();
    // Changes whenever the table is replaced; holders of sprites look them up again.
    static uint64_t Generation();
    // Missing names are logged again from now on (the engine's reset).
    static void ForgetMissing();
};

}  // namespace engine

#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/json/ContentReader.h"

namespace Night {

// One flat shape of a piece of furniture, placed from the centre of the piece's footprint.
struct FurniturePart {
    std::string sprite = "Square";
    engine::Vector2 at;
    engine::Vector2 size{1, 1};
    engine::Color color = engine::Color::White();
    bool outline = true;  // drawn inside a dark outline
};

// A kind of furniture: its footprint in cells and its shapes, back to front.
struct FurnitureKind {
    int width = 1, height = 1;
    std::vector<FurniturePart> parts;
};

// The furniture the night levels may hold, content/levels/furniture.json:
//
//   {
//     "outline": 0.05,                     width of the dark outline round each shape, units
//     "kinds": {"desk": {"cells": [2, 1], "parts": [{"sprite": "Square", "at": [x, y],
//               "size": [w, h], "color": "#RRGGBB", "outline": true}, ...]}, ...},
//     "rooms": {"office": ["desk", "screen", ...], ...}   the kinds each room kind holds
//   }
class FurnitureCatalog {
public:
    static constexpr const char* kFile = "levels/furniture.json";

    float outline = 0.05f;
    std::map<std::string, FurnitureKind> kinds;
    std::map<std::string, std::vector<std::string>> rooms;

    const FurnitureKind* Kind(const std::string& name) const;
    bool KnowsRoom(const std::string& room) const { return rooms.count(room) != 0; }
    // Whether a room of this kind may hold furniture of that kind.
    bool RoomHolds(const std::string& room, const std::string& kind) const;

    // Reads the catalogue; problems go to the sink (the log by default). Empty when the file
    // cannot be read.
    static std::optional<FurnitureCatalog> Load(engine::ContentReader::ProblemSink sink = {});
    static std::optional<FurnitureCatalog> Parse(const std::string& text, engine::ContentReader::ProblemSink sink = {});

private:
    static std::optional<FurnitureCatalog> Read(engine::ContentReader& reader);
};

}  // namespace Night

/*
 * Turns the furniture JSON into a catalogue of kinds and of the kinds each room may hold. Load and
 * Parse differ only in where the text comes from and meet in Read, which fills the kinds first
 * because the room lists are checked against them. A faulty shape, kind or room entry is reported
 * and dropped while the rest is kept, so a returned catalogue can be incomplete.
 */
#include "Night/Level/FurnitureCatalog.h"

#include <algorithm>

#include "engine/json/ContentNode.h"
#include "engine/ui/RichText.h"

namespace Night {
namespace {
// A pair of numbers [x, y]; the fallback (reported) otherwise.
engine::Vector2 Pair(const engine::ContentNode& node, std::string_view field, engine::Vector2 fallback) {
    if (!node.Has(field)) return fallback;
    auto items = node.Items(field);
    if (items.size() != 2) {
        node.Problem(field, "needs [x, y]");
        return fallback;
    }
    // An entry that gives no number falls back alone, so [2, "a"] keeps x 2 and takes the
    // fallback's y.
    return {items[0].AsFloat().value_or(fallback.x), items[1].AsFloat().value_or(fallback.y)};
}

std::optional<FurniturePart> ReadPart(const engine::ContentNode& node) {
    FurniturePart part;
    part.sprite = node.TextOr("sprite", part.sprite);
    part.at = Pair(node, "at", part.at);
    part.size = Pair(node, "size", part.size);
    part.outline = node.BoolOr("outline", part.outline);
    std::string color = node.Text("color");
    auto parsed = engine::RichText::ParseColor(color);
    // The text must start with '#', whatever else ParseColor may accept; the empty test comes
    // first because front() on an empty string is undefined.
    if (!parsed || color.empty() || color.front() != '#') {
        node.Problem("color", "needs a colour \"#RRGGBB\"");
        return std::nullopt;
    }
    part.color = *parsed;
    if (part.size.x <= 0 || part.size.y <= 0) {
        node.Problem("size", "needs a width and height above 0");
        return std::nullopt;
    }
    return part;
}

std::optional<FurnitureKind> ReadKind(const engine::ContentNode& node) {
    FurnitureKind kind;
    engine::Vector2 cells = Pair(node, "cells", {1, 1});
    kind.width = int(cells.x);
    kind.height = int(cells.y);
    // The cast drops a fraction, so comparing back finds it: 1.5 becomes 1, which differs from
    // 1.5, while 2 passes.
    if (kind.width < 1 || kind.height < 1 || float(kind.width) != cells.x || float(kind.height) != cells.y) {
        node.Problem("cells", "needs whole numbers of cells, 1 or more");
        return std::nullopt;
    }
    // One bad shape does not cost the whole kind: of three shapes with one refused, two remain, in
    // file order.
    for (const engine::ContentNode& item : node.Rows("parts"))
        if (item.Valid())
            if (auto part = ReadPart(item)) kind.parts.push_back(*part);
    if (kind.parts.empty()) {
        node.Problem("parts", "needs at least one shape");
        return std::nullopt;
    }
    return kind;
}
}  // namespace

const FurnitureKind* FurnitureCatalog::Kind(const std::string& name) const {
    auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

bool FurnitureCatalog::RoomHolds(const std::string& room, const std::string& kind) const {
    auto it = rooms.find(room);
    return it != rooms.end() && std::find(it->second.begin(), it->second.end(), kind) != it->second.end();
}

std::optional<FurnitureCatalog> FurnitureCatalog::Load(engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(kFile, std::move(sink));
    if (!reader.Open()) return std::nullopt;
    return Read(reader);
}

std::optional<FurnitureCatalog> FurnitureCatalog::Parse(const std::string& text, engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(kFile, std::move(sink));
    if (!reader.Parse(text)) return std::nullopt;
    return Read(reader);
}

std::optional<FurnitureCatalog> FurnitureCatalog::Read(engine::ContentReader& reader) {
    engine::ContentNode root = reader.Root();
    FurnitureCatalog catalog;
    catalog.outline = std::max(0.f, root.FloatOr("outline", catalog.outline));
    for (const auto& [name, node] : root.Member("kinds").Members())
        if (auto kind = ReadKind(node)) catalog.kinds[name] = std::move(*kind);
    for (const auto& [room, node] : root.Member("rooms").Members()) {
        // Taking the reference creates the room's entry even if nothing is added, so KnowsRoom
        // answers true for a room with an empty list.
        std::vector<std::string>& held = catalog.rooms[room];
        for (const engine::ContentNode& item : node.Elements()) {
            std::optional<std::string> kind = item.AsText();
            if (!kind) continue;
            // A kind that ReadKind refused is unknown here too, so its fault brings a further
            // report from each room entry that names it.
            if (catalog.Kind(*kind) == nullptr)
                item.Problem("names the unknown furniture kind \"" + *kind + "\"");
            else
                held.push_back(*kind);
        }
    }
    if (catalog.kinds.empty()) root.Problem("kinds", "names no furniture");
    return catalog;
}

}  // namespace Night

#include "Night/Level/FurnitureChecks.h"

#include "Night/Level/FurnitureBuilder.h"

namespace Night {
namespace {
std::string Cell(int col, int row) { return "[" + std::to_string(col) + ", " + std::to_string(row) + "]"; }

std::string Where(const char* list, size_t index, const std::string& kind) {
    return std::string(list) + "[" + std::to_string(index) + "] (" + kind + ")";
}

void CheckRooms(const LevelData& level, const FurnitureCatalog& catalog, GameTool::ContentReport& report) {
    for (size_t i = 0; i < level.rooms.size(); ++i) {
        const LevelRoom& room = level.rooms[i];
        std::string where = Where("rooms", i, room.kind);
        if (!catalog.KnowsRoom(room.kind))
            report.Add(level.file, where, "is not a room kind of " + std::string(FurnitureCatalog::kFile));
        if (room.col0 < 0 || room.row0 < 0 || room.col1 >= level.width || room.row1 >= level.height)
            report.Add(level.file, where, "reaches outside the level");
    }
}

// The first fault of one footprint cell, empty when the cell may hold the piece.
std::string CellFault(const LevelData& level, const LevelRoom* room, int c, int r,
                      const std::vector<std::vector<int>>& taken, size_t piece) {
    if (c < 0 || r < 0 || c >= level.width || r >= level.height) return "lies outside the level at " + Cell(c, r);
    if (level.Cell(c, r) == '#') return "stands on a wall at " + Cell(c, r);
    if (level.Cell(c, r) != '.') return "stands in a doorway at " + Cell(c, r);
    for (size_t m = 0; m < level.markers.size(); ++m)
        if (level.markers[m].col == c && level.markers[m].row == r)
            return "covers " + Where("markers", m, level.markers[m].kind) + " at " + Cell(c, r);
    int other = taken[size_t(r)][size_t(c)];
    if (other >= 0 && size_t(other) != piece)
        return "overlaps " + Where("furniture", size_t(other), level.furniture[size_t(other)].kind) + " at " + Cell(c, r);
    if (level.RoomAt(c, r) != room) return "reaches out of its room at " + Cell(c, r);
    return "";
}
}  // namespace

void FurnitureChecks::Check(const LevelData& level, const FurnitureCatalog& catalog, GameTool::ContentReport& report) {
    CheckRooms(level, catalog, report);
    // Which piece first claims each cell, to name overlaps.
    std::vector<std::vector<int>> taken(size_t(level.height), std::vector<int>(size_t(level.width), -1));
    for (size_t i = 0; i < level.furniture.size(); ++i) {
        const LevelFurniture& piece = level.furniture[i];
        std::string where = Where("furniture", i, piece.kind);
        const FurnitureKind* kind = catalog.Kind(piece.kind);
        if (kind == nullptr) {
            report.Add(level.file, where, "is not a furniture kind of " + std::string(FurnitureCatalog::kFile));
            continue;
        }
        const LevelRoom* room = level.RoomAt(piece.col, piece.row);
        int width = 1, height = 1;
        FurnitureBuilder::Footprint(piece, *kind, width, height);
        std::string fault;
        for (int r = piece.row; r < piece.row + height && fault.empty(); ++r)
            for (int c = piece.col; c < piece.col + width && fault.empty(); ++c) {
                fault = CellFault(level, room, c, r, taken, i);
                if (fault.empty()) taken[size_t(r)][size_t(c)] = int(i);
            }
        if (!fault.empty())
            report.Add(level.file, where, fault);
        else if (room == nullptr)
            report.Add(level.file, where, "stands in no room at " + Cell(piece.col, piece.row));
        else if (!catalog.RoomHolds(room->kind, piece.kind))
            report.Add(level.file, where, "a room of kind \"" + room->kind + "\" holds no " + piece.kind);
    }
}

void FurnitureChecks::CheckCatalog(const FurnitureCatalog& catalog, GameTool::ContentReport& report) {
    for (const auto& [name, kind] : catalog.kinds)
        for (size_t i = 0; i < kind.parts.size(); ++i)
            report.Require("sprite", kind.parts[i].sprite, FurnitureCatalog::kFile,
                           "kinds." + name + ".parts[" + std::to_string(i) + "].sprite");
    for (const auto& [room, held] : catalog.rooms)
        if (held.empty()) report.Add(FurnitureCatalog::kFile, "rooms." + room, "holds no furniture");
}

}  // namespace Night

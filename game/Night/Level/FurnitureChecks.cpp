/*
 * Checks where a level's rooms and furniture stand and reports what breaks the catalogue's rules.
 * Check first has CheckRooms enter the rooms and markers in a shared CellIndex, then walks each
 * piece's footprint in list order, asking CellFault about a cell and claiming it for the piece
 * when it is good. The rooms must be entered before the pieces, whose room is looked up there. A
 * piece gets one report at most, and CheckCatalog works on the catalogue alone.
 */
#include "Night/Level/FurnitureChecks.h"

#include <algorithm>
#include <vector>

#include "Night/Level/FurnitureBuilder.h"

namespace Night {
namespace {
std::string Cell(int col, int row) { return "[" + std::to_string(col) + ", " + std::to_string(row) + "]"; }

std::string Where(const char* list, size_t index, const std::string& kind) {
    return std::string(list) + "[" + std::to_string(index) + "] (" + kind + ")";
}

// Cell indexes built once, so every footprint cell is checked in constant time: the level's
// checks stay linear in its size whatever the number of rooms, markers and pieces.
struct CellIndex {
    int width = 0, height = 0;
    // Each holds, row by row, an index into the level's rooms, markers or furniture.
    std::vector<int> room, marker, taken;  // -1: none

    explicit CellIndex(const LevelData& level)
        : width(level.width), height(level.height), room(Cells(level), -1), marker(Cells(level), -1), taken(Cells(level), -1) {}
    // Both sides are widened before multiplying, so the product is not cut to int; a negative side
    // counts as 0 and gives empty lists.
    static size_t Cells(const LevelData& level) { return size_t(std::max(0, level.width)) * size_t(std::max(0, level.height)); }
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < width && r < height; }
    // With a width of 10, column 3 of row 2 is entry 23. Call it only for cells that are Inside.
    size_t At(int c, int r) const { return size_t(r) * size_t(width) + size_t(c); }
};

void CheckRooms(const LevelData& level, const FurnitureCatalog& catalog, CellIndex& index, GameTool::ContentReport& report) {
    for (size_t i = 0; i < level.rooms.size(); ++i) {
        const LevelRoom& room = level.rooms[i];
        std::string where = Where("rooms", i, room.kind);
        if (!catalog.KnowsRoom(room.kind))
            report.Add(level.file, where, "is not a room kind of " + std::string(FurnitureCatalog::kFile));
        if (room.col0 < 0 || room.row0 < 0 || room.col1 >= level.width || room.row1 >= level.height)
            report.Add(level.file, where, "reaches outside the level");
        // Each cell belongs to one room at most; painting stops at the first cell taken.
        bool overlapped = false;
        // The bounds are clipped to the level, so a room already reported as reaching outside
        // still paints its inner cells and its pieces can be checked.
        for (int r = std::max(0, room.row0); r <= std::min(room.row1, level.height - 1) && !overlapped; ++r)
            for (int c = std::max(0, room.col0); c <= std::min(room.col1, level.width - 1) && !overlapped; ++c) {
                int& owner = index.room[index.At(c, r)];
                if (owner < 0) {
                    owner = int(i);
                    continue;
                }
                // Cells painted before the clash stay with this room and its remaining ones are
                // left unpainted, so a piece standing there can be reported as well.
                overlapped = true;
                report.Add(level.file, where,
                           "overlaps " + Where("rooms", size_t(owner), level.rooms[size_t(owner)].kind) + " at " + Cell(c, r));
            }
    }
    for (size_t m = 0; m < level.markers.size(); ++m) {
        const LevelMarker& marker = level.markers[m];
        // The first marker on a cell is kept, and markers outside the level are passed over
        // because they have no entry.
        if (index.Inside(marker.col, marker.row) && index.marker[index.At(marker.col, marker.row)] < 0)
            index.marker[index.At(marker.col, marker.row)] = int(m);
    }
}

// The first fault of one footprint cell, empty when the cell may hold the piece.
std::string CellFault(const LevelData& level, int room, int c, int r, const CellIndex& index, size_t piece) {
    // This test must come first: the lookups below would read past the lists for a cell outside.
    if (!index.Inside(c, r)) return "lies outside the level at " + Cell(c, r);
    if (level.Cell(c, r) == '#') return "stands on a wall at " + Cell(c, r);
    if (level.Cell(c, r) != '.') return "stands in a doorway at " + Cell(c, r);
    if (int m = index.marker[index.At(c, r)]; m >= 0)
        return "covers " + Where("markers", size_t(m), level.markers[size_t(m)].kind) + " at " + Cell(c, r);
    int other = index.taken[index.At(c, r)];
    // The earlier piece in the list keeps the cell, so the later of two overlapping pieces is the
    // one reported.
    if (other >= 0 && size_t(other) != piece)
        return "overlaps " + Where("furniture", size_t(other), level.furniture[size_t(other)].kind) + " at " + Cell(c, r);
    // With room -1 this passes cells that belong to no room; Check reports such a piece
    // afterwards.
    if (index.room[index.At(c, r)] != room) return "reaches out of its room at " + Cell(c, r);
    return "";
}
}  // namespace

void FurnitureChecks::Check(const LevelData& level, const FurnitureCatalog& catalog, GameTool::ContentReport& report) {
    CellIndex index(level);
    CheckRooms(level, catalog, index, report);
    for (size_t i = 0; i < level.furniture.size(); ++i) {
        const LevelFurniture& piece = level.furniture[i];
        std::string where = Where("furniture", i, piece.kind);
        const FurnitureKind* kind = catalog.Kind(piece.kind);
        if (kind == nullptr) {
            report.Add(level.file, where, "is not a furniture kind of " + std::string(FurnitureCatalog::kFile));
            continue;
        }
        // The piece's first cell decides its room, and the rest of the footprint must lie in the
        // same one.
        int roomIndex = index.Inside(piece.col, piece.row) ? index.room[index.At(piece.col, piece.row)] : -1;
        const LevelRoom* room = roomIndex >= 0 ? &level.rooms[size_t(roomIndex)] : nullptr;
        int width = 1, height = 1;
        FurnitureBuilder::Footprint(piece, *kind, width, height);
        std::string fault;
        for (int r = piece.row; r < piece.row + height && fault.empty(); ++r)
            for (int c = piece.col; c < piece.col + width && fault.empty(); ++c) {
                fault = CellFault(level, roomIndex, c, r, index, i);
                // Claims made before a fault stay: a piece two cells wide whose second cell is a
                // wall still holds its first, and a later piece there is reported as overlapping
                // it.
                if (fault.empty()) index.taken[index.At(c, r)] = int(i);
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
    // Read has already dropped unknown kinds, so a room that lists nothing else also counts as
    // empty here.
    for (const auto& [room, held] : catalog.rooms)
        if (held.empty()) report.Add(FurnitureCatalog::kFile, "rooms." + room, "holds no furniture");
}

}  // namespace Night

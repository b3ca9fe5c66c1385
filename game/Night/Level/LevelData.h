#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/json/ContentReader.h"

namespace Night {

// One object or marker of a level, read from its file.
struct LevelMarker {
    std::string kind;     // see LevelData for the kinds
    int col = 0, row = 0;  // the cell it stands on
    engine::Vector2 at;   // its world position (the cell's centre)
    int room = 0;         // "room": the race room 0..4 (0 the start's); "checkpoint": 1..4
    int mission = 0;      // "station": the editor task (MissionIngameName); random stations ignore it
    bool random = false;  // "station": takes a task from the shuffled random list
    std::string item;     // "pickup": "coin" or "diamond"
    int coins = 0;        // "room": coins the room scatters when the race starts
    int hits = 0;         // "machine": hits it needs
    // "door" (on a cell of a timed door): the door's closed phase, open phase and wait before its
    // first cycle, in seconds; a negative value keeps the door's own.
    float closed = -1, open = -1, delay = -1;
};

// A room of a level: a rectangle of cells (corners included) and its kind, which names the
// furniture that may stand in it (levels/furniture.json).
struct LevelRoom {
    std::string kind;
    int col0 = 0, row0 = 0, col1 = 0, row1 = 0;  // top-left and bottom-right cells

    bool Contains(int col, int row) const { return col >= col0 && col <= col1 && row >= row0 && row <= row1; }
};

// A piece of decorative furniture: its kind, the top-left cell of its footprint and whether it
// stands turned a quarter (its footprint's width and height swapped).
struct LevelFurniture {
    std::string kind;
    int col = 0, row = 0;
    bool turned = false;
};

// A night level template, content/levels/Level_<number>.json:
//
//   {
//     "number": 1, "kind": "normal" | "race",
//     "rows": ["#####", "#..D.", ...],   top row first, one character per 1 x 1 unit cell:
//                                        '#' wall, '.' floor, 'D' floor with a door
//     "markers": [{"kind": "start", "at": [col, row]}, ...],
//     "spawn": {"0": ["BossQuilloBirdAI"], ...}   monster pool keys by night number
//     "rooms": [{"kind": "office", "from": [col, row], "to": [col, row]}, ...],
//     "furniture": [{"kind": "desk", "at": [col, row], "turned": false}, ...]
//   }
//
// The level is centred on the origin: cell (col, row) has its centre at
// (col - width / 2 + 0.5, height / 2 - row - 0.5). Marker kinds: "start" (start and delivery
// point, also the blood gathering point), "monster" (monster
// spawn points, at least 3 on a race level), "vent", "cabinet", "station" (task station;
// "mission", "random"), "room" (race rooms 0..4, "room": 0 where the race starts, n behind
// checkpoint n; a room may scatter "coins"), "checkpoint" (1..4), "machine" ("hits"), "finish"
// (race finish), "pickup" ("item"),
// "dorvo", "dorvopoint", "krondo" and "handtrap" ("item": where the hand points) for the
// stand-alone monsters (Monsters/LevelMonsters.h), "door" ("closed", "open", "delay": a race
// door's timings). On a race level a "monster" marker's "room" is the room its monster hunts in.
// Doors ('D' runs) are switch doors on normal levels and timed doors on race levels. Key cells (where the
// keys and the blood night's captains stand) are drawn at run time from the free cells of the level's grid;
// the crew-mates start in a row below the start point. Furniture is drawn on the floor and never
// collides, so the walkable grid is the rows' alone.
//
// Limits: at most kMaxSide x kMaxSide cells, kMaxMarkers markers (and as many rooms and pieces of
// furniture), every marker inside the rows. A file past them is refused with a line, as one that
// cannot be read: the night then plays as without the level.
struct LevelData {
    static constexpr int kMaxSide = 512;
    static constexpr size_t kMaxMarkers = 4096;

    int number = 0;
    std::string kind = "normal";
    std::string file;
    int width = 0, height = 0;
    std::vector<std::string> rows;
    std::vector<LevelMarker> markers;
    std::map<int, std::vector<std::string>> spawn;
    std::vector<LevelRoom> rooms;
    std::vector<LevelFurniture> furniture;

    bool IsRace() const { return kind == "race"; }
    char Cell(int col, int row) const;  // '#' outside the rows
    bool IsWall(int col, int row) const { return Cell(col, row) == '#'; }
    engine::Vector2 CellCenter(int col, int row) const;
    // The cell under a world point (may lie outside the level).
    void CellAt(engine::Vector2 world, int& col, int& row) const;
    const LevelMarker* First(const std::string& kind) const;
    // The first room holding the cell; null in a corridor.
    const LevelRoom* RoomAt(int col, int row) const;
    std::vector<const LevelMarker*> All(const std::string& kind) const;
    bool Inside(int col, int row) const { return col >= 0 && row >= 0 && col < width && row < height; }
    // The first limit the level breaks, as {field, problem}; empty fields when it keeps them all.
    std::pair<std::string, std::string> LimitFault() const;

    // "levels/Level_<number>.json"
    static std::string FileName(int number);
    // Reads a level; problems go to the sink (the log by default). Empty when the file is missing
    // or has no rows.
    static std::optional<LevelData> Load(int number, engine::ContentReader::ProblemSink sink = {});
    // The same for a level file by its content path (e.g. "levels/MapChildren/Level_1.json").
    static std::optional<LevelData> LoadFile(const std::string& file, engine::ContentReader::ProblemSink sink = {});
    static std::optional<LevelData> Parse(const std::string& file, const std::string& text,
                                          engine::ContentReader::ProblemSink sink = {});

private:
    static std::optional<LevelData> Read(engine::ContentReader& reader);
    static void ReadRooms(const engine::ContentNode& root, LevelData& level);
};

}  // namespace Night

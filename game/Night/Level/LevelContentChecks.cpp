#include "Night/Level/LevelContentChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "Data/Profile/GameData.h"
#include "Data/Rules/NightRules.h"
#include "Night/Level/FurnitureChecks.h"
#include "Night/Level/KeyCellDraw.h"
#include "Night/Level/LevelGeometry.h"
#include "Night/Level/LevelObjects.h"

namespace Night {
namespace {
std::string Where(const LevelMarker& m, size_t index) {
    return "markers[" + std::to_string(index) + "] (" + m.kind + ")";
}

// The cells chosen so far, bucketed by squares as wide as the spacing: a cell too close to a chosen
// one can only be in its own square or the eight around it, and a square holds few chosen cells,
// so the check stays linear in the level's size.
class ChosenCells {
public:
    explicit ChosenCells(float spacing) : spacing_(spacing), side_(std::max(spacing, 0.5f)) {}

    bool FarFromAll(engine::Vector2 cell) const {
        auto [bx, by] = Bucket(cell);
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                auto it = buckets_.find(Key(bx + dx, by + dy));
                if (it != buckets_.end() && !KeyCellDraw::FarFromChosen(cell, it->second, spacing_)) return false;
            }
        return true;
    }
    void Add(engine::Vector2 cell) {
        auto [bx, by] = Bucket(cell);
        buckets_[Key(bx, by)].push_back(cell);
        ++count_;
    }
    int Count() const { return count_; }

private:
    std::pair<int, int> Bucket(engine::Vector2 p) const {
        return {int(std::floor(p.x / side_)), int(std::floor(p.y / side_))};
    }
    static int64_t Key(int x, int y) { return (int64_t(x) << 32) ^ uint32_t(y); }

    float spacing_;
    float side_;
    std::unordered_map<int64_t, std::vector<engine::Vector2>> buckets_;
    int count_ = 0;
};

// How many cells a strict draw can place: greedy over the free cells, farthest rules first.
int StrictKeyCells(const LevelGeometry& geometry, engine::Vector2 start) {
    KeyCellRules rules = KeyCellDraw::kStages[0];
    ChosenCells chosen(rules.minSpacing);
    for (engine::Vector2 cell : geometry.FreeCells(0.5f))
        if (geometry.Reachable(cell) && engine::Vector2::Distance(cell, start) > rules.minStartDistance &&
            chosen.FarFromAll(cell))
            chosen.Add(cell);
    return chosen.Count();
}
// Coins lying in a night level are the race rooms' and are paid only there; a diamond pickup
// credits nothing in the night at all. Either elsewhere would fly its value and pay nothing.
void CheckPickups(const LevelData& level, const std::vector<const GameTool::NightRules*>& nights,
                  GameTool::ContentReport& report) {
    bool race = std::any_of(nights.begin(), nights.end(),
                            [](const GameTool::NightRules* n) { return n->kind == GameTool::NightKind::Race; });
    for (size_t i = 0; i < level.markers.size(); ++i) {
        const LevelMarker& m = level.markers[i];
        if (m.kind != "pickup") continue;
        if (!race)
            report.Add(level.file, Where(m, i),
                       "a " + m.item + " pickup in level " + std::to_string(level.number) +
                           ", which no race night draws; night pickups belong to the race rooms");
        else if (m.item == "diamond")
            report.Add(level.file, Where(m, i), "a diamond pickup credits nothing in the night");
    }
}

// The player starts 3 below the start point and the crew-mates in a row 2.5 below it, up to 1.5
// to either side: all of it must be floor.
void CheckCrewStart(const LevelData& level, engine::Vector2 start, GameTool::ContentReport& report) {
    const engine::Vector2 spots[] = {{0, -3}, {-1.5f, -2.5f}, {-0.75f, -2.5f}, {0, -2.5f}, {0.75f, -2.5f}, {1.5f, -2.5f}};
    for (engine::Vector2 offset : spots) {
        int col = 0, row = 0;
        level.CellAt(start + offset, col, row);
        if (!level.IsWall(col, row)) continue;
        report.Add(level.file, "rows", "the crew's start below the start point runs into a wall at [" +
                                           std::to_string(col) + ", " + std::to_string(row) + "]");
        return;
    }
}
}  // namespace

void LevelContentChecks::Check(const LevelData& level, GameTool::ContentReport& report) {
    const std::string& file = level.file;
    // A level past the limits is refused at load; nothing else is checked on one built in memory.
    if (auto [field, problem] = level.LimitFault(); !problem.empty()) {
        report.Add(file, field, problem);
        return;
    }
    const LevelMarker* start = level.First("start");
    if (start == nullptr) {
        report.Add(file, "markers", "the level has no start point");
        return;
    }
    LevelGeometry geometry(level);
    for (size_t i = 0; i < level.markers.size(); ++i) {
        const LevelMarker& m = level.markers[i];
        std::string at = "[" + std::to_string(m.col) + ", " + std::to_string(m.row) + "]";
        if (level.IsWall(m.col, m.row))
            report.Add(file, Where(m, i), "stands in a wall at " + at);
        else if (!geometry.Reachable(m.col, m.row))
            report.Add(file, Where(m, i), "cannot be reached from the start point at " + at);
        if (m.kind == "room" && (m.room < 0 || m.room > 4))
            report.Add(file, Where(m, i), "race room " + std::to_string(m.room) + " is not 0 to 4");
        if (m.kind == "checkpoint" && (m.room < 1 || m.room > 4))
            report.Add(file, Where(m, i), "race checkpoint " + std::to_string(m.room) + " is not 1 to 4");
        if (m.kind == "monster" && m.room != 0 && (!level.IsRace() || m.room < 1 || m.room > 4))
            report.Add(file, Where(m, i), "a monster's hunting room " + std::to_string(m.room) + " is not a race room 1 to 4");
        if (m.kind == "door" && (!level.IsRace() || level.Cell(m.col, m.row) != 'D'))
            report.Add(file, Where(m, i), "door timings need a cell of a race door; " + at + " is none");
    }
    // Every night that draws the level from its pool plays it by that night's rules.
    std::vector<const GameTool::NightRules*> nights;
    for (GameTool::NightKind kind : GameTool::NightRules::KindsPlaying(level.number))
        nights.push_back(&GameTool::NightRules::For(kind));
    if (nights.empty()) report.Add(file, "number", "no night draws level " + std::to_string(level.number));
    CheckPickups(level, nights, report);
    CheckCrewStart(level, start->at, report);
    int target = 0;
    size_t spawnPoints = 1;
    for (const GameTool::NightRules* night : nights) {
        target = std::max(target, night->targetCount);
        if (night->monstersAtOwnPoints) spawnPoints = std::max(spawnPoints, night->defaultMonsters.size());
    }
    int keyCells = StrictKeyCells(geometry, start->at);
    if (keyCells < target)
        report.Add(file, "rows", "only " + std::to_string(keyCells) + " key cells farther than 8 from the start and 2 apart; " +
                                     std::to_string(target) + " needed");
    for (const GameTool::NightRules* night : nights) {
        auto row = level.spawn.find(night->ModeIndex());
        size_t want = night->defaultMonsters.size();
        if (row == level.spawn.end() || row->second.size() < want)
            report.Add(file, "spawn." + std::to_string(night->ModeIndex()), "needs " + std::to_string(want) + " monster pool keys");
    }
    size_t monsters = level.All("monster").size();
    if (monsters < spawnPoints) report.Add(file, "markers", "too few monster spawn points");
    for (const GameTool::NightRules* night : nights) {
        using Objective = GameTool::NightRules::Objective;
        if (night->objective == Objective::Tasks) {
            auto stations = level.All("station");
            if (int(stations.size()) < night->targetCount)
                report.Add(file, "markers", "fewer task stations than the task night's target");
            for (size_t i = 0; i < stations.size(); ++i)
                if (stations[i]->random && i >= GameTool::GameData::MissionRandom.size())
                    report.Add(file, "markers", "random station " + std::to_string(i) + " has no random task");
        }
    }
    if (level.IsRace()) {
        // A walker's room count (0 at the start, then each checkpoint's number) indexes the
        // rooms: room 0 is where the race starts, room n lies behind checkpoint n.
        for (int room = 0; room <= 4; ++room)
            for (const char* kind : {"room", "checkpoint"}) {
                if (room == 0 && std::string(kind) == "checkpoint") continue;
                auto all = level.All(kind);
                auto count = std::count_if(all.begin(), all.end(), [room](const LevelMarker* m) { return m->room == room; });
                std::string what = std::string("race room ") + std::to_string(room);
                if (count == 0) report.Add(file, "markers", what + " has no " + kind);
                if (count > 1) report.Add(file, "markers", what + " has " + std::to_string(count) + " " + kind + "s");
            }
        // The first room 0 alone: a second one is reported above, and each look spans the level.
        auto rooms = level.All("room");
        auto first = std::find_if(rooms.begin(), rooms.end(), [](const LevelMarker* m) { return m->room == 0; });
        if (first != rooms.end() && LevelObjects::RoomRows(level, (*first)->row) != LevelObjects::RoomRows(level, start->row))
            report.Add(file, "markers", "race room 0 is not the start's room");
        if (level.First("finish") == nullptr) report.Add(file, "markers", "the race has no finish");
    }
    // The catalogue's own faults are its checker's.
    if (!level.rooms.empty() || !level.furniture.empty())
        if (auto catalog = FurnitureCatalog::Load([](const std::string&, const std::string&, const std::string&) {}))
            FurnitureChecks::Check(level, *catalog, report);
}

void LevelContentChecks::AddChecks(GameTool::ContentCheck& check) {
    check.Add(FurnitureCatalog::kFile, [](GameTool::ContentReport& report) {
        auto catalog = FurnitureCatalog::Load([&report](const std::string& f, const std::string& field, const std::string& m) {
            report.Add(f, field, m);
        });
        if (catalog) FurnitureChecks::CheckCatalog(*catalog, report);
    });
    check.Add("levels", [](GameTool::ContentReport& report) {
        for (int number : kLevels) {
            auto level = LevelData::Load(number, [&report](const std::string& f, const std::string& field, const std::string& m) {
                report.Add(f, field, m);
            });
            if (!level) {
                report.Add(LevelData::FileName(number), "", "the level cannot be read");
                continue;
            }
            Check(*level, report);
        }
    });
}

}  // namespace Night

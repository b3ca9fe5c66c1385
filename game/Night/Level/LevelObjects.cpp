/*
 * Creates the objects a level's markers and door cells ask for and hands them to the controller.
 * Build goes through the markers once, then makes one door for each box from DoorGroups, in the
 * same order, because TimeDoors and ExitDoor refer to doors by their index in that list. RoomRows
 * tells rooms from passages by how much floor a row has, and both RoomPositions and ExitDoor rest
 * on it. Rooms are tied to their doors last, when both exist.
 */
#include "Night/Level/LevelObjects.h"

#include <algorithm>

#include "Data/Tables/ItemsIngameData.h"
#include "Night/Level/LevelBuilder.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "Night/Objects/Pickups/DiamondIngameController.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/HolepipeControl.h"
#include "Night/Objects/MachineController.h"
#include "Night/Objects/MissionInGameController.h"
#include "Night/Objects/Race/RaceCheckpoint.h"
#include "Night/Objects/Race/RoomControl.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"
#include "Night/Objects/Race/TargetMoveEndLevel.h"

namespace Night {
namespace {
// The floor width of the row (its floor cells), for telling rooms from passages.
int FloorCells(const LevelData& level, int row) {
    int n = 0;
    for (int c = 0; c < level.width; ++c) n += level.IsWall(c, row) ? 0 : 1;
    return n;
}

// Door cells count as floor here. Doubling the count avoids rounding at odd widths: a row 11 wide
// needs 6 floor cells, since 5 * 2 is less than 11.
bool IsRoomRow(const LevelData& level, int row) { return FloorCells(level, row) * 2 >= level.width; }
}  // namespace

// Floods outward from each door cell not yet seen, scanning row by row, and keeps the box around
// the cells it finds. A run over columns 4 to 6 of row 3 gives {4, 3, 6, 3}. Cells that meet only
// at a corner form separate groups. The order of the result matters, as other methods use its
// indices.
std::vector<std::array<int, 4>> LevelObjects::DoorGroups(const LevelData& level) {
    std::vector<std::array<int, 4>> groups;
    std::vector<char> seen(size_t(level.width * level.height), 0);
    for (int r = 0; r < level.height; ++r)
        for (int c = 0; c < level.width; ++c) {
            if (level.Cell(c, r) != 'D' || seen[size_t(r * level.width + c)]) continue;
            std::array<int, 4> box{c, r, c, r};
            std::vector<std::pair<int, int>> open{{c, r}};
            seen[size_t(r * level.width + c)] = 1;
            while (!open.empty()) {
                auto [x, y] = open.back();
                open.pop_back();
                box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    // Cell gives '#' outside the level, so the index into seen is used only for
                    // cells inside it.
                    if (level.Cell(nx, ny) != 'D' || seen[size_t(ny * level.width + nx)]) continue;
                    seen[size_t(ny * level.width + nx)] = 1;
                    open.push_back({nx, ny});
                }
            }
            groups.push_back(box);
        }
    return groups;
}

// The given row is taken as it is, without the room test, so a marker in a narrow row still yields
// at least that row. The band then grows up and down until a row is less than half floor.
std::pair<int, int> LevelObjects::RoomRows(const LevelData& level, int row) {
    int top = row, bottom = row;
    while (top > 0 && IsRoomRow(level, top - 1)) --top;
    while (bottom + 1 < level.height && IsRoomRow(level, bottom + 1)) ++bottom;
    return {top, bottom};
}

int LevelObjects::ExitDoor(const LevelData& level, const LevelMarker& room, const std::vector<std::array<int, 4>>& doors) {
    const LevelMarker* finish = level.First("finish");
    auto [top, bottom] = RoomRows(level, room.row);
    // With the finish ruled out of the band, there is at least one more row on its side, so the
    // first passage row below lies inside the level.
    if (finish == nullptr || (finish->row >= top && finish->row <= bottom)) return -1;
    // The passage: the rows between this room and the next one toward the finish.
    int from = bottom + 1, to = bottom + 1;
    // A smaller row number is higher up. For a room in rows 10 to 14 with the finish in row 2,
    // passage rows 8 and 9 and a room row 7, the search starts at row 9 and stops with from = 8
    // and to = 9.
    if (finish->row < top) {
        from = to = top - 1;
        while (from > 0 && !IsRoomRow(level, from - 1)) --from;
    } else {
        while (to + 1 < level.height && !IsRoomRow(level, to + 1)) ++to;
    }
    // A door counts only if its whole box lies within the passage rows; with several, the first in
    // group order is taken.
    for (size_t i = 0; i < doors.size(); ++i)
        if (doors[i][1] >= from && doors[i][3] <= to) return int(i);
    return -1;
}

std::vector<engine::Vector3> LevelObjects::RoomPositions(const LevelData& level, const LevelMarker& room) {
    auto [top, bottom] = RoomRows(level, room.row);
    std::vector<engine::Vector3> out;
    // Starts one row inside the band and moves two at a time: rows 10 to 14 give 11 and 13, on odd
    // columns. All nine cells around a position must be '.', so one next to a door is dropped too.
    for (int r = top + 1; r < bottom; r += 2)
        for (int c = 1; c + 1 < level.width; c += 2) {
            bool clear = true;
            for (int dr = -1; dr <= 1 && clear; ++dr)
                for (int dc = -1; dc <= 1 && clear; ++dc) clear = level.Cell(c + dc, r + dr) == '.';
            if (!clear) continue;
            engine::Vector2 p = level.CellCenter(c, r);
            out.push_back({p.x, p.y, 0});
        }
    return out;
}

// A marker matches a door when its cell lies in the door's box. Of two markers on the same door,
// the later one in the file wins for each timing it gives.
void LevelObjects::TimeDoors(const LevelData& level, const std::vector<std::array<int, 4>>& doors,
                             const std::vector<engine::Ref<DoorObject>>& built) {
    for (const LevelMarker* m : level.All("door"))
        for (size_t i = 0; i < doors.size() && i < built.size(); ++i) {
            const auto& box = doors[i];
            if (m->col < box[0] || m->col > box[2] || m->row < box[1] || m->row > box[3]) continue;
            DoorObject& door = *built[i];
            // 0 is a real timing and is applied; only negative values leave the door's own.
            if (m->closed >= 0) door.delayDoorOpenModeRun = m->closed;
            if (m->open >= 0) door.delayDoorCloseModeRun = m->open;
            if (m->delay >= 0) door.delayOnStart = m->delay;
        }
}

void LevelObjects::Build(const LevelData& level, engine::Transform* root, LevelController& controller) {
    auto objects = engine::GameObject::Create("Objects", root);
    engine::Transform* parent = objects->GetTransform();
    if (const LevelMarker* start = level.First("start"))
        controller.targetKey = TargetKeyLevel::Create(parent, start->at, int(GameTool::ItemsIngameData::kPiecesPerSet), 4);
    int stations = 0;
    for (const LevelMarker& m : level.markers) {
        if (m.kind == "station") {
            auto station = MissionInGameController::Create(parent, m.at, static_cast<GameTool::MissionIngameName>(m.mission), m.random);
            station->GetGameObject()->SetName("Station" + std::to_string(stations++));
            // The list entry holds the marker's mission, random flag and position beside the
            // station itself.
            controller.listMissionIngame.push_back({m.mission, m.random, m.at, station});
        } else if (m.kind == "vent") {
            controller.holepipelist.push_back(HolepipeControl::Create(parent, m.at));
        } else if (m.kind == "machine") {
            // A marker without "hits" is read as 0, so the machine is given at least 1.
            controller.listMachine.push_back(MachineController::Create(parent, m.at, std::max(1, m.hits)));
        } else if (m.kind == "cabinet") {
            controller.listCabinet.push_back(CabinetItem::Create(parent, m.at));
        } else if (m.kind == "pickup") {
            // Items other than "diamond", the empty one included, give a coin.
            if (m.item == "diamond")
                controller.listPickup.push_back(DiamondIngameController::Create(parent, m.at));
            else
                controller.listPickup.push_back(CoinIngameController::Create(parent, m.at));
        } else if (m.kind == "room" && level.IsRace()) {
            auto go = engine::GameObject::Create("Room" + std::to_string(m.room), parent);
            go->GetTransform()->SetPosition({m.at.x, m.at.y, 0});
            auto room = go->AddComponent<RoomControl>();
            room->idRoom = m.room;
            room->totalCoinRoom = m.coins;
            room->listPosFree = RoomPositions(level, m);
            controller.listRoomcontrol.push_back(room);
        } else if (m.kind == "checkpoint") {
            RaceCheckpoint::Create(parent, m.at, float(level.width) - 4.5f, m.room);
        } else if (m.kind == "finish") {
            float width = float(level.width) - 4;
            controller.targetMoveEnd = TargetMoveEndLevel::Create(parent, m.at, width);
            // The finish gets a checkpoint as well, with 0 where the others pass their marker's
            // room number. Its width is half a unit more than theirs: 16 against 15.5 in a level
            // 20 wide.
            RaceCheckpoint::Create(parent, m.at, width, 0);
        }
    }
    std::vector<std::array<int, 4>> doors = DoorGroups(level);
    // Runs parallel to doors: built[i] is the door made from doors[i]. Skipping a box in this loop
    // would shift the timings and exits to the wrong doors.
    std::vector<engine::Ref<DoorObject>> built;
    for (const auto& box : doors) {
        // The middle between the two corner cells' centres is the centre of the box. A run of
        // three cells side by side gets the size 3 x 0.6; a single cell counts as lying across too
        // and gets 1 x 0.6.
        engine::Vector2 a = level.CellCenter(box[0], box[1]), b = level.CellCenter(box[2], box[3]);
        engine::Vector2 size{float(box[2] - box[0] + 1), float(box[3] - box[1] + 1)};
        // A door fills its cells across the passage, a little thinner along it.
        if (size.x >= size.y) size.y = 0.6f; else size.x = 0.6f;
        auto door = DoorObject::Create(parent, {(a.x + b.x) / 2, (a.y + b.y) / 2}, size, level.IsRace(), LevelBuilder::kWallLayer);
        controller.listDoor.push_back(door);
        built.push_back(door);
    }
    TimeDoors(level, doors, built);
    if (!level.IsRace()) return;
    // The rooms stand in the list by number (the index a walker's room count reads), each with
    // its door on toward the finish.
    auto& rooms = controller.listRoomcontrol;
    // Place and number agree only when the rooms are numbered from 0 without gaps or repeats.
    // Rooms with equal numbers keep the order of their markers.
    std::stable_sort(rooms.begin(), rooms.end(), [](const auto& a, const auto& b) { return a->idRoom < b->idRoom; });
    for (auto& room : rooms)
        for (const LevelMarker& m : level.markers)
            if (m.kind == "room" && m.room == room->idRoom) {
                // Only the first marker with the room's number is used. On -1 the room's doorRoom
                // is left untouched.
                int exit = ExitDoor(level, m, doors);
                if (exit >= 0) room->doorRoom = built[size_t(exit)];
                break;
            }
}

}  // namespace Night

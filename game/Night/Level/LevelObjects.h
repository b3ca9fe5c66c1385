#pragma once
#include <array>
#include <utility>
#include <vector>

#include "Night/Level/LevelData.h"
#include "engine/core/Transform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace Night {
class DoorObject;
class LevelController;

// Places the level's objects from its markers and door cells: the start and delivery point, task
// stations, vent pipes, cabinets, doors, pickups and, on race levels, the rooms, checkpoints and
// finish. Each goes into the controller's lists.
class LevelObjects {
public:
    static void Build(const LevelData& level, engine::Transform* root, LevelController& controller);
    // A race room's free standing positions: every second floor cell of the room's band of rows
    // with floor all around it.
    static std::vector<engine::Vector3> RoomPositions(const LevelData& level, const LevelMarker& room);
    // The band of room rows (first, last) around a row: the rows at least half floor.
    static std::pair<int, int> RoomRows(const LevelData& level, int row);
    // Of the door groups, the one in the passage that leads out of a race room toward the finish;
    // -1 when the finish lies in the room or that passage has no door.
    static int ExitDoor(const LevelData& level, const LevelMarker& room, const std::vector<std::array<int, 4>>& doors);
    // The doors' cell groups: connected runs of 'D' cells, as (min col, min row, max col, max row).
    static std::vector<std::array<int, 4>> DoorGroups(const LevelData& level);
    // Gives each door the timings of the level's "door" markers that stand on its cells.
    static void TimeDoors(const LevelData& level, const std::vector<std::array<int, 4>>& doors,
                          const std::vector<engine::Ref<DoorObject>>& built);
};

}  // namespace Night

#pragma once
#include "GameTool/Content/ContentCheck.h"
#include "Night/Level/FurnitureCatalog.h"
#include "Night/Level/LevelData.h"

namespace Night {

// The `--check-content` checks of the levels' rooms and furniture: room kinds known and rooms
// inside the level; every piece of a known kind, its whole footprint on floor cells ('.', never a
// wall or a doorway) of one room whose kind holds it, clear of the level's markers and of the
// other pieces. The catalogue's shapes name sprites of the sprite table.
class FurnitureChecks {
public:
    static void Check(const LevelData& level, const FurnitureCatalog& catalog, GameTool::ContentReport& report);
    // The catalogue's own faults and the sprites it names.
    static void CheckCatalog(const FurnitureCatalog& catalog, GameTool::ContentReport& report);
};

}  // namespace Night

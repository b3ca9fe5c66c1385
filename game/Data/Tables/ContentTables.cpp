/*
 * Registers one check per content table, keyed by the table's file name. A check runs the table's
 * ordinary Load with a report and drops the loaded result, so only the reported problems remain.
 */
#include "Data/Tables/ContentTables.h"

#include "Data/Tables/BossResourceData.h"
#include "Data/Tables/ItemResourceData.h"
#include "Data/Tables/ItemsIngameData.h"
#include "Data/Tables/LevelRedGreenLightData.h"
#include "Data/Tables/MapModeResourceData.h"
#include "Data/Tables/MissionIngameData.h"
#include "Data/Tables/PetResourceData.h"
#include "Data/Tables/SkillInfoData.h"
#include "Data/Tables/SkinResourceData.h"
#include "Data/Tables/StatsCharacter.h"
#include "GameTool/Content/ContentCheck.h"

namespace GameTool {
namespace {
// Works for a type with a static kFile and a static Load that accepts a ContentReport pointer. The
// lambda captures nothing, so it holds no reference to this call's locals when it runs.
template <class Table>
void AddTable(ContentCheck& check) {
    check.Add(Table::kFile, [](ContentReport& report) { Table::Load(&report); });
}
}  // namespace

// A new table is not checked until it gets a line here.
void ContentTables::AddChecks(ContentCheck& check) {
    AddTable<MapModeResourceData>(check);
    AddTable<SkinResourceData>(check);
    AddTable<PetResourceData>(check);
    AddTable<BossResourceData>(check);
    AddTable<SkillInfoData>(check);
    AddTable<MissionIngameData>(check);
    AddTable<ItemResourceData>(check);
    AddTable<ItemsIngameData>(check);
    AddTable<LevelRedGreenLightData>(check);
    AddTable<StatsCharacter>(check);
}

}  // namespace GameTool

/*
 * Registers the content tables with a ContentCheck, one entry per table type, under the file name
 * the type gives; loading happens later, when the check calls the stored function with its report.
 */
#include "Data/ContentTables.h"

#include "Data/BossResourceData.h"
#include "Data/ItemResourceData.h"
#include "Data/ItemsIngameData.h"
#include "Data/LevelRedGreenLightData.h"
#include "Data/MapModeResourceData.h"
#include "Data/MissionIngameData.h"
#include "Data/PetResourceData.h"
#include "Data/SkillInfoData.h"
#include "Data/SkinResourceData.h"
#include "GameTool/ContentCheck.h"

namespace GameTool {
namespace {
// A table type fits here if it has a static kFile and a static Load that accepts a ContentReport
// pointer.
template <class Table>
void AddTable(ContentCheck& check) {
    check.Add(Table::kFile, [](ContentReport& report) { Table::Load(&report); });
}
}  // namespace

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
}

}  // namespace GameTool

/*
 * Loads the mini-tasks and answers lookups by task. GetMissionIngameInfo compares the stored task,
 * while MissionAt uses the task's number as a row index. Both give the same row only while the
 * file lists the tasks in enum order, which is why Load checks the keys against their positions.
 */
#include "Data/Tables/MissionIngameData.h"

#include "GameTool/Content/TableRules.h"

namespace GameTool {
namespace {
// The index is the row's place in the list and supplies the fallback task, so row 2 falls back to
// the task with value 2.
MissionIngameInfo ReadMission(const TableRow& row, size_t index) {
    MissionIngameInfo info;
    info.missionIngameName = row.Enum("missionIngameName", static_cast<MissionIngameName>(index));
    // The None row stands for "no task" and may stay blank.
    bool task = info.missionIngameName != MissionIngameName::None;
    info.name = task ? row.NonEmptyText("name", "a name") : row.Text("name");
    // The last argument is true only for the None row, which lets its icons be blank.
    info.normalSprite = row.Reference("sprite", "normalSprite", !task);
    info.completedSprite = row.Reference("sprite", "completedSprite", !task);
    info.description = task ? row.NonEmptyText("description", "the HUD task line") : row.Text("description");
    return info;
}
}  // namespace

MissionIngameData MissionIngameData::Load(ContentReport* report) {
    MissionIngameData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    // The size is read before the push, so it is the index of the row being added.
    for (const TableRow& row : reader.Rows("missionIngameInfo"))
        data.missionIngameInfo.push_back(ReadMission(row, data.missionIngameInfo.size()));
    auto& rows = data.missionIngameInfo;
    TableRules::ExpectKeyAtPosition(reader, "missionIngameInfo", "missionIngameName", rows,
                                    &MissionIngameInfo::missionIngameName);
    TableRules::ExpectAtLeast(reader, "missionIngameInfo", rows, engine::EnumCount<MissionIngameName>(),
                              "one row per task and None");
    return data;
}

const MissionIngameInfo* MissionIngameData::GetMissionIngameInfo(MissionIngameName name) const {
    return TableRules::FirstWithOrLog(missionIngameInfo, name, &MissionIngameInfo::missionIngameName, "task", kFile);
}

// If the row for task 3 stood at index 4, this would answer whatever row is at index 3.
const MissionIngameInfo& MissionIngameData::MissionAt(MissionIngameName name) const {
    return TableRules::AtOrFallback(missionIngameInfo, static_cast<long long>(name), "Task",
                                    std::string(kFile) + " missionIngameInfo");
}

}  // namespace GameTool

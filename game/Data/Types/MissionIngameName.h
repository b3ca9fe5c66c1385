#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The mini-tasks of the task night; the value is the task's row in the mission table.
#define NC_MISSION_INGAME_NAME_LIST(ENTRY)                                                                 \
    ENTRY(None, 0) ENTRY(Wiring, 1) ENTRY(MonitorTree, 2) ENTRY(RebootWifi, 3) ENTRY(ChangeTemperature, 4) \
    ENTRY(EmptyGarbage, 5) ENTRY(ReplaceWaterJug, 6) ENTRY(WashingMachine, 7) ENTRY(UploadFile, 8)         \
    ENTRY(ConveyorBelt, 9) ENTRY(Beverage, 10) ENTRY(Camera, 11) ENTRY(MemoryButton, 12)                   \
    ENTRY(Memory2Button, 13) ENTRY(PianoMemory, 14) ENTRY(CameraTivi, 15) ENTRY(CharcoalDisc, 16)          \
    ENTRY(FindBear, 17) ENTRY(PutBox, 18) ENTRY(CloseBox, 19)
NC_ENUM_CLASS(MissionIngameName, NC_MISSION_INGAME_NAME_LIST);

}  // namespace GameTool

NC_ENUM_NAMES(GameTool::MissionIngameName, NC_MISSION_INGAME_NAME_LIST);

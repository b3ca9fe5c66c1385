/*
 * Gathers the registration of the task popups and their demo scene behind two calls, so start-up
 * code need not know the single task classes. Each class registers its own template; this code
 * only decides which ones take part.
 */
#include "Tasks/Frame/TaskScreens.h"

#include "Tasks/Drag/BeverageTaskPopup.h"
#include "Tasks/Memory/CameraTaskPopup.h"
#include "Tasks/Memory/CameraTiviManager.h"
#include "Tasks/Drag/CloseBoxManager.h"
#include "Tasks/Levers/ConveyorBeltPopup.h"
#include "Tasks/Levers/EmptyGarbageTaskPopup.h"
#include "Tasks/Levers/LeavesEmptyGarbageTask.h"
#include "Tasks/Memory/Memory2ButtonManager.h"
#include "Tasks/Memory/MemoButtonManager.h"
#include "Tasks/Memory/PianoMemoryManager.h"
#include "Tasks/Drag/PutBoxManager.h"
#include "Tasks/Drag/WashingMachineManager.h"
#include "Tasks/Wires/WireManager.h"
#include "Tasks/Tap/CharcoalDiscManager.h"
#include "Tasks/Tap/FindBearManager.h"
#include "Tasks/Tap/MonitorTreeManager.h"
#include "Tasks/Tap/ReplaceWaterJug.h"
#include "Tasks/Frame/TaskDemoScene.h"
#include "Tasks/Tap/TemperatureManager.h"
#include "Tasks/Tap/UploadManager.h"
#include "Tasks/Tap/WifiManager.h"

namespace Tasks {

// A new task popup has to be added to this list, or this call will not register its template. The
// calls pass nothing to one another.
void RegisterScreens() {
    WifiManager::RegisterTemplate();
    CharcoalDiscManager::RegisterTemplate();
    UploadManager::RegisterTemplate();
    ReplaceWaterJug::RegisterTemplate();
    TemperatureManager::RegisterTemplate();
    MonitorTreeManager::RegisterTemplate();
    CameraTiviManager::RegisterTemplate();
    FindBearManager::RegisterTemplate();
    WashingMachineManager::RegisterTemplate();
    BeverageTaskPopup::RegisterTemplate();
    PutBoxManager::RegisterTemplate();
    CloseBoxManager::RegisterTemplate();
    WireManager::RegisterTemplate();
    MemoButtonManager::RegisterTemplate();
    Memory2ButtonManager::RegisterTemplate();
    PianoMemoryManager::RegisterTemplate();
    CameraTaskPopup::RegisterTemplate();
    EmptyGarbageTaskPopup::RegisterTemplate();
    ConveyorBeltPopup::RegisterTemplate();
    // This one is the pooled leaf that the garbage bin spawns, not a screen. Its template goes
    // under a "Pool/" name, and EmptyGarbageTaskPopup asks the pool for it at each showing.
    LeavesEmptyGarbageTask::RegisterTemplate();
}

void RegisterScenes() { TaskDemoScene::RegisterScene(); }

}  // namespace Tasks

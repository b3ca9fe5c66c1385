/*
 * Collects the registration of the task popups and of the demo scene behind two functions, so a
 * caller needs none of the popup headers. Each popup class supplies a static RegisterTemplate();
 * WifiManager's, for one, ties the class to a screen name and a frame size. A new popup class
 * needs its include here and its own line in RegisterScreens().
 */
#include "Tasks/TaskScreens.h"

#include "Tasks/BeverageTaskPopup.h"
#include "Tasks/CameraTaskPopup.h"
#include "Tasks/CameraTiviManager.h"
#include "Tasks/CloseBoxManager.h"
#include "Tasks/ConveyorBeltPopup.h"
#include "Tasks/EmptyGarbageTaskPopup.h"
#include "Tasks/LeavesEmptyGarbageTask.h"
#include "Tasks/Memory2ButtonManager.h"
#include "Tasks/MemoButtonManager.h"
#include "Tasks/PianoMemoryManager.h"
#include "Tasks/PutBoxManager.h"
#include "Tasks/WashingMachineManager.h"
#include "Tasks/WireManager.h"
#include "Tasks/CharcoalDiscManager.h"
#include "Tasks/FindBearManager.h"
#include "Tasks/MonitorTreeManager.h"
#include "Tasks/ReplaceWaterJug.h"
#include "Tasks/TaskDemoScene.h"
#include "Tasks/TemperatureManager.h"
#include "Tasks/UploadManager.h"
#include "Tasks/WifiManager.h"

namespace Tasks {

// The calls pass nothing to one another and report no result here.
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
    LeavesEmptyGarbageTask::RegisterTemplate();
}

// Kept apart from the popups because the demo registers as a scene, not as a popup template.
void RegisterScenes() { TaskDemoScene::RegisterScene(); }

}  // namespace Tasks

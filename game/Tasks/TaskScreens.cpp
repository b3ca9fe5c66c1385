#include "Tasks/TaskScreens.h"

#include "Tasks/CameraTiviManager.h"
#include "Tasks/CharcoalDiscManager.h"
#include "Tasks/FindBearManager.h"
#include "Tasks/MonitorTreeManager.h"
#include "Tasks/ReplaceWaterJug.h"
#include "Tasks/TaskDemoScene.h"
#include "Tasks/TemperatureManager.h"
#include "Tasks/UploadManager.h"
#include "Tasks/WifiManager.h"

namespace Tasks {

void RegisterScreens() {
    WifiManager::RegisterTemplate();
    CharcoalDiscManager::RegisterTemplate();
    UploadManager::RegisterTemplate();
    ReplaceWaterJug::RegisterTemplate();
    TemperatureManager::RegisterTemplate();
    MonitorTreeManager::RegisterTemplate();
    CameraTiviManager::RegisterTemplate();
    FindBearManager::RegisterTemplate();
}

void RegisterScenes() { TaskDemoScene::RegisterScene(); }

}  // namespace Tasks

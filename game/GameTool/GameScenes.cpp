#include "GameTool/GameScenes.h"

#include "Data/GameData.h"
#include "GameTool/AudioManager.h"
#include "GameTool/CanvasManager.h"
#include "GameTool/ControlsDemoScene.h"
#include "GameTool/DemoSceneManager.h"
#include "GameTool/GameToolScreens.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/SplashView.h"
#include "GameTool/VibrationManager.h"
#include "Home/HomeScreens.h"
#include "Home/Wheel/WheelDemoScene.h"
#include "Presentation/RigDemoScene.h"
#include "Services/FirebaseRemote.h"
#include "Services/ServicesObject.h"
#include "Tasks/TaskScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace GameTool {

void RegisterGameScreens() {
    // One call per subsystem that has screens.
    GameTool::RegisterScreens();
    Tasks::RegisterScreens();
    Home::RegisterScreens();
}

void RegisterGameScenes() {
    RegisterGameScreens();
    CanvasManager::RegisterDumpSection();
    DemoSceneManager::RegisterScene();
    ControlsDemoScene::RegisterScene();
    WheelDemoScene::RegisterScene();
    RigDemoScene::RegisterScene();
    Tasks::RegisterScenes();
    // The start-up scene.
    engine::SceneManager::RegisterScene("SplashScene", [](engine::Scene&) {
        BuildSplashView();
        EnsurePersistentRoot();
    });
}

void EnsurePersistentRoot() {
    if (PersistentRoot::instance != nullptr) return;
    // Long-lived managers under the persistent root: the profile loads every key at creation.
    auto root = engine::GameObject::Create("PersistentRoot");
    root->AddComponent<PersistentRoot>();
    engine::GameObject::Create("GameData", root->GetTransform())->AddComponent<GameData>();
    engine::GameObject::Create("AudioManager", root->GetTransform())->AddComponent<AudioManager>();
    engine::GameObject::Create("VibrationManager", root->GetTransform())->AddComponent<VibrationManager>();
    engine::GameObject::Create("FirebaseRemote", root->GetTransform())
        ->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    Tollvar::BuildServicesObject(root->GetTransform());
}

}  // namespace GameTool

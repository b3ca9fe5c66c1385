/*
 * Wires the game together from its subsystems. RegisterGameScenes registers the screen templates
 * and then the scenes, while EnsurePersistentRoot builds the object tree of managers that outlives
 * scene loads. Templates are later instantiated by name, so registration has to come before the
 * root is built.
 */
#include "GameTool/GameScenes.h"

#include "Data/GameData.h"
#include "GameTool/AudioManager.h"
#include "GameTool/CanvasManager.h"
#include "GameTool/ControlsDemoScene.h"
#include "GameTool/DemoSceneManager.h"
#include "GameTool/GameToolScreens.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/PoolingManager.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Scenes/StartUpScenes.h"
#include "GameTool/VibrationManager.h"
#include "Home/HomeScreens.h"
#include "Home/Shop/ShopScreens.h"
#include "Home/Wheel/WheelDemoScene.h"
#include "Monsters/MonsterDemoScene.h"
#include "Monsters/MonsterTemplates.h"
#include "Night/NightScenes.h"
#include "Presentation/AddItemEffectManager.h"
#include "Presentation/MixSkinManager.h"
#include "Presentation/RigDemoScene.h"
#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoregameManager.h"
#include "Services/ServicesObject.h"
#include "Tasks/TaskScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

namespace GameTool {

void RegisterGameScreens() {
    // One call per subsystem that has screens.
    GameTool::RegisterScreens();
    Tasks::RegisterScreens();
    Night::RegisterScreens();
    Home::RegisterScreens();
    Shop::RegisterScreens();
    // The monsters register their templates directly, under the same rule as the screens: before
    // anything instantiates them by name.
    Monsters::MonsterTemplates::RegisterTemplates();
}

void RegisterGameScenes() {
    // Calls the screen registration itself, so start-up code needs only this one function to get
    // both screens and scenes.
    RegisterGameScreens();
    CanvasManager::RegisterDumpSection();
    DemoSceneManager::RegisterScene();
    ControlsDemoScene::RegisterScene();
    WheelDemoScene::RegisterScene();
    RigDemoScene::RegisterScene();
    Monsters::MonsterDemoScene::RegisterScene();
    Tasks::RegisterScenes();
    Night::RegisterScenes();
    // The start-up and home scenes and the shells of the loader's other scenes.
    StartUpScenes::Register();
}

void EnsurePersistentRoot() {
    // Makes repeated calls harmless to the running managers: a second tree would bring a second
    // copy of each of them.
    if (PersistentRoot::instance != nullptr) return;
    // Long-lived managers under the persistent root: the profile loads every key at creation.
    auto root = engine::GameObject::Create("PersistentRoot");
    // The root component goes on before the children are made. Its Awake claims the static
    // instance that the check above reads and marks the object to survive scene loads, which
    // carries the managers below it along.
    root->AddComponent<PersistentRoot>();
    // GameData comes ahead of the other managers, so the loaded profile is there when they are
    // added.
    engine::GameObject::Create("GameData", root->GetTransform())->AddComponent<GameData>();
    engine::GameObject::Create("AudioManager", root->GetTransform())->AddComponent<AudioManager>();
    engine::GameObject::Create("VibrationManager", root->GetTransform())->AddComponent<VibrationManager>();
    engine::GameObject::Create("FirebaseRemote", root->GetTransform())
        ->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    Tollvar::BuildServicesObject(root->GetTransform());
    engine::GameObject::Create("PoolingManager", root->GetTransform())->AddComponent<PoolingManager>();
    engine::GameObject::Create("MixSkinManager", root->GetTransform())->AddComponent<MixSkinManager>();
    engine::GameObject::Create("AddItemEffectManager", root->GetTransform())->AddComponent<AddItemEffectManager>();
    engine::GameObject::Create("MoregameManager", root->GetTransform())->AddComponent<Tollvar::MoregameManager>();
    engine::GameObject::Create("SceneLoadManager", root->GetTransform())->AddComponent<SceneLoadManager>();
    // Built from a template instead of by AddComponent, so a template of this name must already be
    // registered. Its parent is the root, which keeps it across the scene change.
    engine::Templates::Instantiate("LoadingTransition", root->GetTransform());
}

}  // namespace GameTool

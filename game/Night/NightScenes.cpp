/*
 * Assembles the night scene in code and registers the templates it draws on. RegisterScenes stores
 * a builder under the scene's name, and BuildNightScene runs when that scene is loaded: managers
 * first, then the camera with its darkness, the canvas and the game controller. ResetNightStatics
 * clears the values that GameController keeps in statics, which loading a scene does not touch.
 */
#include "Night/NightScenes.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Level/LevelMonsters.h"
#include "Night/Children/GameChildrenController.h"
#include "Night/Crew/CrewTemplates.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelBuilder.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/Pickups/ItemCollectDisplayController.h"
#include "Night/Popups/NightPopups.h"
#include "Presentation/Effects/EffectParticles.h"
#include "Presentation/World/CameraController.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/FirebaseRemote.h"
#include "engine/camera/CameraFollow.h"
#include "engine/camera/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DarknessOverlay.h"
#include "engine/ui/UiBuilder.h"

namespace Night {
namespace {
// Half the height of the view in world units. The remote value counts only when it is above 0; a
// missing service, a missing config or a value of 0 falls back to 6.5, a view 13 units tall.
float CameraHalfHeight() {
    if (Tollvar::FirebaseService::FirebaseRemote::IsInstanceValid())
        if (auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance()->GetGameRemote())
            if (remote->SizeCameraGameplay > 0) return remote->SizeCameraGameplay;
    return 6.5f;
}

void BuildNightScene() {
    using namespace engine;
    GameTool::PersistentRoot::Ensure();
    LevelBuilder::NameLayers();
    // The world is seen from above, so y is a floor direction and no body may fall along it.
    Physics2D::SetGravity({0, 0});
    auto managers = GameObject::Create("NightManagers");
    // Both managers are created only when no instance exists yet, so loading the scene again does
    // not add a second one.
    if (!GameTool::MixSkinManager::IsInstanceValid())
        GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
    if (!GameTool::PoolingManager::IsInstanceValid())
        GameObject::Create("PoolingManager", managers->GetTransform())->AddComponent<GameTool::PoolingManager>();

    auto camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto view = camera->AddComponent<Camera>();
    view->SetBackgroundColor(GameTool::Palette::Night);
    view->SetOrthographicSize(CameraHalfHeight());
    camera->AddComponent<CameraFollow>();
    camera->AddComponent<CameraShake>();
    camera->AddComponent<GameTool::CameraController>();

    // The night's darkness over the world, under the HUD; the player's light opens it.
    auto night = GameObject::Create("Darkness", camera->GetTransform());
    // The overlay's object is a child of the camera, so the dark area travels with the view.
    auto dark = night->AddComponent<DarknessOverlay>();
    dark->color = GameTool::Palette::Darkness;
    dark->darkness = 0.85f;
    dark->columns = 45;  // cells of about 0.16 units: a soft edge to the light
    // At the default half height, 13 units over 80 rows give 0.1625 a cell. A larger remote camera
    // size makes the cells coarser.
    dark->rows = 80;
    dark->SetSortingLayerName("Effect");
    dark->SetSortingOrder(100);

    auto canvas = ui::MakeCanvas("Canvas");
    canvas.Add<GameTool::CanvasPrefManager>();
    canvas.Add<GameTool::CanvasManager>();
    // Added after the camera and the canvas, so both already exist when the controller comes to
    // life.
    GameObject::Create("GameController")->AddComponent<GameController>();
    // The hook may be unset, and calling an empty std::function throws.
    if (addConnectivityChecker) addConnectivityChecker();
}
}  // namespace

void RegisterScreens() {
    GamePlayMenu::RegisterTemplate();
    LevelController::RegisterTemplates();
    ItemCollectDisplayController::RegisterTemplate();
    GameTool::EffectParticles::RegisterTemplates();
    CrewTemplates::RegisterTemplates();
    Monsters::LevelMonsters::RegisterTemplates();
    RegisterPopupTemplates();
}

void ResetNightStatics() {
    GameController::isPlayChallenge = false;
    GameController::listSkillAdded.clear();
}

void RegisterScenes() {
    GameController::RegisterDumpSection();
    engine::SceneManager::RegisterScene("GamePlayMenu", [](engine::Scene&) { BuildNightScene(); });
    GameChildrenController::RegisterScene();
}

}  // namespace Night

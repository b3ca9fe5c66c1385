/*
 * Registers the runner's screens, templates and scene, and assembles the scene from code when it
 * is loaded. Build makes the shared managers first, then the camera and the canvas, and last the
 * game manager, the character control and the level manager. The level manager loads a registered
 * template by name in its Start, so RegisterScreens has to run before the scene is entered.
 */
#include "Modes/Runner/RunModeScene.h"

#include "GameTool/Palette.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "Modes/Runner/RunModeGameControlCharacter.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "Modes/Runner/RunModeLevelManager.h"
#include "Modes/Runner/RunModeMenu.h"
#include "Modes/Runner/RunModeTemplates.h"
#include "Modes/Runner/ShopBoosterRunModePopup.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/World/CameraController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

namespace Modes {

namespace {
// The camera: the runner a little left of the middle with the chaser at the left edge, the floor
// in the lower quarter; 14 units of height on a portrait screen.
constexpr engine::Vector3 kCamera{1.2f, 3.5f, -10};
// With the camera at y = 3.5 the view covers -3.5 to 10.5, which puts the ground at 0 a quarter of
// the way up. At 9:16 it is 7.875 units wide, about -2.7 to 5.1, so a chaser at -2.2 is just
// inside the left edge.
constexpr float kCameraHalfHeight = 7;
// The size as authored for a landscape view: the camera controller fits it to the screen's
// aspect (a portrait screen shows 16/9 / (9/16) times more).
constexpr float kAuthoredHalfHeight = kCameraHalfHeight * (9.f / 16.f) / (16.f / 9.f);
}  // namespace

void RunModeScene::RegisterScreens() {
    RunModeMenu::RegisterTemplate();
    ShopBoosterRunModePopup::RegisterTemplate();
    RunModeTemplates::RegisterTemplates();
}

void RunModeScene::RegisterScene() {
    RunModeGameManager::RegisterDumpSection();
    engine::SceneManager::RegisterScene(kName, [](engine::Scene&) { Build(); });
}

void RunModeScene::Build() {
    using namespace engine;
    GameTool::PersistentRoot::Ensure();
    RunModeTemplates::NameLayers();
    Physics2D::SetGravity({0, -9.81f});
    auto managers = GameObject::Create("RunModeManagers");
    // An instance may already exist when the scene is built; creating another would give the
    // singleton a rival. One made here hangs under this scene's managers object.
    if (!GameTool::MixSkinManager::IsInstanceValid())
        GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
    if (!GameTool::PoolingManager::IsInstanceValid())
        GameObject::Create("PoolingManager", managers->GetTransform())->AddComponent<GameTool::PoolingManager>();

    auto camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition(kCamera);
    auto view = camera->AddComponent<Camera>();
    view->SetBackgroundColor(GameTool::Palette::Night);
    // This is the landscape value, about 2.21, not the 7 seen on a portrait screen; the camera
    // controller added next does the fitting.
    view->SetOrthographicSize(kAuthoredHalfHeight);
    camera->AddComponent<GameTool::CameraController>();

    auto canvas = ui::MakeCanvas("Canvas");
    canvas.Add<GameTool::CanvasPrefManager>();
    canvas.Add<GameTool::CanvasManager>();
    GameObject::Create("RunModeGameManager")->AddComponent<RunModeGameManager>();
    GameObject::Create("RunModeGameControlCharacter")->AddComponent<RunModeGameControlCharacter>();
    auto levels = GameObject::Create("RunModeLevelManager")->AddComponent<RunModeLevelManager>();
    // The list must be filled before the level manager's Start runs, since LoadLevel gives up when
    // it is empty.
    levels->bossTemplates = RunModeTemplates::ChaserTemplateNames();
    // An optional hook, called once the rest of the scene stands and skipped when it is not set.
    if (addConnectivityChecker) addConnectivityChecker();
}

}  // namespace Modes

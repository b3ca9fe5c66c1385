/*
 * Registers the red-light scene and its screens, and builds the scene in code when it is loaded.
 * Build sets up the shared services first, then the camera, the canvas and the mode manager, and
 * last the level with its field. One RedLightRules object serves the camera position, the level
 * and the field, so the three agree on the layout.
 */
#include "Modes/RedLight/RedGreenLightModeScene.h"

#include "GameTool/Palette.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RedLightRules.h"
#include "Modes/RedLight/RglField.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Modes/RedLight/RglMenu.h"
#include "Modes/RedLight/RglModeManager.h"
#include "Modes/RedLight/ShopBoosterRglModePopup.h"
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
// 16 units of height on a portrait screen (9 across: the whole field), authored for a landscape view as the camera
// controller expects (it fits the size to the screen's aspect).
constexpr float kCameraHalfHeight = 8;
// Half the width is 8 * 9/16 = 4.5 units; divided by the landscape aspect 16/9 this gives about
// 2.53. Fitting that width back to a 9:16 screen yields the 8 units again.
constexpr float kAuthoredHalfHeight = kCameraHalfHeight * (9.f / 16.f) / (16.f / 9.f);
// The field sits in the middle band, under the HUD's top panels and over the hold pad.
constexpr float kCameraBelowField = 0.75f;
}  // namespace

void RedGreenLightModeScene::RegisterScreens() {
    RglMenu::RegisterTemplate();
    ShopBoosterRglModePopup::RegisterTemplate();
}

void RedGreenLightModeScene::RegisterScene() {
    RglModeManager::RegisterDumpSection();
    // Only stores the builder; nothing is created until the scene manager runs it for this scene
    // name.
    engine::SceneManager::RegisterScene(kName, [](engine::Scene&) { Build(); });
}

void RedGreenLightModeScene::Build() {
    using namespace engine;
    const RedLightRules& rules = RedLightRules::Get();
    GameTool::PersistentRoot::Ensure();
    // Walkers run along x at a set velocity, so gravity would pull them off their lanes.
    Physics2D::SetGravity({0, 0});
    auto managers = GameObject::Create("RglManagers");
    // Both managers are created only when no instance exists yet, so one that is already alive is
    // reused and not doubled.
    if (!GameTool::MixSkinManager::IsInstanceValid())
        GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
    if (!GameTool::PoolingManager::IsInstanceValid())
        GameObject::Create("PoolingManager", managers->GetTransform())->AddComponent<GameTool::PoolingManager>();

    auto camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    // Lowering the camera by 0.75 makes the field's middle appear 0.75 units above the centre of
    // the screen.
    camera->GetTransform()->SetPosition({RglField::MiddleX(rules), RglField::MiddleY(rules) - kCameraBelowField, -10});
    auto view = camera->AddComponent<Camera>();
    view->SetBackgroundColor(GameTool::Palette::Night);
    view->SetOrthographicSize(kAuthoredHalfHeight);
    camera->AddComponent<GameTool::CameraController>();

    auto canvas = ui::MakeCanvas("Canvas");
    canvas.Add<GameTool::CanvasPrefManager>();
    canvas.Add<GameTool::CanvasManager>();
    GameObject::Create("RglModeManager")->AddComponent<RglModeManager>();
    auto level = GameObject::Create("RglLevelController")->AddComponent<RglLevelController>();
    // The level gets its rules before the field is built around it with the same ones.
    level->SetRules(rules);
    RglField::Build(level, rules);
    // An optional hook: left empty, the scene is built without the checker.
    if (addConnectivityChecker) addConnectivityChecker();
}

}  // namespace Modes

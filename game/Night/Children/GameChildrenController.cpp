/*
 * Builds the children scene on demand and runs its controller. RegisterScene puts the templates in
 * place and hands the scene manager a builder, which sets up the managers, the camera and then the
 * controller that pans it. Start settles the night first and creates the level second, because
 * whatever the level starts may ask Rules() for the night.
 */
#include "Night/Children/GameChildrenController.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Night/Children/ChildrenAI.h"
#include "Night/Children/ChildrenController.h"
#include "Night/Crew/CrewTemplates.h"
#include "Night/Level/LevelBuilder.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Services/Api/API.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace Night {
namespace {
void BuildChildrenScene() {
    using namespace engine;
    GameTool::PersistentRoot::Ensure();
    LevelBuilder::NameLayers();
    // Both axes are walking directions here, so no gravity may pull the bodies along y.
    Physics2D::SetGravity({0, 0});
    auto managers = GameObject::Create("ChildrenManagers");
    // An instance that already exists is used as it is, so a second one is not added beside it.
    if (!GameTool::MixSkinManager::IsInstanceValid())
        GameObject::Create("MixSkinManager", managers->GetTransform())->AddComponent<GameTool::MixSkinManager>();
    if (!GameTool::PoolingManager::IsInstanceValid())
        GameObject::Create("PoolingManager", managers->GetTransform())->AddComponent<GameTool::PoolingManager>();
    auto camera = GameObject::Create("Main Camera");
    camera->SetTag(Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto view = camera->AddComponent<Camera>();
    view->SetBackgroundColor(GameTool::Palette::Night);
    view->SetOrthographicSize(6.5f);
    auto controller = GameObject::Create("GameChildrenController")->AddComponent<GameChildrenController>();
    controller->transCam = Ref<Transform>(camera->GetTransform());
}
}  // namespace

void GameChildrenController::RegisterScene() {
    ChildrenController::RegisterTemplate();
    ChildrenAI::RegisterTemplate();
    CrewTemplates::RegisterTemplates();  // the figures' pets
    engine::SceneManager::RegisterScene("MapChildrenScene", [](engine::Scene&) { BuildChildrenScene(); });
}

const GameTool::NightRules& GameChildrenController::Rules() {
    // The same night as the initial nightKind_, so the answer is alike without a controller and
    // before Start has run.
    if (!IsInstanceValid()) return GameTool::NightRules::For(GameTool::NightKind::Keys);
    return GameTool::NightRules::For(Instance()->nightKind_);
}

void GameChildrenController::Start() {
    // Before the level: its controller and figures take the night from here.
    nightKind_ = GameTool::NightRules::FromProfile().kind;
    if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    InitRandomLevel();
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->PlayMusic(Rules().music, true);
}

void GameChildrenController::InitRandomLevel() {
    // A missing template is only logged: the scene goes on with no level, and the camera still
    // pans.
    if (engine::Templates::Instantiate("MapChildren/Level_1", nullptr) == nullptr)
        engine::Log::Error("GameChildrenController: the level MapChildren/Level_1 cannot be built");
}

void GameChildrenController::Update() {
    if (transCam == nullptr) return;
    if (engine::Input::GetPointerDown()) {
        isMouseDown = true;
        posBegin = transCam->Position();
    }
    // The offset is added to the position at the press, not summed up. With posBegin at (3, 2) and
    // a horizontal axis of 1 the camera goes to (4, 2) and stays there; at 0 it is back at (3, 2).
    if (engine::Input::GetPointer() && isMouseDown)
        transCam->SetPosition(posBegin + engine::Vector3{engine::Input::GetAxis("Horizontal"), engine::Input::GetAxis("Vertical"), 0});
    if (engine::Input::GetPointerUp()) isMouseDown = false;
}

}  // namespace Night

/*
 * Connects the game's layers and registers its content with the engine. RegisterGameScenes runs
 * RegisterGameScreens first, and that installs the hooks before any screen is registered. The
 * hooks are static slots filled with functions that look their manager up when called, so they can
 * be installed long before the managers exist. EnsurePersistentRoot creates those managers later,
 * when a scene is built, and does nothing while a root is present.
 */
#include "Boot/GameScenes.h"

#include "Boot/HomeSceneManager.h"
#include "Boot/SplashSceneManager.h"
#include "Boot/StartUpScenes.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Demo/ControlsDemoScene.h"
#include "GameTool/Demo/DemoSceneManager.h"
#include "GameTool/Screens/GameToolScreens.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "GameTool/Scenes/LoadingTransitionFX.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/Utils.h"
#include "GameTool/Audio/VibrationManager.h"
#include "Home/HomeScreens.h"
#include "Home/Shop/ShopScreens.h"
#include "Home/Wheel/WheelDemoScene.h"
#include "Modes/Challenge/ChallengeScreens.h"
#include "Modes/Base/LaserController.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Modes/RedLight/RedGreenLightModeScene.h"
#include "Modes/Runner/CharacterRunModeBase.h"
#include "Modes/Runner/RunModeScene.h"
#include "Modes/Tutorial/TutorialScene.h"
#include "Monsters/Base/MonsterDemoScene.h"
#include "Monsters/Base/MonsterTemplates.h"
#include "Night/NightScenes.h"
#include "Presentation/Effects/AddItemEffectManager.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigDemoScene.h"
#include "Services/Api/API.h"
#include "Services/Connectivity/NetworkManager.h"
#include "Services/FirebaseRemote.h"
#include "Services/MoreGame/MoregameManager.h"
#include "Services/ServicesObject.h"
#include "Tasks/Frame/TaskScreens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"

namespace GameTool {

namespace {
// The hooks through which the lower layers reach the managers above them.
void InstallWiring() {
    // Only the function is handed over; no root is built at this point.
    PersistentRoot::SetBuilder(EnsurePersistentRoot);
    auto& hooks = SceneLoadManager::Hooks();
    // Validity is tested on every call, not once here, because the hooks are installed before the
    // managers are created. Without its manager a hook does nothing.
    hooks.hideBanner = [] {
        if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    };
    hooks.stopPendingSkins = [] {
        if (MixSkinManager::IsInstanceValid()) MixSkinManager::Instance()->StopAllPending();
    };
    // The two steps are guarded separately, so a missing effect manager does not keep the profile
    // from running SetDataFake.
    hooks.resetShownCounters = [] {
        if (AddItemEffectManager::IsInstanceValid()) AddItemEffectManager::Instance()->EndAllEffects();
        if (GameData::IsInstanceValid()) GameData::Instance()->SetDataFake();
    };
    hooks.afterLoad = [] {
        if (AddItemEffectManager::IsInstanceValid()) AddItemEffectManager::Instance()->SetupFollowScene();
    };
    // Without a profile the answer is level 0.
    hooks.currentChallengeLevel = [] {
        return GameData::IsInstanceValid() ? GameData::Instance()->LevelCurrentChallenge() : 0;
    };
    // Skin and running animation are drawn at random on each call, so the figure can differ from
    // one load to the next. Without the skin manager the figure is left as it was.
    LoadingTransitionFX::dressFigure = [](engine::Ref<engine::SkeletonGraphic> figure) {
        if (!MixSkinManager::IsInstanceValid()) return;
        int id = Utils::GetRandom(GameData::ListIdSkin);
        auto mix = MixSkinManager::Instance();
        mix->SetSkinSkeleton(figure, {CharSkinPath::PartName(CharSkinPath::CharacterControlPath, id)});
        mix->SetAnimation(figure, Utils::GetRandom(CharacterAnimState::Run), true, 1);
    };
    // The home scene tests this slot before calling it, so it can also run with no night code
    // attached.
    HomeSceneManager::resetNightStatics = Night::ResetNightStatics;
    // The night, run, tutorial and red-light scenes share one builder. Each call creates another
    // canvas, popup and checker, so a scene should call it once.
    Night::addConnectivityChecker = StartUpScenes::AddConnectivityChecker;
    Modes::RunModeScene::addConnectivityChecker = StartUpScenes::AddConnectivityChecker;
    Modes::TutorialScene::addConnectivityChecker = StartUpScenes::AddConnectivityChecker;
    Modes::TutorialScene::InstallNightLink();
    Modes::RedGreenLightModeScene::addConnectivityChecker = StartUpScenes::AddConnectivityChecker;
    // A beam that stops at the runner kills it (a shield takes the first frame of it).
    Modes::LaserController::SetStrikeHandler([](Modes::LaserController& beam, engine::Collider2D& struck) {
        Modes::RunModeHazard::Strike(*beam.GetGameObject(), struck, Modes::RunModeDeadType::Knife);
    });
    // A retry is passed on to the splash, which tests the connection again after a short wait.
    // Where no splash manager exists, this handler does nothing.
    Tollvar::NetworkManager::retryHandler = [] {
        if (SplashSceneManager::IsInstanceValid()) SplashSceneManager::Instance()->CheckRetry();
    };
}
}  // namespace

void RegisterGameScreens() {
    // Installing the wiring here, not in RegisterGameScenes, means a caller that registers only
    // the screens gets the hooks as well.
    InstallWiring();
    // One call per subsystem that has screens.
    GameTool::RegisterScreens();
    Tasks::RegisterScreens();
    Night::RegisterScreens();
    Home::RegisterScreens();
    Shop::RegisterScreens();
    Monsters::MonsterTemplates::RegisterTemplates();
    Modes::RunModeScene::RegisterScreens();
    Modes::TutorialScene::RegisterScreens();
    // The challenge chain's popups (the home screen and every mode scene push them).
    Modes::ChallengeScreens::RegisterScreens();
    Modes::RedGreenLightModeScene::RegisterScreens();
}

void RegisterGameScenes() {
    // Scene registration includes the screens, so a caller needs this function alone, as the
    // screen table's content check does.
    RegisterGameScreens();
    CanvasManager::RegisterDumpSection();
    Modes::ChallengeScreens::RegisterDumpSection();
    DemoSceneManager::RegisterScene();
    ControlsDemoScene::RegisterScene();
    WheelDemoScene::RegisterScene();
    RigDemoScene::RegisterScene();
    Monsters::MonsterDemoScene::RegisterScene();
    Tasks::RegisterScenes();
    Night::RegisterScenes();
    Modes::RunModeScene::RegisterScene();
    Modes::TutorialScene::RegisterScene();
    Modes::RedGreenLightModeScene::RegisterScene();
    // The start-up and home scenes and the shells of the loader's other scenes.
    StartUpScenes::Register();
}

void EnsurePersistentRoot() {
    // Splash, home and shell scenes all call this when they are built. The first call creates the
    // managers; while that root exists, later calls return here and keep its state.
    if (PersistentRoot::instance != nullptr) return;
    // Long-lived managers under the persistent root: the profile loads every key at creation.
    auto root = engine::GameObject::Create("PersistentRoot");
    root->AddComponent<PersistentRoot>();
    // The profile is the first manager created, so those created after it can find it from their
    // own start-up code.
    engine::GameObject::Create("GameData", root->GetTransform())->AddComponent<GameData>();
    engine::GameObject::Create("AudioManager", root->GetTransform())->AddComponent<AudioManager>();
    engine::GameObject::Create("VibrationManager", root->GetTransform())->AddComponent<VibrationManager>();
    engine::GameObject::Create("FirebaseRemote", root->GetTransform())
        ->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    // The profile, audio, vibration and FirebaseRemote objects exist by now, while the pooling,
    // skin and effect managers do not. Code that runs while the services are built can count on
    // the first group at most.
    Tollvar::BuildServicesObject(root->GetTransform());
    engine::GameObject::Create("PoolingManager", root->GetTransform())->AddComponent<PoolingManager>();
    engine::GameObject::Create("MixSkinManager", root->GetTransform())->AddComponent<MixSkinManager>();
    engine::GameObject::Create("AddItemEffectManager", root->GetTransform())->AddComponent<AddItemEffectManager>();
    engine::GameObject::Create("MoregameManager", root->GetTransform())->AddComponent<Tollvar::MoregameManager>();
    engine::GameObject::Create("SceneLoadManager", root->GetTransform())->AddComponent<SceneLoadManager>();
    // Instantiated by name, so the template must already be registered. That is why scene and
    // screen registration has to precede the first call of this function.
    engine::Templates::Instantiate("LoadingTransition", root->GetTransform());
    // One toast for every scene, the night and the splash included.
    engine::Templates::Instantiate("Toast", root->GetTransform());
}

}  // namespace GameTool

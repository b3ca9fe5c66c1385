/*
 * Builds the splash and home scenes in code, along with the connection, consent and tracking
 * dialogs they use. Register only stores the builders with the scene manager. The dialogs share
 * one shape from Dialog: a hidden dim layer holding a panel, where the layer is what gets switched
 * on and off. Each helper adds its buttons to the panel and gives the layer to the component that
 * will show it. Builders create the persistent root before the scene's own manager, since that
 * manager looks up the long-lived ones.
 */
#include "Boot/StartUpScenes.h"
#include "GameTool/Palette.h"
#include "GameTool/Scenes/ShellScenes.h"

#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "Boot/GameScenes.h"
#include "Boot/HomeSceneManager.h"
#include "GameTool/Scenes/LoadingTransitionFX.h"
#include "Boot/SplashSceneManager.h"
#include "GameTool/Screens/SplashView.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/Analytics/ScreenAnalytics.h"
#include "Services/Api/AdsIngame.h"
#include "Services/Connectivity/ATTPopup.h"
#include "Services/Connectivity/GDPRPopup.h"
#include "Services/Connectivity/InternetChecker.h"
#include "Services/Connectivity/InternetPopUp.h"
#include "Services/Connectivity/NetworkManager.h"
#include "Services/MoreGame/MoreGameFullManager.h"
#include "Services/MoreGame/MoregameScrollSlotController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
using engine::Color;
using engine::UiAnchors;
using engine::UiNode;

const Color kDim = Color(0, 0, 0, 0.55f);
constexpr const char* kPrivacyLink = "https://nightcrew.invalid/privacy";
constexpr const char* kTermsLink = "https://nightcrew.invalid/terms";

// Titles are set in the bold face.
void Bold(const UiNode& label) {
    // A node without a Text component is left as it is.
    if (auto text = label.Get<engine::Text>()) text->SetFontStyle(engine::FontStyle::Bold);
}

// A hidden full-screen dim layer with a centred panel, its title and body text. Returns the
// panel; the layer is its parent.
UiNode Dialog(engine::Transform* parent, const std::string& name, engine::Vector2 size, const std::string& title,
              const std::string& body) {
    auto layer = engine::ui::Blocker(parent, name, kDim);
    auto panel = engine::ui::Panel(layer, "Panel", UiAnchors::Center(), size, "Panel");
    // The boxes are narrower than the panel to leave side margins: at a width of 900 the title
    // gets 820 and the body 780.
    Bold(engine::ui::Label(engine::ui::Group(panel, "TitleBox").Anchor(UiAnchors::Top()).Size({size.x - 80, 140}).At({0, -60}),
                           "Title", title, 80, Palette::Gold));
    engine::ui::Label(engine::ui::Group(panel, "BodyBox").Anchor(UiAnchors::Top()).Size({size.x - 120, 300}).At({0, -220}),
                      "Body", body, 40, Palette::Body);
    // The layer is hidden, not the panel inside it, so activating the layer alone brings up the
    // dimming and the panel together. Code that shows a dialog must therefore hold the panel's
    // parent.
    layer.Active(false);
    return panel;
}

engine::Ref<engine::GameObject> Camera(Color background) {
    auto camera = engine::GameObject::Create("Main Camera");
    camera->SetTag(engine::Camera::kMainCameraTag);
    camera->GetTransform()->SetPosition({0, 0, -10});
    auto cam = camera->AddComponent<engine::Camera>();
    cam->SetOrthographicSize(5);
    cam->SetBackgroundColor(background);
    return engine::Ref<engine::GameObject>(camera);
}

// The screen manager of a scene: a canvas with the template table and the three layers.
UiNode ScreenCanvas() {
    auto canvas = engine::ui::MakeCanvas("Canvas");
    canvas.Add<CanvasPrefManager>();
    canvas.Add<CanvasManager>();
    return canvas;
}

void NoInternetPanel(engine::Transform* parent) {
    auto panel = Dialog(parent, "NoInternetPanel", {900, 900}, "No Internet",
                        "Night Crew needs a connection. Check your network and try again.");
    // The manager sits on an object of its own beside the dialog. On the hidden layer it would be
    // inactive along with it and could not bring the panel up.
    auto manager = engine::GameObject::Create("NetworkManager", parent)->AddComponent<Tollvar::NetworkManager>();
    auto retry = engine::ui::MakeButton(panel, "RetryButton", "Retry", "ButtonGreen").Anchor(UiAnchors::Bottom()).At({0, 120});
    // Climbs from the panel to its dim layer, the object that Dialog hid. Passing the panel itself
    // would leave its parent switched off and nothing would appear.
    manager->panel = engine::Ref<engine::GameObject>(panel.GetGameObject()->GetTransform()->Parent()->GetGameObject());
    manager->retryButton = retry.Get<engine::Button>();
}

engine::Ref<engine::GameObject> ConsentScreen(engine::Transform* parent) {
    auto panel = Dialog(parent, "GDPRPopup", {960, 1300}, "Your Privacy",
                        "We use your data to keep the game free, show ads that suit you and improve the game. "
                        "You can read how in our privacy policy and terms.");
    // This layer is also the return value. It becomes the splash manager's gdpr object, which
    // ShowConsentIfNeeded activates.
    auto* layerObject = panel.GetGameObject()->GetTransform()->Parent()->GetGameObject();
    auto consent = layerObject->AddComponent<Tollvar::GDPRPopup>();
    // The button callbacks keep a Ref and test it, so a click handled after the popup is destroyed
    // does nothing.
    engine::Ref<Tollvar::GDPRPopup> self = consent;
    auto owner = engine::Ref<engine::Object>(consent);
    // Shares a row with the Terms button. At 430 wide and centred on -222 and 222, the two span
    // -437 to -7 and 7 to 437, leaving a gap of 14 inside the 960 panel.
    engine::ui::MakeButton(panel, "PrivacyButton", "Privacy Policy", "ButtonGrey",
                           [self] { if (self != nullptr) self->OpenLink(kPrivacyLink); }, owner)
        .Anchor(UiAnchors::Bottom()).Size({430, 120}).At({-222, 440});
    engine::ui::MakeButton(panel, "TermsButton", "Terms", "ButtonGrey",
                           [self] { if (self != nullptr) self->OpenLink(kTermsLink); }, owner)
        .Anchor(UiAnchors::Bottom()).Size({430, 120}).At({222, 440});
    engine::ui::MakeButton(panel, "AcceptButton", "Accept", "ButtonGreen",
                           [self] { if (self != nullptr) self->ButtonGDPR(true); }, owner)
        .Anchor(UiAnchors::Bottom()).Size({800, 140}).At({0, 260});
    // Declining goes through the same call as accepting, with false, so the popup hears of either
    // choice.
    engine::ui::MakeButton(panel, "DeclineButton", "Decline", "ButtonGrey",
                           [self] { if (self != nullptr) self->ButtonGDPR(false); }, owner)
        .Anchor(UiAnchors::Bottom()).Size({800, 140}).At({0, 100});
    return engine::Ref<engine::GameObject>(layerObject);
}

void TrackingPrePrompt(engine::Transform* parent) {
    auto panel = Dialog(parent, "ATTPreObject", {900, 900}, "Stay in Touch",
                        "The next question lets us show ads that suit you.");
    auto* layerObject = panel.GetGameObject()->GetTransform()->Parent()->GetGameObject();
    // Kept off the hidden layer so that it is active from the start: the splash asks it through
    // CheckATTReadly whether loading must wait.
    auto att = engine::GameObject::Create("ATTPopup", parent)->AddComponent<Tollvar::ATTPopup>();
    engine::Ref<Tollvar::ATTPopup> self = att;
    engine::ui::MakeButton(panel, "ContinueButton", "Continue", "ButtonGreen",
                           [self] { if (self != nullptr) self->NextClick(); }, engine::Ref<engine::Object>(att))
        .Anchor(UiAnchors::Bottom()).At({0, 120});
    att->attPreObject = engine::Ref<engine::GameObject>(layerObject);
}

void NoInternetPopup(engine::Transform* parent) {
    auto panel = Dialog(parent, "NoInternetPopup", {900, 900}, "No Internet",
                        "The connection is gone. The game waits until it is back.");
    auto* layerObject = panel.GetGameObject()->GetTransform()->Parent()->GetGameObject();
    // Unlike the splash's NetworkManager, this component lives on the hidden layer itself; the
    // watching is left to the separate checker below.
    auto popup = layerObject->AddComponent<Tollvar::InternetPopUp>();
    auto retry = engine::ui::MakeButton(panel, "RetryButton", "Retry", "ButtonGreen").Anchor(UiAnchors::Bottom()).At({0, 120});
    popup->retryButton = retry.Get<engine::Button>();
    // The checker is created outside the layer, so it stays active while the popup is hidden and
    // can switch it on when needed.
    auto checker = engine::GameObject::Create("InternetChecker")->AddComponent<Tollvar::InternetChecker>();
    checker->noInternetPopup = engine::Ref<engine::GameObject>(layerObject);
}

}  // namespace

void StartUpScenes::Register() {
    // These templates are registered before any scene can be built, because building the
    // persistent root instantiates templates by name.
    LoadingTransitionFX::RegisterTemplate();
    Tollvar::MoreGameFullManager::RegisterTemplate();
    Tollvar::MoregameScrollSlotController::RegisterTemplate();
    engine::SceneManager::RegisterScene("SplashScene", [](engine::Scene&) { BuildSplashScene(); });
    engine::SceneManager::RegisterScene("HomeScene", [](engine::Scene&) { BuildHomeScene(); });
    // The builder captures nothing, so every shell scene gets the same content: the persistent
    // root and a camera with the night background.
    for (const char* name : ShellScenes::kNames)
        engine::SceneManager::RegisterScene(name, [](engine::Scene&) {
            EnsurePersistentRoot();
            Camera(Palette::Night);
        });
}

// Uses a canvas of its own, so any scene can add the popup without having a screen canvas.
void StartUpScenes::AddConnectivityChecker() { NoInternetPopup(engine::ui::MakeCanvas("NoInternetCanvas", 120)); }

void StartUpScenes::BuildSplashScene() {
    // The returned object is kept as the manager's logo, which LoadLevelStart hides before moving
    // on.
    auto logo = BuildSplashView();
    EnsurePersistentRoot();
    auto canvas = engine::ui::MakeCanvas("SplashCanvas", 10);
    NoInternetPanel(canvas);
    auto consent = ConsentScreen(canvas);
    TrackingPrePrompt(canvas);
    // The two references are filled in after the component is added. That is early enough, since
    // the manager's routines wait before they touch either one.
    auto manager = engine::GameObject::Create("SplashSceneManager")->AddComponent<SplashSceneManager>();
    manager->logo = logo;
    manager->gdpr = consent;
}

void StartUpScenes::BuildHomeScene() {
    // Must precede the HomeSceneManager, whose Awake looks for the AudioManager and skips the
    // music when there is none.
    EnsurePersistentRoot();
    Camera(Palette::Night);
    // The backdrop is a plain floor: the menu covers the middle of the screen, and a picture
    // there would peek through the gaps between the mode cards.
    auto background = engine::ui::MakeCanvas("HomeBackground", -10);
    auto floor = engine::ui::Panel(background, "Floor", UiAnchors::Stretch(), {0, 0}, "", Palette::Floor);
    auto screen = floor.Add<Tollvar::Analytics::ScreenAnalytics>();
    screen->screenID = Tollvar::Analytics::AnalyticID::ScreenID::home;
    screen->trackingType = Tollvar::Analytics::AnalyticID::TrackingType::Screen;
    // The in-game ad placement of the home backdrop: the phone's in-game ad service fills it; the
    // desktop leaves it empty.
    engine::ui::Group(background, "AdsIngame").Anchor(UiAnchors::Top()).Size({600, 160}).At({-160, -300})
        .Add<Tollvar::AdsIngame>();
    // The screen canvas has to exist before the HomeSceneManager, which pushes the home menu in
    // Awake and silently skips it if no CanvasManager is there.
    auto canvas = ScreenCanvas();
    AddConnectivityChecker();
    // Created last, once all that its Awake and Start look up is in place.
    engine::GameObject::Create("HomeSceneManager")->AddComponent<HomeSceneManager>();
}

}  // namespace GameTool

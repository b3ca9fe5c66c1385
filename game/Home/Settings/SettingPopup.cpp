/*
 * Shows the player's settings and writes each change to GameData at once, so there is no separate
 * save step. Init picks the buttons for home or play, Start attaches the listeners, and OnEnable
 * reloads the controls from GameData and pauses or hides what lies behind. OnDisable undoes the
 * pause and the banner, while the night's canvas returns only through the close callback. Leaving
 * for home goes through an interstitial when the ad service exists, then loads the home scene.
 */
#include "Home/Settings/SettingPopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/Palette.h"
#include "GameTool/Resources/TollvarSettings.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "Home/HomeStyle.h"
#include "Night/GameController.h"
#include "Night/Popups/PlayModeView.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

namespace {

void Show(const engine::Ref<engine::Button>& button, bool shown) {
    if (button != nullptr) button->GetGameObject()->SetActive(shown);
}

// A live GameController is what counts as a night in progress; the canvas and banner code both
// rely on it.
bool NightPlaying() { return Night::GameController::IsInstanceValid(); }

}  // namespace

// Version "1.0" with build "12" gives "V 1.0(12)"; with build "0" it gives "V 1.0".
std::string SettingPopup::VersionLine(const std::string& version, const std::string& buildVersion) {
    return "V " + version + (buildVersion != "0" ? "(" + buildVersion + ")" : std::string());
}

bool SettingPopup::RunnerPlaying() {
    // The runner is the mode that stands still while the settings show; its manager says so.
    const Night::PlayModeView* mode = Night::PlayModeView::Current();
    // With no current mode the answer is false, so nothing is paused.
    return mode != nullptr && mode->pausesClock;
}

void SettingPopup::ShowNightCanvas(bool shown) {
    if (!NightPlaying()) return;
    auto canvas = Night::GameController::Instance()->canvasScreenSpace;
    if (canvas != nullptr) canvas->SetActive(shown);
}

// ---- show and hide ----

void SettingPopup::Init(const Args& args) {
    BasePopup::Init(args);
    // This must come before the Show calls below, or the inherited close button would not be
    // switched with the others.
    if (closeBtn == nullptr) closeBtn = closeButton;
    bool fromHome = true;
    // Exactly one bool is accepted; anything else keeps the home layout and logs a warning, and
    // the type test keeps any_cast from throwing.
    if (args.size() == 1 && args[0].type() == typeid(bool))
        fromHome = std::any_cast<bool>(args[0]);
    else
        engine::Log::Warning("SettingPopup: pushed without its one flag; opened as from home");
    isSelectModeSetting = fromHome;
    // Resume and home appear together during play, and the close button takes their place when
    // opened from home.
    Show(homeButton, !fromHome);
    Show(resumeButton, !fromHome);
    Show(closeBtn, fromHome);
}

void SettingPopup::Start() {
    engine::Ref<SettingPopup> self(this);
    auto close = [self] {
        if (self != nullptr) self->CloseClick();
    };
    if (resumeButton != nullptr) resumeButton->onClick.AddListener(close, self);
    // The switches share one binding through a member pointer. The bool they report is dropped
    // because the handlers read the toggle itself.
    auto bindToggle = [&](const engine::Ref<engine::Toggle>& toggle, void (SettingPopup::*changed)()) {
        if (toggle != nullptr) toggle->onValueChanged.AddListener([self, changed](bool) {
            if (self != nullptr) ((*self).*changed)();
        }, self);
    };
    bindToggle(soundToggle, &SettingPopup::ToggleSound);
    bindToggle(musicToggle, &SettingPopup::ToggleMusic);
    bindToggle(vibrateToggle, &SettingPopup::ToggleVibrate);
    if (homeButton != nullptr) homeButton->onClick.AddListener([self] {
        if (self != nullptr) self->OnSelectModeClick();
    }, self);
    if (inputField != nullptr) {
        // The name is stored on every change of the text, not at the end of editing.
        inputField->onValueChanged.AddListener([self](const std::string&) {
            if (self == nullptr) return;
            self->ValueChangeCheck();
            if (self->inputField != nullptr) self->LockInput(*self->inputField);
        }, self);
        // The listener is already attached here, so a notifying set would save the name again and
        // post UpdatePlayerInfo for no change.
        if (GameData::IsInstanceValid()) inputField->SetTextWithoutNotify(GameData::Instance()->PlayerName());
    }
}

void SettingPopup::OnEnable() {
    if (GameData::IsInstanceValid()) {
        auto data = GameData::Instance();
        // The controls are set silently so that loading the saved values does not run the handlers
        // that write them back.
        if (soundToggle != nullptr) soundToggle->SetIsOnWithoutNotify(data->SoundFX());
        if (musicToggle != nullptr) musicToggle->SetIsOnWithoutNotify(data->Music());
        if (vibrateToggle != nullptr) vibrateToggle->SetIsOnWithoutNotify(data->Vibrate());
        if (inputField != nullptr) inputField->SetTextWithoutNotify(data->PlayerName());
    }
    // The silent sets above skip the handlers that normally update the pictures, so they are
    // refreshed here, even when GameData is absent.
    for (const auto& toggle : {soundToggle, musicToggle, vibrateToggle}) ShowOffPicture(toggle);
    UpdateVersion();
    // Being shown again re-arms the home button after an earlier trip home had locked it.
    goingHome_ = false;
    if (homeButton != nullptr) homeButton->SetInteractable(true);
    ShowNightCanvas(false);
    if (RunnerPlaying()) {
        // Time stops before PauseGame goes out, so its listeners already find the scale at 0.
        // OnDisable reverses this with scale 1 and ContinueGame.
        engine::Time::SetTimeScale(0);
        PostEvent(this, EventID::PauseGame);
    }
    // The open animation runs from Init (BasePopup), right after this.
    if (NightPlaying() && Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowBanner(Tollvar::BannerPosition::Bottom, Tollvar::LocationTracking::none);
}

void SettingPopup::OnDisable() {
    if (NightPlaying() && Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    // The mode is asked afresh, not remembered from OnEnable. This test does not depend on
    // NightPlaying, so the runner branch hides the banner by itself.
    if (RunnerPlaying()) {
        engine::Time::SetTimeScale(1);
        PostEvent(this, EventID::ContinueGame);
        if (Tollvar::API::IsInstanceValid()) Tollvar::API::Instance()->HideBanner();
    }
}

void SettingPopup::ShowOffPicture(const engine::Ref<engine::Toggle>& toggle) {
    if (toggle == nullptr) return;
    bool on = toggle->IsOn();
    // This takes the first image found under the switch, so BuildContent must keep creating "Off"
    // ahead of the other panels. The "On" picture is left to the Toggle, which owns it as its
    // graphic.
    if (auto off = toggle->GetGameObject()->GetComponentInChildren<engine::Image>(true)) off->SetEnabled(!on);
    auto* t = toggle->GetTransform();
    // The two groups are looked up by name; renaming them in BuildContent would leave the knob and
    // word unchanged when the switch flips.
    if (auto* decor = t->Find("OnDecor")) decor->GetGameObject()->SetActive(on);
    if (auto* decor = t->Find("OffDecor")) decor->GetGameObject()->SetActive(!on);
}

// ---- the switches and the name ----

void SettingPopup::ToggleSound() {
    ShowOffPicture(soundToggle);
    if (soundToggle == nullptr || !GameData::IsInstanceValid()) return;
    GameData::Instance()->SetSoundFX(soundToggle->IsOn());
    // Audio receives the value read back from GameData, so playback follows what the profile
    // holds.
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->SetSFX(GameData::Instance()->SoundFX());
}

void SettingPopup::ToggleMusic() {
    ShowOffPicture(musicToggle);
    if (musicToggle == nullptr || !GameData::IsInstanceValid()) return;
    GameData::Instance()->SetMusic(musicToggle->IsOn());
    if (AudioManager::IsInstanceValid()) AudioManager::Instance()->SetMusic(GameData::Instance()->Music());
}

void SettingPopup::ToggleVibrate() {
    if (vibrateToggle != nullptr && GameData::IsInstanceValid()) GameData::Instance()->SetVibrate(vibrateToggle->IsOn());
    ShowOffPicture(vibrateToggle);
}

void SettingPopup::ValueChangeCheck() {
    if (inputField != nullptr) engine::Log::Info("ChangeValue" + inputField->GetText());
}

void SettingPopup::LockInput(engine::InputField& field) {
    // An empty field saves nothing. Erasing "Fox" letter by letter stores "Fo", then "F", and the
    // last deletion leaves "F" stored.
    if (field.GetText().empty() || !GameData::IsInstanceValid()) return;
    GameData::Instance()->SetPlayerName(field.GetText());
    // Posted after the save, so a listener that reads the name from GameData gets the new one.
    PostEvent(this, EventID::UpdatePlayerInfo);
}

// ---- leaving ----

void SettingPopup::OnSelectModeClick() {
    if (goingHome_) return;  // a second tap while the interstitial runs
    // The lock is set before the ad is requested, because the callback may come much later.
    goingHome_ = true;
    if (homeButton != nullptr) homeButton->SetInteractable(false);
    engine::Ref<SettingPopup> self(this);
    // The ad's result is ignored: the player goes home whether it is true or false.
    auto goHome = [self](bool) {
        // Only the pop needs the popup. The time scale and scene load below still run if it is
        // gone by the time the ad ends.
        if (self != nullptr) self->Pop();
        // Whatever paused the play (this popup, a result screen), home runs at normal speed.
        engine::Time::SetTimeScale(1);
        if (SceneLoadManager::IsInstanceValid()) SceneLoadManager::Instance()->LoadSceneHome();
    };
    if (Tollvar::API::IsInstanceValid())
        Tollvar::API::Instance()->ShowFull(goHome, Tollvar::LocationTracking::setting_back_home);
    else
        goHome(false);
}

// The night's canvas comes back at the end of the close animation (a night that ends while the
// popup is open pops it and keeps its canvas hidden).
void SettingPopup::CloseClick() {
    engine::Ref<SettingPopup> self(this);
    Close([self] {
        if (self != nullptr) self->EventEndAnimClosePopup();
    });
}

void SettingPopup::EventEndAnimClosePopup() {
    // The canvas is shown before Pop, while the popup still covers the screen's handover.
    ShowNightCanvas(true);
    Pop();
}

// Pops without bringing the night's canvas back, unlike EventEndAnimClosePopup.
void SettingPopup::CloseEvent() { Pop(); }

// Disables the home button and greys its image and that of its first child. OnEnable makes the
// button interactable again, so a call made before the popup is enabled does not hold; the grey
// tint is not reset there.
void SettingPopup::SetHomeButton() {
    if (homeButton == nullptr) return;
    homeButton->SetInteractable(false);
    const engine::Color grey = engine::Color::FromBytes(100, 100, 100, 255);
    if (auto image = homeButton->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(grey);
    auto* t = homeButton->GetTransform();
    if (t->ChildCount() > 0)
        if (auto image = t->GetChild(0)->GetGameObject()->GetComponent<engine::Image>()) image->SetColor(grey);
}

void SettingPopup::UpdateVersion() {
    auto settings = Tollvar::TollvarSettings::Load();
    if (versionText != nullptr) versionText->SetText(VersionLine(kApplicationVersion, settings->buildVersion));
}

// ---- layout ----

void SettingPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {900, 1120};
    BasePopup::RegisterTemplate<SettingPopup>("Screens/SettingPopup", def);
}

void SettingPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::TextAnchor;
    using engine::UiAnchors;
    const Color kBody = HomeStyle::Body();
    const auto bold = HomeStyle::Bold;
    engine::Ref<SettingPopup> self(this);
    contentRect = engine::Ref<engine::RectTransform>(content.GetRectTransform());
    HomeStyle::Title(content, "SETTINGS", 84, 700, -50);

    bold(ui::Label(ui::Group(content, "NameBox").Anchor(UiAnchors::Top()).Size({760, 60}).At({0, -200}), "Label", "YOUR NAME", 40, kBody,
                   TextAnchor::MiddleLeft));
    auto field = ui::MakeInputField(content, "NameField", "Type a name", 48).Anchor(UiAnchors::Top()).Size({760, 120}).At({0, -270});
    inputField = field.Get<engine::InputField>();
    inputField->SetCharacterLimit(18);

    // Builds one labelled switch and returns its Toggle. The node's child names and their order
    // are what ShowOffPicture relies on.
    auto row = [&](const char* name, const char* label, float y) {
        auto line = ui::Group(content, std::string(name) + "Row").Anchor(UiAnchors::Top()).Size({760, 120}).At({0, y});
        bold(ui::Label(line, "Label", label, 48, Color::White(), TextAnchor::MiddleLeft));
        auto node = ui::Group(line, name).Anchor(UiAnchors::Right()).Size({220, 110}).At({0, 0});
        // The first image is the off picture; the on picture is the toggle's mark. Each has its
        // knob and word in a group of its own, shown with it.
        ui::Panel(node, "Off", UiAnchors::Stretch(), {}, "SwitchOff").RaycastTarget(false);
        auto offDecor = ui::Group(node, "OffDecor");
        bold(ui::Label(ui::Group(offDecor, "OffText").Anchor(UiAnchors::Right()).Size({110, 100}).At({-14, 0}), "Text", "OFF", 36, kBody));
        ui::Panel(offDecor, "Knob", UiAnchors::Left(), {90, 90}, "SwitchKnob").At({10, 0}).RaycastTarget(false);
        auto on = ui::Panel(node, "On", UiAnchors::Stretch(), {}, "SwitchOn").RaycastTarget(false);
        auto onDecor = ui::Group(node, "OnDecor");
        bold(ui::Label(ui::Group(onDecor, "OnText").Anchor(UiAnchors::Left()).Size({110, 100}).At({14, 0}), "Text", "ON", 36, Palette::ButtonInk));
        ui::Panel(onDecor, "Knob", UiAnchors::Right(), {90, 90}, "SwitchKnob").At({-10, 0}).RaycastTarget(false);
        // A transparent panel over the whole switch takes the taps; the pictures and knobs have
        // raycasts off so they do not get in its way.
        auto hit = ui::Panel(node, "Hit", UiAnchors::Stretch(), {}, "", Color::Clear());
        auto toggle = node.Add<engine::Toggle>();
        toggle->SetTargetGraphic(hit.Get<engine::Graphic>().Get());
        toggle->SetGraphic(on.Get<engine::Graphic>().Get());
        return toggle;
    };
    // Rows are 120 high and 140 apart, which leaves gaps of 20; the button group at -860 keeps the
    // same step.
    soundToggle = row("SoundToggle", "Sound", -440);
    musicToggle = row("MusicToggle", "Music", -580);
    vibrateToggle = row("VibrateToggle", "Vibration", -720);

    auto buttons = ui::Group(content, "PlayButtons").Anchor(UiAnchors::Top()).Size({780, 150}).At({0, -860});
    // Two buttons of 370 in a group of 780 leave 40 between them.
    resumeButton = ui::MakeButton(buttons, "ResumeButton", "RESUME", "ButtonGreen").Anchor(UiAnchors::Left()).Size({370, 140}).Get<engine::Button>();
    homeButton = ui::MakeButton(buttons, "HomeButton", "HOME", "ButtonRed").Anchor(UiAnchors::Right()).Size({370, 140}).Get<engine::Button>();
    for (const auto& b : {resumeButton, homeButton})
        if (auto text = b->GetGameObject()->GetTransform()->Find("Text")) bold(engine::UiNode(engine::Ref<engine::GameObject>(text->GetGameObject())));

    versionText = ui::Label(ui::Group(content, "VersionBox").Anchor(UiAnchors::Bottom()).Size({700, 60}).At({0, 40}), "Version", "", 32,
                            Palette::Grey)
                      .Get<engine::Text>();
}

}  // namespace GameTool

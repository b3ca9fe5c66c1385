#pragma once
#include <string>

#include "GameTool/Screens/BasePopup.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace GameTool {

// The settings: sound, music and vibration switches, the player's name and the version line.
// Pushed with one flag: true from home (a close button), false from play (resume and home). In a
// night it hides the night's canvas while open; in the runner it stops time while shown.
class SettingPopup : public BasePopup {
public:
    engine::Ref<engine::Button> resumeButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<engine::Toggle> soundToggle;
    engine::Ref<engine::Toggle> musicToggle;
    engine::Ref<engine::Toggle> vibrateToggle;
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::RectTransform> contentRect;
    bool isSelectModeSetting = true;

    static constexpr const char* kApplicationVersion = "1.0";

    void Init(const Args& args) override;
    void ToggleSound();
    void ToggleMusic();
    void ToggleVibrate();
    void ValueChangeCheck();
    void LockInput(engine::InputField& field);
    void OnSelectModeClick();
    void EventEndAnimClosePopup();
    void CloseClick();
    void CloseEvent();
    void SetHomeButton();
    void UpdateVersion();
    // "V " + version, then "(" + build + ")" unless the build is "0".
    static std::string VersionLine(const std::string& version, const std::string& buildVersion);

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The off picture (the first image under the switch) shows while it is off.
    static void ShowOffPicture(const engine::Ref<engine::Toggle>& toggle);
    // The night's screen canvas, when a night is playing.
    static void ShowNightCanvas(bool shown);
    static bool RunnerPlaying();

    bool goingHome_ = false;
};

}  // namespace GameTool

#pragma once
#include <string>

#include "GameTool/SingletonUI.h"
#include "engine/core/RectTransform.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"

namespace Modes {

// The runner's HUD: the tap to play, the jump and slide buttons (acting on press), the settings
// button, the distance bar, the revive countdown, the warning at a death and, on the first play,
// a short tutorial with the talking monster.
class RunModeMenu : public GameTool::SingletonUI<RunModeMenu> {
public:
    engine::Ref<engine::EventTrigger> tapToPlayButton, jumpButton, slideButton;
    engine::Ref<engine::Button> settingButton, openSkillShopButton;
    engine::Ref<engine::GameObject> gameplayContent;
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::TweenAnimation> countdownTextEffectTween;
    engine::Ref<engine::TweenAnimation> warningDoAnim;
    engine::Ref<engine::GameObject> destinationProgressObj;
    engine::Ref<engine::RectTransform> destinationProgressFillRect;
    float sizeFillDestinationRect = 840;
    engine::Ref<engine::SkeletonGraphic> dorvoSkeleton;
    engine::Ref<engine::GameObject> talkBaby1Obj, talkBaby2Obj;
    engine::Ref<engine::GameObject> dimTutorial;

    void PlayButtonClick();
    void JumpButtonClick();
    void SlideButtonClick();
    void SettingButtonClick();
    void SetActiveControl(bool active);
    void ActiveDestinationProgress(bool active);
    void ShowWarningDoAnim();
    void SetCountdownText(const std::string& text);
    void ShowCountdownTextEffect();
    // Fades the countdown out in 0.5 s, then empties it, opaque white again.
    void EffectCountdownTextEnd();
    // The bar: clamp01(value) of its full width.
    void FillAmountDestinationProgress(float value);
    void CheckTutorial();
    void SetActiveDorvo(bool active);
    void DorvoTalk();
    // Bubble `id` shown, the other hidden; -1 hides both.
    void ShowTalkBabyBird(int id);
    std::string CountdownText() const { return countdownText != nullptr ? countdownText->GetText() : ""; }
    bool TutorialShowing() const { return dimTutorial != nullptr && dimTutorial->ActiveSelf(); }

    // "Screens/RunModeMenu".
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    void ShowStartButtons(bool shown);
    engine::Routine DelayShowTutorial();
};

}  // namespace Modes

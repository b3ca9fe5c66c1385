#pragma once
#include <string>

#include "GameTool/SingletonUI.h"
#include "engine/core/RectTransform.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Modes {

// The red-light race's HUD: the hold pad that moves the player's walker (its first press starts
// the play; Space or the up arrow held does the same), the settings button, the countdown, the
// "ALIVE" count, the danger gauge that fills while the doll looks away and, on the first play, a
// short introduction by the talking monster.
class RglMenu : public GameTool::SingletonUI<RglMenu> {
public:
    engine::Ref<engine::EventTrigger> holdToMoveEventTrigger;
    engine::Ref<engine::Text> holdToMoveText;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::RectTransform> timeCountdownRect;
    engine::Ref<engine::Text> timeCoundownText;
    engine::Ref<engine::RectTransform> characterAliveRect;
    engine::Ref<engine::Text> characterAliveText;
    engine::Ref<engine::Image> dangerousFillImage;
    engine::Ref<engine::SkeletonGraphic> dorvoSkeleton;
    engine::Ref<engine::GameObject> talkBaby1Obj, talkBaby2Obj, talkBaby3Obj;
    engine::Ref<engine::GameObject> dimTutorial;

    static constexpr float kCountdownShownY = -80;
    static constexpr float kAliveShownX = -180;

    void HoldToMoveEventTriggerDown();
    void HoldToMoveEventTriggerUp();
    void SettingButtonClick();
    void SetTimeCountdownText(const std::string& text);
    void SetCharacterAliveText(const std::string& text);
    void EffectShowTimeCountdown();
    void EffectShowCharacterAlive();
    void EffectTimeUp();
    void SetFillDangerous(float value);
    void DoFillDangerous(float value, float time);
    void SetActiveDorvo(bool active);
    void DorvoTalk();
    // Bubble `id` (0, 1 or 2) shown, the others hidden; any other id hides all three.
    void ShowTalkBabyBird(int id);
    void CheckTutorial();

    std::string CountdownText() const { return timeCoundownText != nullptr ? timeCoundownText->GetText() : ""; }
    float DangerFill() const { return dangerousFillImage != nullptr ? dangerousFillImage->GetFillAmount() : 0.f; }
    bool TutorialShowing() const { return dimTutorial != nullptr && dimTutorial->ActiveSelf(); }
    // The pad (or a key) is held down.
    bool Holding() const { return padHeld_ || keyHeld_; }

    // "Screens/RglMenu".
    static void RegisterTemplate();

protected:
    void Start() override;
    void Update() override;

private:
    void SetPadShown(bool shown);
    engine::Routine DelayShowTutorial();
    bool padHeld_ = false;
    bool keyHeld_ = false;
};

}  // namespace Modes

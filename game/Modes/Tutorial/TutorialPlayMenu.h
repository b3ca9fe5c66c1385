#pragma once
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameTool/Screens/SingleJoystick.h"
#include "GameTool/SingletonUI.h"
#include "Night/Hud/SlotItemsIngame.h"
#include "engine/core/RectTransform.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Modes {

// The tutorial's HUD: the stick, the hand and use buttons, the collect panel, the blood counter,
// the talking guide with the lessons' speech bubbles, the dark overlay that spotlights the use
// button, the title and the completion banner. The lessons drive it step by step.
class TutorialPlayMenu : public GameTool::SingletonUI<TutorialPlayMenu> {
public:
    engine::Ref<engine::RectTransform> itemCollectRect;
    engine::Ref<GameTool::SingleJoystick> singleJoyStick;
    engine::Ref<engine::Button> attackHandButton, missionButton, settingButton;
    engine::Ref<engine::Text> titleText, tutorialCompleteText;
    engine::Ref<engine::GameObject> handTouchAttack, handTouchMission;
    engine::Ref<engine::Image> blockClickImage;
    std::vector<engine::Ref<Night::SlotItemsIngame>> listSlotItemIngame;
    engine::Ref<engine::GameObject> itemDisplayMissionObj;
    engine::Ref<engine::Text> valueMachineDisplayText;
    engine::Ref<engine::SkeletonGraphic> dorvoSkeleton;
    engine::Ref<engine::GameObject> talkBaby1Obj, talkBaby2Obj, talkBaby3Obj;
    engine::Ref<engine::GameObject> talkBloodHunt1Obj, talkBloodHunt2Obj, talkBloodHunt3Obj;
    engine::Ref<engine::GameObject> talkMission1Obj, talkMission2Obj, talkMission3Obj;

    void Init(const Args& args) override;

    // Called by the night's objects.
    void EffectCollectItem(int id);
    void ActiveMissionButton(bool value);
    void UpdateStateMission(int id);

    // Called by the lessons.
    void ShowEffectItemCollectIngameTutorial1();
    void ShowEffectItemCollectIngameTutorial1_1();
    void ShowEffectItemCollectIngameTutorial2();
    void ShowEffectMissionTutorial3();
    void EffectMachineDone();
    void EffectTutorialComplete(std::function<void()> callback);
    void SetCanvasForMissionButton();
    // Ends the spotlight on the use button (its first press); nothing when none is on.
    void EndSpotlight();
    void SetItemDisplayText(const std::string& currentValue, const std::string& totalValue);
    void ActiveJoyStick(bool value);
    void ActiveAttackHandButton(bool value);
    bool IsMissionButtonActive() const;
    void SetActiveDorvo(bool value);
    void DorvoTalk();
    void ShowTalkBabyBird(int id);
    void ShowTalkMission(int id);
    void ShowTalkBloodHunt(int id);
    void SetTileText(const std::string& text);

    bool JoystickShown() const;
    // The bubble showing, by its object's name; empty when none.
    std::string BubbleShown() const;
    nlohmann::ordered_json DumpEntry() const;

    // "Screens/TutorialPlayMenu".
    static void RegisterTemplate();

protected:
    void Start() override;

private:
    void EffectTitleText();
    void GrowCollectPanel(float width, std::function<void()> grown);
    // Pops a slot, marks it collected and reveals its piece at the delivery point.
    void CollectSlot(int id, float delay);
    int spotlitIndex_ = -1;  // the use button's place among its siblings before the spotlight
};

}  // namespace Modes

#pragma once
#include "Tasks/Frame/TaskPopup.h"
#include "engine/time/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Tasks {

// RebootWifi: hold the router's power button for maxTimeHoldInButton whole seconds; the gauge
// lights a third at a time and the bar grows to full width. Letting go early throws the count away.
class WifiManager : public TaskPopup {
public:
    static constexpr float kBarWidth = 335;

    int maxTimeHoldInButton = 3;
    int secondMouseDown = 0;
    bool check = true;
    engine::Ref<engine::Text> infoMissionText;
    engine::Ref<engine::RectTransform> pointerTranslate;
    engine::Ref<engine::Image> vach1Image, vach2Image, vach3Image;
    engine::Ref<engine::Image> buttonImage;
    std::string buttonOff = "Task/PowerOff";
    std::string buttonOn = "Task/PowerOn";
    engine::Ref<engine::SkeletonGraphic> hand;

    void MouseDown();
    void MouseUp();
    void DoneMouseDown();

    static void RegisterTemplate();

protected:
    void BuildTask(engine::UiNode content) override;
    void OnShow() override;
    void OnOpened() override;
    bool IsSolved() const override { return secondMouseDown >= maxTimeHoldInButton; }

private:
    engine::Routine TimeUp();
    engine::Routine ChangeColorGreenInfoMissionText();
    engine::Routine ChangeColorWhiteInfoMissionText();
    void ResetColorVach();
    void SetBarWidth(float width);
    void Light(const engine::Ref<engine::Image>& segment);

    engine::Tween barTween_;
};

}  // namespace Tasks

#pragma once
#include "GameTool/Screens/BasePopup.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Night {

// The once-a-night offer at time-up while the player lives ("MoreTimePopup"): for one rewarded
// ad the night goes on with GameRemote.MoreTimeLoseNormal seconds; declining loses the night.
class MoreTimePopup : public GameTool::BasePopup {
public:
    engine::Ref<engine::Button> getAdsButton;
    engine::Ref<engine::Text> valueRewardText;
    engine::Ref<engine::GameObject> blockClickObj;
    int valueReward = 0;
    bool isGetMoreTime = false;

    void Init(const Args& args) override;
    void GetAdsButtonClick();
    void CloseButtonClick();
    void EventEndAnimClose();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;

private:
    engine::Routine DelayShowNoThanks();

    bool adPending_ = false;
};

}  // namespace Night

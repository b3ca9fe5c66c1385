#pragma once
#include "GameTool/Screens/BasePopup.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Night {

// The revive offer ("RevivePopup") after the player's death with time left: a 5 s countdown,
// the decline button after 2 s; an earned rewarded ad revives the player, a decline or the
// countdown's end opens the defeat popup.
class RevivePopup : public GameTool::BasePopup {
public:
    engine::Ref<engine::Button> btnRevive;
    engine::Ref<engine::Button> btnNoThanks;
    engine::Ref<engine::Text> waitTimeReviveText;
    float timeWaitRevive = 5;
    float currentTimeWaitRevive = 5;
    bool isRevive = false;
    bool adPending = false;  // the ad was asked for and has not answered yet

    void Init(const Args& args) override;
    void ReviveClick();
    void CloseButtonClick();
    void EventEndAnimClosePopup();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;

private:
    void SetUpEnable();
    engine::Routine SetTimeWaitRevive();
    engine::Routine DelayShowNoThanks();
};

}  // namespace Night

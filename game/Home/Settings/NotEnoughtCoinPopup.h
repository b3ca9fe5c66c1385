#pragma once
#include "GameTool/Screens/BasePopup.h"

namespace engine {
class Text;
}

namespace GameTool {

// The notice that a purchase lacks coins or diamonds; it only opens and closes. Pushed as
// "NotEnoughCoinPopup" with true (coins), false (diamonds) or nothing.
class NotEnoughtCoinPopup : public BasePopup {
public:
    engine::Ref<engine::GameObject> moneyConten;
    engine::Ref<engine::Text> txtcoin;
    engine::Ref<engine::Text> txtDiamond;
    bool isMoney = true;

    void Init(const Args& args) override;
    void CloseButtonClick();
    void EventEndAnimClose();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
};

}  // namespace GameTool

#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Button.h"

namespace GameTool {

// The currency bar's buttons: the coin and diamond counters open the not-enough-coins screen,
// the settings button the home settings screen, and the plus buttons pulse for 2 s in every 12 s
// (scaled time) through the animator's bool "ScaleButton".
class CurrencyManager : public engine::Behaviour {
public:
    engine::Ref<engine::Button> coinButton;
    engine::Ref<engine::Button> diamondButton;
    engine::Ref<engine::Button> settingButton;
    engine::Ref<engine::Animator> animator;

    void ClickCoin();
    void ClickDiamond();
    void OpenSettingPopup();
    engine::Routine AnimPlusButton();

protected:
    void Start() override;
};

}  // namespace GameTool

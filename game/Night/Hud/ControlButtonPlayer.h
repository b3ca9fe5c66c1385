#pragma once
#include "GameTool/Events/EventCallback.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

enum class TYPE_BUTTONCONTROL { NONE = 0, HANDSHOOT = 1, CABINET = 2, MISSION = 3, USESKILL = 4 };

// An action button of the night HUD: a press asks the player (or the night controller) to act;
// a straw doll dropped starts the cooldown overlay on every button that has one.
class ControlButtonPlayer : public engine::Behaviour {
public:
    TYPE_BUTTONCONTROL type_buttoncontrol = TYPE_BUTTONCONTROL::NONE;
    float coundownOriginal = 0;
    float currentCountDown = 0;
    engine::Ref<engine::Image> countdownPanel;
    engine::Ref<engine::Text> txtTimeCountdown;
    int presses = 0;  // presses acted on (tests)

    void OnPointerDown();
    // The cooldown start, on SkillDummy.
    void StartCooldown();
    bool CoolingDown() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnSkillDummy() { StartCooldown(); }
    bool listening_ = false;
};

}  // namespace Night

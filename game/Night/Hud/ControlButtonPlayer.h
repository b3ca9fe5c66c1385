#pragma once
#include "GameTool/Events/EventCallback.h"
#include "GameTool/Screens/ButtonScaler.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Night {

class GameController;

enum class TYPE_BUTTONCONTROL { NONE = 0, HANDSHOOT = 1, CABINET = 2, MISSION = 3, USESKILL = 4 };

// An action button of the night HUD: the press itself (the finger going down) asks the player
// (or the night controller) to act; a straw doll dropped starts the cooldown overlay on every
// button that has one, and the press effect rests while it runs.
class ControlButtonPlayer : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Ref<GameTool::ButtonScaler> buttonScale;
    TYPE_BUTTONCONTROL type_buttoncontrol = TYPE_BUTTONCONTROL::NONE;
    float coundownOriginal = 0;
    float currentCountDown = 0;
    engine::Ref<engine::Image> countdownPanel;
    engine::Ref<engine::Text> txtTimeCountdown;
    engine::Ref<GameController> gameControl;
    int presses = 0;  // presses acted on (tests)

    void OnPointerDown(engine::PointerEventData&) override { OnPointerDown(); }
    void OnPointerDown();
    // The cooldown start, on SkillDummy.
    void StartCooldown();
    bool CoolingDown() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnTutorialPointerDown();
    void OnSkillDummy() { StartCooldown(); }
    void SetPressEffect(bool on);
    bool listening_ = false;
};

}  // namespace Night

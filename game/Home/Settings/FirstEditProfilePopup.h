#pragma once
#include "GameTool/Screens/BasePopup.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace GameTool {

// The first-run popup: the player picks a name. Its first start records the first play day.
class FirstEditProfilePopup : public BasePopup {
public:
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> okButton;

    void OnEndEditInputField();
    void OkButtonClick();
    void EventEndAnimClosePopup();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void Start() override;
};

}  // namespace GameTool

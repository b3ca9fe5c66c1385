#pragma once
#include "GameTool/BaseUI.h"
#include "GameTool/PopupAnimatorController.h"

namespace GameTool {

// The framework's example popup. It shows the popup pattern: Init plays the open animation and
// Close plays the close animation, whose end pops the screen.
class DemoPopup : public BaseUI {
public:
    engine::Ref<PopupAnimatorController> popupAnimator;

    void Init(const Args& args) override;
    void Close();

    // Registers the template "Screens/DemoPopup".
    static void RegisterTemplate();
};

}  // namespace GameTool

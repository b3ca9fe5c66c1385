#pragma once
#include "GameTool/Screens/BasePopup.h"

namespace GameTool {

// The framework's example popup: a title, a line of text and a Close button inside the shared
// popup frame (dim layer, panel, close button answering the back key, open and close animations).
class DemoPopup : public BasePopup {
public:
    void Init(const Args& args) override { BasePopup::Init(args); }
    using BasePopup::Close;

    // Registers the template "Screens/DemoPopup".
    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
};

}  // namespace GameTool

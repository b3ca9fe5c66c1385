#pragma once
#include "GameTool/Screens/BaseUI.h"

namespace GameTool {

// The framework's example menu: a title and buttons that open the example popup and a toast.
class DemoMenu : public BaseUI {
public:
    void Init(const Args& args) override { BaseUI::Init(args); }
    void Close() { Pop(); }

    // Registers the template "Screens/DemoMenu".
    static void RegisterTemplate();
};

}  // namespace GameTool

#pragma once
#include <any>
#include <vector>

#include "GameTool/Screens/UINames.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// Base of every screen and popup. The screen manager sets the name and layer when it creates
// the screen, calls Init with the push arguments on every show, and Pop hides it for reuse.
class BaseUI : public engine::Behaviour {
public:
    using Args = std::vector<std::any>;

    eUIType uiType = eUIType::Menu;
    eUIName uiName = eUIName::None;

    virtual void Init(const Args& args) {}
    virtual void Pop();
};

}  // namespace GameTool

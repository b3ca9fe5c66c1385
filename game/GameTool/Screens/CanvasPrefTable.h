#pragma once
#include <string>
#include <vector>

#include "GameTool/Screens/UINames.h"

namespace GameTool {

// The layer and template of one screen.
struct SettingUI {
    eUIType uiType = eUIType::Menu;
    std::string baseUI;  // template name (engine::Templates)
};

// The screen template table (content/screens.json): one row per screen name.
class CanvasPrefTable {
public:
    struct UISerializer {
        std::string key;
        SettingUI settingUI;
    };
    std::vector<UISerializer> Serializers;

    // Rows without a key, layer or template are logged with their key and skipped.
    static CanvasPrefTable Load(const std::string& contentPath = "screens.json");
};

}  // namespace GameTool

#pragma once
#include <map>
#include <string>

#include "GameTool/Screens/CanvasPrefTable.h"
#include "GameTool/SingletonComponent.h"

namespace GameTool {

// Holds the screen template table and its keyed views.
class CanvasPrefManager : public SingletonComponent<CanvasPrefManager> {
public:
    CanvasPrefTable Serializers;
    std::map<std::string, SettingUI> DictUISerialized;
    std::map<eUIName, std::string> DictUIPref;

    // Rebuilds both maps from the table. A repeated key or one that names no screen is logged
    // with the key and skipped; the rest of the table still loads.
    void UpdateKey();

protected:
    void Awake() override;
};

}  // namespace GameTool

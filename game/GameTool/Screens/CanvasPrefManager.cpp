/*
 * Turns the screen table's rows into the two lookups that CanvasManager uses for a push: settings
 * by key text and template by enum value. Rows with unknown or repeated keys are logged and
 * skipped.
 */
#include "GameTool/Screens/CanvasPrefManager.h"

namespace GameTool {

void CanvasPrefManager::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    // Rows that are already present take precedence over the loaded table.
    if (Serializers.Serializers.empty()) Serializers = CanvasPrefTable::Load();
    UpdateKey();
}

void CanvasPrefManager::UpdateKey() {
    DictUISerialized.clear();
    DictUIPref.clear();
    for (auto& row : Serializers.Serializers) {
        auto name = engine::EnumParse<eUIName>(row.key);
        if (!name) {
            engine::Log::Error("Screen table: key " + row.key + " names no screen; row skipped");
            continue;
        }
        // The first row with a key wins; later ones change neither map.
        if (DictUISerialized.count(row.key)) {
            engine::Log::Error("Screen table: key " + row.key + " is repeated; row skipped");
            continue;
        }
        DictUISerialized[row.key] = row.settingUI;
        DictUIPref[*name] = row.settingUI.baseUI;
    }
}

}  // namespace GameTool

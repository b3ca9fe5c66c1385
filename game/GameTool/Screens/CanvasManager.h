#pragma once
#include <any>
#include <map>
#include <vector>

#include "GameTool/Screens/BaseUI.h"
#include "GameTool/SingletonComponent.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace GameTool {

// Shows and hides the scene's screens in three layers (Menu, Popup, AlwaysOnTop, drawn in that
// order). Hidden screens stay alive on a per-name stack and are reused by the next push.
class CanvasManager : public SingletonComponent<CanvasManager> {
public:
    engine::Ref<engine::Canvas> canvas;              // on the same object
    engine::Ref<engine::CanvasScaler> canvasScaler;  // on the same object
    float aspect = 9.f / 16.f;  // the screen's width over its height when the manager was created
    std::map<eUIName, std::vector<engine::Ref<BaseUI>>> ListUI;
    std::map<eUIName, std::vector<engine::Ref<BaseUI>>> DictUIDisabled;  // stacks: back is the top
    std::map<eUIType, engine::Ref<engine::RectTransform>> DictMenu;

    // Shows a screen (a hidden one of that name, else a new one from its template) on top of its
    // layer and calls its Init with the arguments. Null when the name has no template (logged).
    engine::Ref<BaseUI> Push(eUIName identifier, const BaseUI::Args& args = {});
    // Hides the screen for reuse. A screen that is already hidden stays as it is.
    void Pop(BaseUI* ui);
    void Pop(eUIName identifier);
    // For every name, hides the first showing screen of that layer.
    void Pop(eUIType layer);
    engine::Ref<BaseUI> FindEnabling(eUIName identifier) const;
    bool IsShowing(eUIName identifier) const { return FindEnabling(identifier) != nullptr; }
    bool IsHavePopupShowing() const;
    void GotoTop(BaseUI* ui);
    static void SetFullRect(engine::RectTransform* rect);

    // The names of the showing screens by layer, in drawing order (state dumps).
    std::map<eUIType, std::vector<eUIName>> ShowingByLayer() const;
    // Adds "screens" to the state dump: the showing screens' names by layer.
    static void RegisterDumpSection();

protected:
    void Awake() override;

private:
    static bool Showing(const engine::Ref<BaseUI>& ui);
};

}  // namespace GameTool

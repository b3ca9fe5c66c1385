/*
 * Creates, shows, hides and reorders screens under one parent object per layer. Push takes a
 * screen from its name's hidden stack or builds one from the tables of CanvasPrefManager, and Pop
 * deactivates it and puts it back on that stack. ListUI holds hidden and showing screens alike, so
 * queries walk it and test the active flag.
 */
#include "GameTool/Screens/CanvasManager.h"

#include <algorithm>

#include "GameTool/Screens/CanvasPrefManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StateDump.h"
#include "engine/core/Templates.h"
#include "engine/render/Screen.h"

namespace GameTool {

// Looks at the object's own flag, which is what Push and Pop switch; a destroyed screen counts as
// not showing.
bool CanvasManager::Showing(const engine::Ref<BaseUI>& ui) { return ui != nullptr && ui->GetGameObject()->ActiveSelf(); }

void CanvasManager::Awake() {
    SingletonComponent::Awake();
    // A duplicate must not build a second set of layers.
    if (IsDuplicate()) return;
    canvas = GetGameObject()->GetComponent<engine::Canvas>();
    canvasScaler = GetGameObject()->GetComponent<engine::CanvasScaler>();
    if (engine::Screen::Width() > 0 && engine::Screen::Height() > 0)
        aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    for (auto& [name, text] : engine::EnumEntries<eUIName>()) {
        DictUIDisabled[name].clear();
        ListUI[name].clear();
    }
    // Layers become siblings in enum order, and later siblings draw over earlier ones.
    for (auto& [layer, text] : engine::EnumEntries<eUIType>()) {
        auto go = engine::GameObject::CreateUI(std::string(text), GetTransform());
        auto* rt = go->GetRectTransform();
        rt->SetLocalScale({1, 1, 1});
        SetFullRect(rt);
        DictMenu[layer] = engine::Ref<engine::RectTransform>(rt);
    }
}

engine::Ref<BaseUI> CanvasManager::Push(eUIName identifier, const BaseUI::Args& args) {
    auto& hidden = DictUIDisabled[identifier];
    while (!hidden.empty()) {
        auto ui = hidden.back();
        // Removed from the stack before Init runs, so a push of the same name from within Init
        // can't be handed this same screen.
        hidden.pop_back();
        if (ui == nullptr) continue;  // destroyed while hidden
        GotoTop(ui.Get());
        ui->GetGameObject()->SetActive(true);
        ui->Init(args);
        return ui;
    }

    auto prefs = CanvasPrefManager::Instance();
    if (prefs == nullptr) return {};
    std::string key = engine::EnumName(identifier);
    auto templ = prefs->DictUIPref.find(identifier);
    auto setting = prefs->DictUISerialized.find(key);
    // Both tables are needed: the template is found by enum value, the layer by the name's text.
    if (templ == prefs->DictUIPref.end() || setting == prefs->DictUISerialized.end()) {
        engine::Log::Error("CanvasManager: no template for " + key);
        return {};
    }
    eUIType layer = setting->second.uiType;
    auto root = engine::Templates::Instantiate(templ->second, DictMenu[layer].Get());
    if (root == nullptr) return {};
    auto ui = root->GetComponent<BaseUI>();
    if (ui == nullptr) {
        engine::Log::Error("CanvasManager: template " + templ->second + " of " + key + " has no screen component");
        engine::Object::Destroy(root);
        return {};
    }
    ListUI[identifier].push_back(ui);
    // Name and layer are set before Init, because a Pop from inside it files the screen under
    // uiName.
    ui->uiName = identifier;
    ui->uiType = layer;
    GotoTop(ui.Get());
    ui->Init(args);
    return ui;
}

void CanvasManager::Pop(BaseUI* ui) {
    // The active check keeps a screen from entering the stack twice; with two entries, two pushes
    // would return the same instance.
    if (!ui || !ui->IsAlive() || !ui->GetGameObject()->ActiveSelf()) return;
    ui->GetGameObject()->SetActive(false);
    DictUIDisabled[ui->uiName].push_back(engine::Ref<BaseUI>(ui));
}

void CanvasManager::Pop(eUIName identifier) {
    // Goes through the screen's virtual Pop, so an override runs; the base version comes back to
    // Pop(BaseUI*).
    if (auto ui = FindEnabling(identifier)) ui->Pop();
}

void CanvasManager::Pop(eUIType layer) {
    for (auto& [name, text] : engine::EnumEntries<eUIName>()) {
        auto it = ListUI.find(name);
        if (it == ListUI.end()) continue;
        // Iterates over a copy, since an overridden Pop may push a new screen of this name and
        // grow the original list.
        auto list = it->second;
        for (auto& ui : list)
            if (Showing(ui) && ui->uiType == layer) {
                ui->Pop();
                break;
            }
    }
}

engine::Ref<BaseUI> CanvasManager::FindEnabling(eUIName identifier) const {
    auto it = ListUI.find(identifier);
    if (it == ListUI.end()) return {};
    // With several showing screens of one name, the one created first is returned.
    for (auto& ui : it->second)
        if (Showing(ui) && ui->uiName == identifier) return ui;
    return {};
}

bool CanvasManager::IsHavePopupShowing() const {
    for (auto& [name, list] : ListUI)
        for (auto& ui : list)
            if (Showing(ui) && ui->uiType == eUIType::Popup) return true;
    return false;
}

void CanvasManager::GotoTop(BaseUI* ui) {
    if (ui && ui->IsAlive()) ui->GetTransform()->SetAsLastSibling();
}

void CanvasManager::SetFullRect(engine::RectTransform* rect) {
    if (rect) rect->Stretch();
}

std::map<eUIType, std::vector<eUIName>> CanvasManager::ShowingByLayer() const {
    std::map<eUIType, std::vector<eUIName>> out;
    for (auto& [layer, rt] : DictMenu) {
        // Creates the entry even when the layer shows nothing, so it appears with an empty list.
        auto& names = out[layer];
        if (rt == nullptr) continue;
        // Walks the layer's children rather than ListUI, because sibling order is the drawing
        // order.
        for (int i = 0; i < rt->ChildCount(); ++i) {
            auto ui = rt->GetChild(i)->GetGameObject()->GetComponent<BaseUI>();
            if (Showing(ui)) names.push_back(ui->uiName);
        }
    }
    return out;
}

void CanvasManager::RegisterDumpSection() {
    engine::StateDump::AddSection("screens", [] {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        // Seeds each layer with an empty array, so the dump has the same keys when no manager
        // exists.
        for (auto& [layer, text] : engine::EnumEntries<eUIType>()) j[std::string(text)] = nlohmann::ordered_json::array();
        if (!IsInstanceValid()) return j;
        for (auto& [layer, names] : Instance()->ShowingByLayer())
            for (eUIName n : names) j[engine::EnumName(layer)].push_back(engine::EnumName(n));
        return j;
    });
}

}  // namespace GameTool

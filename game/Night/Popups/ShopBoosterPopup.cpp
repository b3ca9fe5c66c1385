/*
 * Builds a popup with one row per entry of listSkillInfo, where each row offers a skill through
 * its own try button. BuildContent creates the rows and appends their controllers to listItem in
 * the same order, and the first Init pairs the two lists by index to fill the rows in. Closing
 * runs from CloseButtonClick through Close to EventEndAnimClosePopup, which starts the HUD
 * countdown at most once per instance because isStartLevel stays set.
 */
#include "Night/Popups/ShopBoosterPopup.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Palette.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Popups/BoosterItemShopController.h"
#include "Night/Popups/ResultWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;


void ShopBoosterPopup::RegisterTemplate() {
    GameTool::PopupDef def;
    def.contentSize = {940, 1300};
    BasePopup::RegisterTemplate<ShopBoosterPopup>("Screens/SkillPopup", def);
}

void ShopBoosterPopup::BuildContent(engine::UiNode content) {
    ResultWidgets::Title(content, "BOOSTERS", -100);
    ui::Label(content, "Message", "Try a booster for this night: one ad each.", 40, ResultWidgets::kBody)
        .Anchor(UiAnchors::Top()).Size({800, 80}).At({0, -200});
    for (size_t i = 0; i < listSkillInfo.size(); ++i) {
        // Rows are 250 high and 290 apart, so a gap of 40 stays between them: the three default
        // skills land at y 260, -30 and -320.
        auto cell = ui::Panel(content, "Cell" + std::to_string(i), UiAnchors::Center(), {840, 250}, "RoundedRect",
                              GameTool::Palette::Floor)
                        .At({0, 260.f - 290.f * float(i)});
        cell.RaycastTarget(false);
        auto item = cell.Add<BoosterItemShopController>();
        item->displayPanelImage = cell.Get<engine::Image>();
        auto icon = ui::Panel(cell, "Icon", UiAnchors::Left(), {160, 160}, "Circle").At({30, 0});
        icon.RaycastTarget(false);
        item->skillIconImage = icon.Get<engine::Image>();
        item->titleText = ui::Label(cell, "Title", "", 48, Color::White(), engine::TextAnchor::MiddleLeft)
                              .Anchor(UiAnchors::Left()).Size({330, 90}).At({220, 35}).Get<engine::Text>();
        item->valueItemText = ui::Label(cell, "Value", "", 44, ResultWidgets::kGold, engine::TextAnchor::MiddleLeft)
                                  .Anchor(UiAnchors::Left()).Size({330, 80}).At({220, -45}).Get<engine::Text>();
        // The click lambda holds a Ref and tests it, so a click that arrives after the row is gone
        // does nothing.
        engine::Ref<BoosterItemShopController> owner(item);
        auto tryNode = ui::MakeButton(cell, "Try", "", "ButtonGreen", [owner] {
            if (owner != nullptr) owner->TryButtonClick();
        }, owner).Anchor(UiAnchors::Right()).Size({260, 140}).At({-30, 0});
        ResultWidgets::AdMark(tryNode, 20);
        ui::Label(tryNode, "Text", "TRY", 48, GameTool::Palette::Night).Anchor(UiAnchors::Left()).Size({120, 120}).At({125, 0});
        item->tryButton = tryNode.Get<engine::Button>();
        listItem.push_back(item);
    }
}

void ShopBoosterPopup::Start() {
    // Once per instance: the close button and the back key close through the close step.
    if (closeButton != nullptr) {
        engine::Ref<ShopBoosterPopup> self(this);
        // Existing listeners go first, so that a click runs CloseButtonClick alone and the
        // countdown step cannot be bypassed by another close handler.
        closeButton->onClick.RemoveAllListeners();
        closeButton->onClick.AddListener([self] {
            if (self != nullptr) self->CloseButtonClick();
        }, self);
    }
}

void ShopBoosterPopup::Init(const Args& args) {
    // The picks are cleared and the rows filled on the first Init only; reopening the same
    // instance keeps the skills already added and the state the rows show.
    if (!initialised_) {
        initialised_ = true;
        if (GameController::IsInstanceValid()) GameController::listSkillAdded.clear();
        SetDataForItem();
    }
    BasePopup::Init(args);
}

void ShopBoosterPopup::SetDataForItem() {
    // Row i shows skill i, so listItem and listSkillInfo must keep the same order. The double
    // bound lets either list be shorter, and the surplus is left alone.
    for (size_t i = 0; i < listItem.size() && i < listSkillInfo.size(); ++i) {
        if (listItem[i] == nullptr) continue;
        listItem[i]->SetItemInfo(listSkillInfo[i]);
        listItem[i]->UpdateItem();
    }
}

void ShopBoosterPopup::CloseButtonClick() {
    engine::Ref<ShopBoosterPopup> self(this);
    Close([self] {
        if (self != nullptr) self->EventEndAnimClosePopup();
    });
}

void ShopBoosterPopup::EventEndAnimClosePopup() {
    if (isStartLevel) return;  // later closes only pop
    isStartLevel = true;
    if (!GamePlayMenu::IsInstanceValid()) return;
    auto hud = GamePlayMenu::Instance();
    hud->StartCountdown();
    // The icon effect plays with 0, 1 or 2 added skills and is left out from 3 upwards.
    if (GameController::IsInstanceValid() && GameController::listSkillAdded.size() <= 2) hud->EffectBoosterIcon();
}

}  // namespace Night

/*
 * Builds the pieces that the shop screens are put together from and runs the state they share. The
 * Add methods lay out the title, balances, stage and action buttons under the popup's content.
 * Reopen resets what an earlier showing may have left behind, and SetAdBusy and ShowDiamonds keep
 * the ad buttons and the balance in step with their values.
 */
#include "Home/Shop/ShopPopup.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Palette.h"
#include "Services/Api/CanvasDetechBanner.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

namespace ui = engine::ui;
using engine::Color;
using engine::UiAnchors;

void ShopPopup::UpdateProgress(bool active, float currentValue, float maxValue) {
    progress.UpdateProgress(active, currentValue, maxValue);
}

void ShopPopup::UpdateSkinShow() {
    // Dresses the figure in the skin selected in the profile, which can differ from the one being
    // previewed.
    if (GameData::IsInstanceValid()) figure.Wear(GameData::Instance()->SkinSelectedID());
}

void ShopPopup::CloseClick() { Close(); }

void ShopPopup::AddTitle(engine::UiNode content, const std::string& text) {
    ui::Label(content, "Title", text, 84, GameTool::Palette::Gold).Anchor(UiAnchors::Top()).Size({600, 120}).At({0, -76});
}

void ShopPopup::KeepClearOfBanner(engine::UiNode content) {
    Tollvar::CanvasDetechBanner::AddAnchorMode(content.GetRectTransform(), {0, 0}, {0, 70});
}

engine::Ref<engine::Text> ShopPopup::AddBalance(engine::UiNode content, const std::string& name, const std::string& sprite,
                                                float x) {
    auto pill = ui::Panel(content, name, UiAnchors::Top(), {330, 84}, "RoundedRect", GameTool::Palette::Night).At({x, -190});
    pill.RaycastTarget(false);
    ui::Panel(pill, "Icon", UiAnchors::Left(), {64, 64}, sprite).At({48, 0}).RaycastTarget(false);
    return ui::Label(ui::Group(pill, "Box").Offsets({90, 0}, {-16, 0}), "Value", "0", 48).Get<engine::Text>();
}

engine::UiNode ShopPopup::AddStage(engine::UiNode content, float height, float floorWidth, engine::Vector2 figureAt,
                                   float figureScale) {
    auto stage =
        ui::Panel(content, "Stage", UiAnchors::Top(), {940, height}, "RoundedRect", GameTool::Palette::Floor).At({0, -280});
    stage.RaycastTarget(false);
    ui::Panel(stage, "Floor", UiAnchors::Bottom(), {floorWidth, 70}, "Shadow").At({0, 70}).RaycastTarget(false);
    auto holder = ui::Group(stage, "Figure").Anchor(UiAnchors::Bottom()).Size({10, 10}).At(figureAt);
    figure.skeleton = holder.Add<engine::SkeletonGraphic>("Crew/Character");
    figure.skeleton->SetUnitScale(figureScale);
    // Must be set before the first RandomDanceAnim, which copies it into its callbacks: with a
    // null owner they return at once and the figure would idle without ever dancing.
    figure.owner = engine::Ref<ShopPopup>(this);
    return stage;
}

engine::UiNode ShopPopup::AddAction(engine::UiNode content, const std::string& name, const std::string& sprite,
                                    std::function<void()> click) {
    return ui::MakeButton(content, name, "", sprite, std::move(click), engine::Ref<ShopPopup>(this)).Anchor(UiAnchors::Bottom()).Size({560, 150}).At({0, 40});
}

engine::Ref<engine::Text> ShopPopup::AddPrice(engine::UiNode button, const std::string& icon, const std::string& word,
                                              int wordSize) {
    ui::Label(ui::Group(button, "Word").Offsets({30, 0}, {-270, 0}), "Text", word, wordSize, GameTool::Palette::Night);
    ui::Panel(button, "Icon", UiAnchors::Right(), {70, 70}, icon).At({-200, 0}).RaycastTarget(false);
    return ui::Label(ui::Group(button, "PriceBox").Anchor(UiAnchors::Right()).Size({170, 120}).At({-24, 0}), "Price", "0", 52,
                     GameTool::Palette::Night)
        .Get<engine::Text>();
}

// A figure that is already idling keeps its running count, because SetAnimation ignores the same
// name; one caught in a dance goes back to idle with a new count. Clearing the busy flag here also
// frees ad buttons that were still waiting when the shop was last left.
void ShopPopup::Reopen() {
    figure.timeanim = 0;
    figure.RandomDanceAnim();
    if (che != nullptr) che->SetActive(false);
    SetAdBusy(false);
}

void ShopPopup::SetAdBusy(bool busy) {
    adBusy_ = busy;
    // A shop without one of these buttons leaves its Ref null, so each is checked.
    for (auto* button : {adsGetButton.Get(), coinAdsButton.Get()})
        if (button) button->SetInteractable(!busy);
}

void ShopPopup::ShowDiamonds() {
    if (!GameData::IsInstanceValid() || diamondText == nullptr) return;
    int diamonds = GameData::Instance()->Diamond();
    // The label is rewritten only when the amount changes, which makes this cheap to call each
    // frame. shownDiamond_ starts at -1, so a first balance of 0 is written too.
    if (diamonds != shownDiamond_) diamondText->SetText(std::to_string(shownDiamond_ = diamonds));
}

}  // namespace GameTool

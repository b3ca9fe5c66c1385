/*
 * Builds the parts shared by shop cells and offers helpers for switching them. MakeButton creates
 * the clickable node, and BuildParts hangs frame, icon, figure, name and marks on it and keeps
 * references to them. Later calls change visibility and sprites through those references instead
 * of building anew. A tap goes to SellectClick, which a derived cell overrides.
 */
#include "Home/Shop/ShopCell.h"

#include "GameTool/Palette.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/rig/SkeletonDataLoader.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

// A null part is skipped, so callers can switch marks without checking that they were built.
void ShopCell::Active(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

void ShopCell::Active(const engine::Ref<engine::Image>& image, bool active) {
    if (image != nullptr) image->GetGameObject()->SetActive(active);
}

bool ShopCell::ShowFigure(const std::string& asset, const std::string& skin) {
    // The tests stop at the first failure, so an empty asset name is not passed to the loader.
    // Figure and icon are then set to opposite states: a failed load shows the flat icon.
    bool loaded = !asset.empty() && figure != nullptr && MixSkinManager::IsInstanceValid() &&
                  engine::SkeletonDataLoader::Load(asset) != nullptr;
    if (loaded) MixSkinManager::Instance()->SetSkeletonDataAsset(figure, asset, {skin});
    if (figure != nullptr) figure->GetGameObject()->SetActive(loaded);
    Active(icon, !loaded);
    return loaded;
}

engine::UiNode ShopCell::MakeButton(engine::UiNode parent, const ShopCellDef& def, engine::Vector2 at) {
    return engine::ui::MakeButton(parent, def.name, "", "Shop/Cell").Anchor(engine::UiAnchors::Center()).Size(def.size).At(at);
}

void ShopCell::BuildParts(engine::UiNode cell, const ShopCellDef& def) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    // Every part but the cell itself lets touches through to the cell button.
    auto part = [](engine::UiNode node) {
        // Without this a part lying over the cell could take the touch meant for the button
        // beneath it.
        node.RaycastTarget(false);
        return node;
    };
    // The node must carry an Image and a Button, as the one from MakeButton does, because the
    // button is used below without a null check.
    bgIcon = cell.Get<engine::Image>();
    engine::Ref<ShopCell> self(this);
    cell.Get<engine::Button>()->onClick.AddListener([self] {
        if (self != nullptr) self->SellectClick();
    }, self);
    auto frameNode = part(ui::Panel(cell, "Frame", UiAnchors::Center(), def.size, def.frameSprite));
    frame = frameNode.Get<engine::Image>();
    // Made a child of the frame, so hiding the frame hides the currency icon with it.
    currencyIcon = part(ui::Panel(frameNode, "Currency", UiAnchors::TopLeft(), {def.currencySize, def.currencySize},
                                  def.currencySprite)
                            .At(def.currencyAt))
                       .Get<engine::Image>();
    icon = part(ui::Panel(cell, "Icon", UiAnchors::Center(), {def.iconSize, def.iconSize}, def.iconSprite).At(def.iconAt))
               .Get<engine::Image>();
    // Puts the figure's origin 6 units above the icon's lower edge: for an icon size of 200 it
    // lies 100 - 6 = 94 below the icon's centre.
    auto figureNode = ui::Group(cell, "Figure").Anchor(UiAnchors::Center()).Size({10, 10})
                          .At(def.iconAt - engine::Vector2{0, def.iconSize / 2 - 6});
    figure = figureNode.Add<engine::SkeletonGraphic>("Crew/Character");
    figure->SetUnitScale(def.figureScale);
    figure->SetRaycastTarget(false);
    // Stays hidden until ShowFigure has loaded an asset for it.
    figureNode.Active(false);
    auto nameBox = ui::Group(cell, "NameBox").Anchor(UiAnchors::Bottom()).Size({def.nameWidth, 56}).At(def.nameAt);
    nameText = ui::Label(nameBox, "Name", "", def.fontSize, GameTool::Palette::Visor).Get<engine::Text>();
    auto ad = part(ui::Panel(cell, "AdMark", UiAnchors::TopLeft(), def.adSize, "Shop/AdTag").At(def.adAt));
    ui::Label(ad, "Text", "AD", def.fontSize, GameTool::Palette::Night);
    adMark = ad.Handle();
    // Shade, shackle and body share this group, so one switch of iconLock shows or hides the whole
    // lock.
    auto lock = ui::Group(cell, "Lock").Anchor(UiAnchors::Center()).Size(def.size);
    part(ui::Panel(lock, "Shade", UiAnchors::Center(), def.size - engine::Vector2{16, 16}, "RoundedRect", Color(0, 0, 0, 0.35f)));
    part(ui::Panel(lock, "Shackle", UiAnchors::TopRight(), {def.shackleSize, def.shackleSize}, "Shop/LockShackle")
             .At(def.shackleAt));
    part(ui::Panel(lock, "Body", UiAnchors::TopRight(), def.lockBodySize, "Shop/LockBody").At(def.lockBodyAt));
    iconLock = lock.Handle();
    selected = part(ui::Panel(cell, "Selected", UiAnchors::Center(), def.size, "Shop/Worn")).Handle();
    iconSelected =
        part(ui::Panel(cell, "IconSelected", UiAnchors::TopRight(), {def.badgeSize, def.badgeSize}, "DailyCheck").At(def.badgeAt))
            .Handle();
    // The margin is the total growth, split over both sides because the cursor is centred: 20 on a
    // 280 x 266 cell gives 300 x 286, 10 beyond each edge.
    engine::Vector2 margin{def.cursorMargin, def.cursorMargin};
    selet = part(ui::Panel(cell, "Selet", UiAnchors::Center(), def.size + margin, "Shop/Cursor")).Handle();
}

}  // namespace GameTool

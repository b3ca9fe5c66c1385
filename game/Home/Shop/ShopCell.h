#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

// How a shop cell is laid out. Every field has the skin cell's value, so a cell names only what
// it changes:
//
//   ShopCellDef def;
//   def.size = {230, 270};
struct ShopCellDef {
    // The cell button's object name and size (canvas units); it is anchored by its centre.
    std::string name = "Cell";
    engine::Vector2 size{280, 266};
    // The price frame over the whole cell, with its currency mark in the top-left corner.
    std::string frameSprite = "Shop/CoinFrame";
    std::string currencySprite = "Icons/Coin";
    float currencySize = 48;
    engine::Vector2 currencyAt{18, -18};
    // The item's icon, a little above the centre.
    std::string iconSprite = "Icons/Skin_B0";
    float iconSize = 140;
    engine::Vector2 iconAt{0, 24};
    // The item's own figure over the icon's place, standing on the icon box's lower edge; pixels
    // per world unit of its skeleton (a crew figure is about 1.1 units tall, a pet 0.5).
    float figureScale = 125;
    // The name box along the bottom edge (56 high); its font size is also the ad mark's.
    float nameWidth = 260;
    engine::Vector2 nameAt{0, 26};
    int fontSize = 30;
    // The "AD" tag near the top-left corner.
    engine::Vector2 adSize{92, 56};
    engine::Vector2 adAt{56, -38};
    // The lock near the top-right corner: the shackle over the body, on a shade 16 units smaller
    // than the cell.
    float shackleSize = 54;
    engine::Vector2 shackleAt{-52, -44};
    engine::Vector2 lockBodySize{66, 52};
    engine::Vector2 lockBodyAt{-52, -76};
    // The worn badge in the top-right corner.
    float badgeSize = 70;
    engine::Vector2 badgeAt{-44, -44};
    // How far the preview cursor reaches past the cell, on each axis.
    float cursorMargin = 18;
};

// The parts the skin and the pet cells share: a cell button whose sprite tells locked from
// owned, the price frame and its currency mark, the icon and name, the ad tag, the lock, the worn
// marker and badge, and the preview cursor, in that drawing order. A click on the cell runs
// SellectClick.
class ShopCell : public engine::Behaviour {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> bgIcon;
    engine::Ref<engine::GameObject> iconLock;
    engine::Ref<engine::GameObject> iconSelected;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Image> currencyIcon;
    int idItem = 0;
    engine::Ref<engine::GameObject> selet;
    engine::Ref<engine::GameObject> selected;
    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::GameObject> adMark;
    // The thumbnail: the item's figure as its preview shows it; the icon stands in when the
    // figure's skeleton cannot be loaded.
    engine::Ref<engine::SkeletonGraphic> figure;

    virtual void SellectClick() = 0;
    // The cell shows an item of its table (false: hidden, left out of every roll).
    bool IsValid() const { return valid_; }

protected:
    // A cell of type T (a ShopCell) laid out by `def`, centred at `at` under `parent`.
    template <class T>
    static engine::Ref<T> Make(engine::UiNode parent, const ShopCellDef& def, engine::Vector2 at) {
        engine::UiNode cell = MakeButton(parent, def, at);
        auto item = cell.Add<T>();
        item->BuildParts(cell, def);
        return item;
    }
    static void Active(const engine::Ref<engine::GameObject>& object, bool active);
    static void Active(const engine::Ref<engine::Image>& image, bool active);
    // Shows the figure from that skeleton in that skin instead of the icon; false (the icon
    // shown) when the skeleton cannot be loaded. An empty asset shows the icon.
    bool ShowFigure(const std::string& asset, const std::string& skin);

    bool valid_ = true;

private:
    static engine::UiNode MakeButton(engine::UiNode parent, const ShopCellDef& def, engine::Vector2 at);
    void BuildParts(engine::UiNode cell, const ShopCellDef& def);
};

}  // namespace GameTool

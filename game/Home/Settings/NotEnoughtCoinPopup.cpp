/*
 * Builds a fixed notice with coin and diamond pictures and a hint on how to earn more. Init
 * records which currency was asked for, and closing is split into starting the close and popping
 * the screen.
 */
#include "Home/Settings/NotEnoughtCoinPopup.h"

#include "Home/HomeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void NotEnoughtCoinPopup::Init(const Args& args) {
    BasePopup::Init(args);
    isMoney = true;
    // The type is tested first because std::any_cast throws on a mismatch; a missing or non-bool
    // argument leaves the default, true.
    if (!args.empty() && args[0].type() == typeid(bool)) isMoney = std::any_cast<bool>(args[0]);
}

void NotEnoughtCoinPopup::CloseButtonClick() { Close(); }

void NotEnoughtCoinPopup::EventEndAnimClose() { Pop(); }

void NotEnoughtCoinPopup::RegisterTemplate() {
    PopupDef def;
    def.contentSize = {900, 900};
    // This key is spelt differently from the class: it has no "t" after "Enough", matching the
    // name the popup is pushed by.
    BasePopup::RegisterTemplate<NotEnoughtCoinPopup>("Screens/NotEnoughCoinPopup", def);
}

void NotEnoughtCoinPopup::BuildContent(engine::UiNode content) {
    namespace ui = engine::ui;
    using engine::UiAnchors;
    const auto bold = HomeStyle::Bold;
    HomeStyle::Title(content, "NOT ENOUGH", 84, 700, -60);
    auto money = ui::Group(content, "MoneyContent").Anchor(UiAnchors::Center()).Size({760, 260}).At({0, 60});
    moneyConten = money.Handle();
    ui::Panel(money, "CoinIcon", UiAnchors::Left(), {150, 150}, "Icons/Coin").At({120, 0}).RaycastTarget(false);
    ui::Panel(money, "DiamondIcon", UiAnchors::Right(), {150, 150}, "Icons/Diamond").At({-120, 0}).RaycastTarget(false);
    // Offset plus half the width is 195 for the icon (120 + 75) and for this box (45 + 150), which
    // lines the caption up with its icon; the diamond side mirrors it.
    txtcoin = bold(ui::Label(ui::Group(money, "CoinBox").Anchor(UiAnchors::Left()).Size({300, 70}).At({45, -130}), "Text", "COINS", 40,
                             HomeStyle::Coin()))
                  .Get<engine::Text>();
    txtDiamond = bold(ui::Label(ui::Group(money, "DiamondBox").Anchor(UiAnchors::Right()).Size({300, 70}).At({-45, -130}), "Text",
                                "DIAMONDS", 40, HomeStyle::Diamond()))
                     .Get<engine::Text>();
    ui::Label(ui::Group(content, "BodyBox").Anchor(UiAnchors::Bottom()).Size({760, 200}).At({0, 110}), "Body",
              "Win nights, spin the lucky wheel and claim the daily reward to earn more.", 40, HomeStyle::Body());
}

}  // namespace GameTool

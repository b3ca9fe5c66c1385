/*
 * Builds the shared pieces of the result popups from UiBuilder nodes and returns most of them for
 * the caller to place further or keep. Nothing is stored here, so each call makes new widgets.
 * Decorative panels refuse raycasts so that they don't take taps meant for the controls.
 */
#include "Night/Popups/ResultWidgets.h"

#include "GameTool/Content/TextData.h"
#include "GameTool/Palette.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/UiBuilder.h"

namespace Night {

namespace ui = engine::ui;
using engine::UiAnchors;

engine::UiNode ResultWidgets::Counters(engine::Transform* root) {
    auto bar = ui::Group(root, "Currency");
    // The flights land on the icons: about (125, -135) from the top-left and (-355, -135) from
    // the top-right (AddItemEffectManager's anchors). A plate's pivot is its anchor corner.
    auto counter = [&](const char* name, const char* icon, UiAnchors anchors, engine::Vector2 at, engine::Color color,
                       GameTool::TextType type) {
        auto plate = ui::Panel(bar, name, anchors, {330, 110}, "Panel").At(at);
        plate.RaycastTarget(false);
        // The coin icon's centre is 40 + 43 + 42 = 125 across and 80 + 55 = 135 down; for diamonds
        // it is -110 - 330 + 43 + 42 = -355. Moving a plate or its icon therefore moves the spot
        // where the flights should land.
        ui::Panel(plate, "Icon", UiAnchors::Left(), {84, 84}, icon).At({43, 0}).RaycastTarget(false);
        auto text = ui::Label(plate, "Value", "0", 52, color, engine::TextAnchor::MiddleLeft)
                        .Anchor(UiAnchors::Left()).Size({180, 100}).At({140, 0});
        text.Add<GameTool::TextData>()->textType = type;
    };
    counter("Coins", "Icons/Coin", UiAnchors::TopLeft(), {40, -80}, kCoin, GameTool::TextType::Coin);
    counter("Diamonds", "Icons/Diamond", UiAnchors::TopRight(), {-110, -80}, kDiamond, GameTool::TextType::Diamond);
    return bar;
}

engine::UiNode ResultWidgets::Title(engine::UiNode panel, const std::string& text, float y) {
    // y counts from the top edge, so a more negative value sets the title lower.
    return ui::Label(panel, "Title", text, 88, kGold).Anchor(UiAnchors::Top()).Size({820, 140}).At({0, y});
}

engine::UiNode ResultWidgets::Amount(engine::UiNode parent, const std::string& name, const std::string& icon,
                                     engine::Color color, engine::Vector2 at) {
    auto group = ui::Panel(parent, name, UiAnchors::Center(), {320, 110}, "").At(at);
    // The panel is there only to group and size its children, so its colour is cleared.
    group.SetColor(engine::Color::Clear()).RaycastTarget(false);
    ui::Panel(group, "Icon", UiAnchors::Left(), {90, 90}, icon).At({45, 0}).RaycastTarget(false);
    ui::Label(group, "Value", "0", 60, color, engine::TextAnchor::MiddleLeft)
        .Anchor(UiAnchors::Left()).Size({220, 100}).At({210, 0});
    return group;
}

void ResultWidgets::AdMark(engine::UiNode button, float x) {
    auto plate = ui::Panel(button, "AdMark", UiAnchors::Left(), {96, 64}, "RoundedRect", GameTool::Palette::Outline)
                     .At({x, 0});
    // Lets a tap on the plate reach the button beneath it.
    plate.RaycastTarget(false);
    ui::Label(plate, "AdText", "AD", 36, kGold);
}

engine::UiNode ResultWidgets::Blocker(engine::UiNode panel, const std::string& name) {
    // Over the whole screen, not only the panel: the panel's parent is the popup's root.
    auto blocker = ui::Blocker(panel.GetGameObject()->GetTransform()->Parent(), name);
    // Starts hidden, or it would swallow the popup's taps before an ad is asked for;
    // RewardBehindBlocker switches it on.
    blocker.Active(false);
    return blocker;
}

}  // namespace Night

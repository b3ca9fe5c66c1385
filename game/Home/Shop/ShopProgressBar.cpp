/*
 * Builds a two-layer bar with a text over it, then shows or hides it as a whole. Build stores the
 * handles that UpdateProgress and Shown work on; before it has run, updates do nothing and Shown
 * is false.
 */
#include "Home/Shop/ShopProgressBar.h"

#include "GameTool/Palette.h"
#include "Home/Shop/ShopRules.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void ShopProgressBar::Build(engine::UiNode parent, float width, engine::Vector2 at) {
    namespace ui = engine::ui;
    using engine::Color;
    using engine::UiAnchors;
    auto bar = ui::Group(parent, "Progress").Anchor(UiAnchors::Center()).Size({width, 90}).At(at);
    ui::Panel(bar, "Back", UiAnchors::Center(), {width, 70}, "RoundedRect", Palette::Night).RaycastTarget(false);
    // 16 units narrower and lower than the back (54 against 70), so a rim of 8 units stays visible
    // all round.
    auto fill = ui::Panel(bar, "Fill", UiAnchors::Center(), {width - 16, 54}, "RoundedRect", Palette::Green);
    fill.RaycastTarget(false);
    progressValueFillImage = fill.Get<engine::Image>();
    // Filled from the left edge: 2 of 5 ads gives a fill amount of 0.4.
    progressValueFillImage->SetType(engine::Image::Type::Filled);
    progressValueFillImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    progressValueFillImage->SetFillOrigin(engine::Image::Left);
    progressText = ui::Label(bar, "Text", "0/0", 44).Get<engine::Text>();
    progressObject = bar.Handle();
}

void ShopProgressBar::UpdateProgress(bool active, float currentValue, float maxValue) {
    if (progressObject != nullptr) progressObject->SetActive(active);
    // A hidden bar keeps its old text and fill; the next active call overwrites both.
    if (!active) return;
    if (progressText != nullptr) progressText->SetText(ShopRules::ProgressText(currentValue, maxValue));
    if (progressValueFillImage != nullptr) progressValueFillImage->SetFillAmount(ShopRules::ProgressFill(currentValue, maxValue));
}

bool ShopProgressBar::Shown() const { return progressObject != nullptr && progressObject->ActiveSelf(); }

}  // namespace GameTool

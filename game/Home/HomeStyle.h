#pragma once
#include <string>

#include "GameTool/Palette.h"
#include "engine/ui/UiNode.h"

namespace GameTool {

// The look the home screens share: their colours from the palette and the label helpers.
class HomeStyle {
public:
    static constexpr engine::Color Gold() { return Palette::Gold; }
    static constexpr engine::Color Body() { return Palette::Body; }
    static constexpr engine::Color Coin() { return Palette::Coin; }
    static constexpr engine::Color Diamond() { return Palette::Diamond; }
    // Dark text on the yellow and green buttons.
    static constexpr engine::Color Ink() { return Palette::ButtonInk; }

    // The label set in the bold face.
    static engine::UiNode Bold(engine::UiNode label);
    // A popup's gold title in a box of that width along the top of `content`.
    static engine::UiNode Title(engine::UiNode content, const std::string& text, int fontSize, float width, float y);
};

}  // namespace GameTool

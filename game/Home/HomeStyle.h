#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/UiNode.h"

namespace GameTool {

// The look the home screens share: the palette and the label helpers.
class HomeStyle {
public:
    static constexpr engine::Color Gold() { return engine::Color::FromBytes(0xF6, 0xC4, 0x45); }
    static constexpr engine::Color Body() { return engine::Color::FromBytes(0xE6, 0xE9, 0xF2); }
    static constexpr engine::Color Coin() { return engine::Color::FromBytes(0xFF, 0xC8, 0x3D); }
    static constexpr engine::Color Diamond() { return engine::Color::FromBytes(0x4F, 0xD1, 0xF0); }
    // Dark text on the yellow and green buttons.
    static constexpr engine::Color Ink() { return engine::Color::FromBytes(0x3A, 0x24, 0x08); }

    // The label set in the bold face.
    static engine::UiNode Bold(engine::UiNode label);
    // A popup's gold title in a box of that width along the top of `content`.
    static engine::UiNode Title(engine::UiNode content, const std::string& text, int fontSize, float width, float y);
};

}  // namespace GameTool

#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/ui/UiNode.h"

namespace Night {

// The look the night's result popups share, in canvas units of the 1080 x 1920 reference.
class ResultWidgets {
public:
    static constexpr engine::Color kGold{246 / 255.f, 196 / 255.f, 69 / 255.f, 1};
    static constexpr engine::Color kCoin{1, 200 / 255.f, 61 / 255.f, 1};
    static constexpr engine::Color kDiamond{79 / 255.f, 209 / 255.f, 240 / 255.f, 1};
    static constexpr engine::Color kBody{207 / 255.f, 232 / 255.f, 245 / 255.f, 1};

    // The coin and diamond counters over the popup, where the reward flights land.
    static engine::UiNode Counters(engine::Transform* root);
    // The popup's title across the top of its panel.
    static engine::UiNode Title(engine::UiNode panel, const std::string& text, float y = -100);
    // A currency icon with its amount label to the right ("Value").
    static engine::UiNode Amount(engine::UiNode parent, const std::string& name, const std::string& icon,
                                 engine::Color color, engine::Vector2 at);
    // The small "AD" plate of a rewarded-ad button, at its left end.
    static void AdMark(engine::UiNode button, float x = 30);
    // A full-screen click blocker over the popup (hidden).
    static engine::UiNode Blocker(engine::UiNode panel, const std::string& name = "BlockClickObj");
};

}  // namespace Night

/*
 * Small builders that give home screen labels one look: Title makes a fixed-height box, puts a
 * gold label in it and passes that through Bold.
 */
#include "Home/HomeStyle.h"

#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

engine::UiNode HomeStyle::Bold(engine::UiNode label) {
    // A node without a Text comes back unchanged.
    if (auto text = label.Get<engine::Text>()) text->SetFontStyle(engine::FontStyle::Bold);
    return label;
}

engine::UiNode HomeStyle::Title(engine::UiNode content, const std::string& text, int fontSize, float width, float y) {
    auto box = engine::ui::Group(content, "TitleBox").Anchor(engine::UiAnchors::Top()).Size({width, 130}).At({0, y});
    return Bold(engine::ui::Label(box, "Title", text, fontSize, Gold()));
}

}  // namespace GameTool

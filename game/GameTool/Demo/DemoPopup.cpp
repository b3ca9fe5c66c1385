/*
 * Supplies a popup's template name, title, text and OK button, while BasePopup provides the
 * template registration and the closing that the button calls.
 */
#include "GameTool/Demo/DemoPopup.h"

#include "GameTool/Palette.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void DemoPopup::RegisterTemplate() { BasePopup::RegisterTemplate<DemoPopup>("Screens/DemoPopup"); }

void DemoPopup::BuildContent(engine::UiNode content) {
    using namespace engine;
    ui::Label(content, "Title", "Demo popup", 80, Palette::Gold)
        .Anchor(UiAnchors::Top())
        .Size({600, 140})
        .At({0, -130});
    ui::Label(content, "Body", "Press OK or the back key", 44, Color::White())
        .Anchor(UiAnchors::Center())
        .Size({760, 140});
    // The button's handler holds a Ref rather than the raw this, so a press after the popup is
    // destroyed does nothing.
    Ref<DemoPopup> self(this);
    ui::MakeButton(content, "Ok", "OK", "ButtonGreen", [self] {
        if (self != nullptr) self->Close();
    }, Ref<Object>(self)).Anchor(UiAnchors::Bottom()).Size({420, 140}).At({0, 110});
}

}  // namespace GameTool

/*
 * Builds a popup and ties its opening and closing to an animator controller. The template wires
 * the controller into the popup; Init then starts the open animation, and Close starts the close
 * animation and leaves the pop to its end callback.
 */
#include "GameTool/DemoPopup.h"

#include "GameTool/AndroidBackButton.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void DemoPopup::Init(const Args& args) {
    BaseUI::Init(args);
    if (popupAnimator != nullptr) popupAnimator->OpenAnimator();
}

void DemoPopup::Close() {
    // With no controller there is no animation end to wait for, so the screen is popped at once.
    if (popupAnimator == nullptr) {
        Pop();
        return;
    }
    engine::Ref<DemoPopup> self(this);
    // Set before the animation starts, so that its end finds the callback. The Ref covers a popup
    // destroyed while still animating.
    popupAnimator->SetEventEndAnimClosePopup([self] {
        if (self != nullptr) self->Pop();
    });
    popupAnimator->CloseAnimator();
}

void DemoPopup::RegisterTemplate() {
    engine::Templates::Register("Screens/DemoPopup", [](engine::Transform* parent) {
        using namespace engine;
        auto root = ui::Group(parent, "DemoPopup");
        auto popup = root.Add<DemoPopup>();
        root.Add<CanvasGroup>();
        ui::Blocker(root, "Dim", Color(0, 0, 0, 0.55f));
        auto content = ui::Panel(root, "Content", UiAnchors::Center(), {860, 700}, "Panel");
        ui::Label(content, "Title", "Demo popup", 80, Color::FromBytes(246, 196, 69)).Anchor(UiAnchors::Top()).Size({800, 160}).At({0, -110});
        ui::Label(content, "Body", "Press Close or the back key", 44, Color::White()).Anchor(UiAnchors::Center()).Size({780, 120});
        auto close = ui::MakeButton(content, "Close", "Close", "ButtonRed", [popup] {
            if (popup != nullptr) popup->Close();
        }, Ref<Object>(popup)).Anchor(UiAnchors::Bottom()).Size({420, 140}).At({0, 120});
        close.Add<AndroidBackButton>();
        auto blocker = ui::Blocker(root, "BlockClick");
        // Starts inactive so that it does not block the popup's own button; the controller
        // receives it as blockClickObj.
        blocker.Active(false);
        auto anim = root.Add<PopupAnimatorController>();
        anim->animator = root.Add<Animator>("Popup");
        anim->blockClickObj = blocker.Handle();
        anim->mainContentRect = Ref<RectTransform>(content.GetRectTransform());
        // Without this link Init skips the open animation and Close pops immediately.
        popup->popupAnimator = anim;
        return root.Handle();
    });
}

}  // namespace GameTool

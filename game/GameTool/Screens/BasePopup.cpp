/*
 * Builds a popup's frame and runs its opening and closing. A registered template makes the root,
 * adds the popup component and calls Build; each showing then goes through Init, and Close defers
 * the pop and the follow-up to the end of the animation. The closing_ flag ties these together: it
 * blocks repeated closes and decides whether the follow-up still applies.
 */
#include "GameTool/Screens/BasePopup.h"

#include "GameTool/Screens/AndroidBackButton.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

engine::UiNode BasePopup::MakeRoot(engine::Transform* parent, const std::string& name) {
    // "Screens/MyPopup" gives "MyPopup"; without a slash npos + 1 wraps to 0 and the whole name
    // stays.
    auto root = engine::ui::Group(parent, name.substr(name.find_last_of('/') + 1));
    root.Add<engine::CanvasGroup>();  // the animations fade the whole popup
    return root;
}

void BasePopup::Build(engine::UiNode root, const PopupDef& def) {
    using namespace engine;
    ui::Blocker(root, "Dim", def.dimColor);
    auto panel = ui::Panel(root, "Content", UiAnchors::Center(), def.contentSize, def.panelSprite);
    content = Ref<RectTransform>(panel.GetRectTransform());
    // At this point content is set, but closeButton and popupAnimator are still null, so an
    // override can't use them yet.
    BuildContent(panel);
    if (def.closeButton) AddCloseButton(panel, def);
    auto blocker = ui::Blocker(root, "BlockClick");
    blocker.Active(false);
    popupAnimator = root.Add<PopupAnimatorController>();
    popupAnimator->animator = root.Add<Animator>(def.animator);
    popupAnimator->blockClickObj = blocker.Handle();
    popupAnimator->mainContentRect = content;
}

void BasePopup::AddCloseButton(engine::UiNode panel, const PopupDef& def) {
    using namespace engine;
    constexpr float kInset = 20;  // from the panel's edges, clear of its rounded corner
    Ref<BasePopup> self(this);
    auto button = ui::MakeButton(panel, "Close", "", def.closeButtonSprite, [self] {
        if (self != nullptr) self->Close();
    }, Ref<Object>(self));
    button.Anchor(UiAnchors::TopRight()).Size({def.closeButtonSize, def.closeButtonSize}).At({-kInset, -kInset});
    // A white cross of two bars.
    for (float angle : {45.f, -45.f})
        ui::Panel(button, angle > 0 ? "Bar1" : "Bar2", UiAnchors::Center(),
                  {def.closeButtonSize * 0.6f, def.closeButtonSize * 0.14f}, "")
            .Rotation(angle)
            .RaycastTarget(false);
    closeButton = button.Get<Button>();
    // Goes on the same object as the Button, since AndroidBackButton looks for it there when it
    // wakes.
    if (def.closeOnBackKey) button.Add<AndroidBackButton>();
}

void BasePopup::Init(const Args& args) {
    BaseUI::Init(args);
    // A reused popup starts afresh; this also disowns a close still running from before.
    closing_ = false;
    if (popupAnimator != nullptr) popupAnimator->OpenAnimator();
}

void BasePopup::Close(std::function<void()> then) {
    if (closing_) return;  // a second tap while it closes
    closing_ = true;
    engine::Ref<BasePopup> self(this);
    // The hook stays on the animator: a later close animation started by other code only pops,
    // it never repeats this follow-up.
    auto finish = [self, then = std::move(then)] {
        if (self == nullptr) return;
        // False if Init ran again since the Close, or if this hook has already fired; the popup is
        // then popped without the follow-up.
        bool mine = self->closing_;
        self->closing_ = false;
        // Popping first puts the popup on the hidden stack, so a follow-up that pushes the same
        // name can reuse it.
        self->Pop();
        if (mine && then) then();
    };
    if (popupAnimator == nullptr || popupAnimator->animator == nullptr) {
        finish();
        return;
    }
    popupAnimator->SetEventEndAnimClosePopup(std::move(finish));
    popupAnimator->CloseAnimator();
}

}  // namespace GameTool

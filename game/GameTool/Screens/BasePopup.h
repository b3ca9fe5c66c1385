#pragma once
#include <functional>
#include <string>

#include "GameTool/Screens/BaseUI.h"
#include "GameTool/Screens/PopupAnimatorController.h"
#include "engine/core/Color.h"
#include "engine/core/Templates.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiNode.h"

namespace GameTool {

// How a popup's frame looks and behaves. Every field has the game's default, so a popup names
// only what it changes:
//
//   PopupDef def;
//   def.contentSize = {900, 1100};
struct PopupDef {
    // The panel's size in canvas units, centred on the screen.
    engine::Vector2 contentSize{860, 700};
    // The panel: opaque #1E2438 with a 4 px #5A6690 outline, drawn sliced.
    std::string panelSprite = "Panel";
    // Black at 55 % over everything behind the popup; it also swallows the touches meant for it.
    engine::Color dimColor{0, 0, 0, 0.55f};
    // A 96 px close button inside the panel's top-right corner; it closes the popup.
    bool closeButton = true;
    float closeButtonSize = 96;
    std::string closeButtonSprite = "ButtonRed";
    // The back key presses the close button (it needs one).
    bool closeOnBackKey = true;
    // The open and close animations (content/animators/<name>.json; they animate "Content").
    std::string animator = "Popup";
};

// Base of every popup. Its template builds, under the popup's root, in drawing order:
//   "Dim"        the dim layer, full screen;
//   "Content"    the panel, the area a derived popup fills (the target of the open and close
//                animations and of Shake);
//   "Content/Close" the close button, over whatever the popup put in the panel;
//   "BlockClick" the click blocker, shown while the popup animates.
// Init plays the open animation; Close plays the close animation and, after it, pops the popup
// and runs the follow-up given to Close.
//
// A derived popup overrides BuildContent and registers its template with
// BasePopup::RegisterTemplate<MyPopup>("Screens/MyPopup", def). A derived Init calls
// BasePopup::Init first.
class BasePopup : public BaseUI {
public:
    engine::Ref<PopupAnimatorController> popupAnimator;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Button> closeButton;

    void Init(const Args& args) override;
    // Closes with the animation; `then` runs after the popup has been popped (push the next
    // popup, load a scene, grant a reward). Without an animator it pops at once.
    void Close(std::function<void()> then = nullptr);
    bool IsClosing() const { return closing_; }

    // Registers a template that builds a popup of type T (a BasePopup) with that frame.
    template <class T>
    static void RegisterTemplate(const std::string& name, const PopupDef& def = {}) {
        engine::Templates::Register(name, [name, def](engine::Transform* parent) {
            engine::UiNode root = MakeRoot(parent, name);
            auto popup = root.Add<T>();
            popup->Build(root, def);
            return root.Handle();
        });
    }

protected:
    // Fills the panel (canvas units, its size is def.contentSize). The close button and the
    // blocker are added after, over it.
    virtual void BuildContent(engine::UiNode content) {}

private:
    static engine::UiNode MakeRoot(engine::Transform* parent, const std::string& name);
    void Build(engine::UiNode root, const PopupDef& def);
    void AddCloseButton(engine::UiNode panel, const PopupDef& def);

    bool closing_ = false;
};

}  // namespace GameTool

#include "GameTool/Screens/ToastMgr.h"

#include "engine/core/Log.h"

#include "engine/core/Templates.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {
namespace {
constexpr float kPanelWidth = 900, kPanelHeight = 150;
constexpr float kBottomGap = 190;  // from the bottom of the screen to the band's bottom edge, above the banner
}  // namespace

ToastMgr::ToastMgr() { RegisterMethod("EndShow", [this] { EndShow(); }); }

void ToastMgr::Show(const std::string& mess, std::function<void()>) {
    engine::Ref<ToastMgr> self(this);
    engine::MainThreadDispatcher::Enqueue(engine::Ref<engine::Object>(self), [self, mess] {
        // The shown text goes to the log too, so automation can tell what a player read.
        engine::Log::Info("Toast: " + mess);
        if (self->animator != nullptr) self->animator->Play(self->toastPlayNameAnim);
        if (self->toastText != nullptr) self->toastText->SetText(mess);
        if (self->toastTextmesh != nullptr) self->toastTextmesh->SetText(mess);
    });
}

void ToastMgr::ShowOnce(const std::string& topic, const std::string& mess) {
    {
        std::lock_guard lock(onceMutex_);
        if (!shownTopics_.insert(topic).second) return;
    }
    Show(mess);
}

void ToastMgr::EndShow() {
    if (animator != nullptr) animator->Play(toastPlayIdle);
}

void ToastMgr::RegisterTemplate() {
    engine::Templates::Register("Toast", [](engine::Transform* parent) {
        auto canvas = engine::ui::MakeCanvas("ToastCanvas", 100, parent);
        // A band low on the screen, just above the banner: the titles and close buttons of every
        // screen sit in the top third, where a toast would hide what a player reads or taps
        // first. The show animation slides the panel within the band.
        auto root = engine::ui::Group(canvas, "Toast")
                        .Anchor(engine::UiAnchors::StretchBottom())
                        .Size({0, kPanelHeight})
                        .At({0, kBottomGap});
        root.Add<engine::CanvasGroup>()->SetBlocksRaycasts(false);  // the toast never takes touches
        auto panel = engine::ui::Panel(root, "Panel", engine::UiAnchors::Center(), {kPanelWidth, kPanelHeight}, "Panel")
                         .RaycastTarget(false);
        auto label = engine::ui::Label(panel, "Text", "", 52, engine::Color::White()).Stretch(24);
        auto toast = root.Add<ToastMgr>();
        toast->toastTextmesh = label.Get<engine::Text>();
        toast->animator = root.Add<engine::Animator>("Toast");
        return canvas.Handle();
    });
}

}  // namespace GameTool

/*
 * Builds the menu screen in code and registers it as a template. Its buttons hold no references to
 * other systems: each looks up the screen manager, the toast manager or the services facade when
 * pressed, and does nothing if that is absent.
 */
#include "GameTool/Demo/DemoMenu.h"

#include "GameTool/Palette.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Services/Api/API.h"
#include "engine/core/Templates.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

void DemoMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/DemoMenu", [](engine::Transform* parent) {
        using namespace engine;
        auto root = ui::Group(parent, "DemoMenu");
        // Added before the buttons because each of them is given the menu as an argument.
        auto menu = root.Add<DemoMenu>();
        ui::Panel(root, "Background", UiAnchors::Stretch(), {}, "", Color::FromBytes(24, 28, 44)).Stretch();
        ui::Label(root, "Title", "Demo menu", 96, Palette::Gold)
            .Anchor(UiAnchors::Top())
            .Size({1000, 200})
            .At({0, -320});
        // The buttons sit at y 100, -120 and -340: steps of 220 with a height of 160 leave gaps of
        // 60.
        ui::MakeButton(root, "OpenPopup", "Open popup", "Button", [] {
            if (auto canvas = CanvasManager::Instance()) canvas->Push(eUIName::DemoPopup);
        }, Ref<Object>(menu)).Size({600, 160}).At({0, 100});
        ui::MakeButton(root, "ShowToast", "Show toast", "ButtonGreen", [] {
            if (auto toast = ToastMgr::Instance()) toast->Show("Hello from the demo menu");
        }, Ref<Object>(menu)).Size({600, 160}).At({0, -120});
        // A rewarded ad through the services facade; "Success Reward" follows an earned one.
        ui::MakeButton(root, "WatchAd", "Watch an ad", "Button", [] {
            if (!Tollvar::API::IsInstanceValid()) return;
            // The result comes through a callback, so the toast manager is checked there, at the
            // moment of use.
            Tollvar::API::Instance()->ShowReward([](bool earned) {
                if (!earned && ToastMgr::IsInstanceValid()) ToastMgr::Instance()->Show("No reward this time");
            }, Tollvar::LocationTracking::main_menu);
        }, Ref<Object>(menu)).Size({600, 160}).At({0, -340});
        return root.Handle();
    });
}

}  // namespace GameTool

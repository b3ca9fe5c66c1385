/*
 * Registers a scene whose builder creates the camera, canvas, wheel and buttons in code, then
 * fills the wheel when the component starts. The builder stores the built wheel in the component,
 * and Start gives it eight reward rows. The Spin button works on that same wheel through its own
 * reference, while the two other buttons push popups through the CanvasManager.
 */
#include "Home/Wheel/WheelDemoScene.h"

#include "GameTool/Palette.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Screens/CanvasManager.h"
#include "GameTool/Screens/CanvasPrefManager.h"
#include "GameTool/Screens/ToastMgr.h"
#include "Home/Wheel/PickerWheel.h"
#include "Data/Profile/DemoPurse.h"
#include "Presentation/Effects/AddItemEffectManager.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/Templates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

namespace {
// Wraps the single value in a one-element list, because a reward row holds a list of values.
RewardConfig Row(RewardType type, ItemResourceType item, int value, float rate) {
    RewardConfig row;
    row.rewardType = type;
    row.itemResourceType = item;
    row.listRewardValue = {value};
    row.rate = rate;
    return row;
}
}  // namespace

// The rows go in once the profile is up (the icons and the saved angle come from it).
void WheelDemoScene::Start() {
    // Covers a component that was added without the builder, which is what sets this field.
    if (wheel == nullptr) return;
    // The rates add up to 100 (20+15+15+10+15+10+10+5), so each one reads as a percentage: coins
    // take 60 and diamonds 40. Raise one and another has to drop to keep that reading.
    wheel->SetData({Row(RewardType::Item, ItemResourceType::Coin, 100, 20),
                   Row(RewardType::Item, ItemResourceType::Diamond, 5, 15),
                   Row(RewardType::Item, ItemResourceType::Coin, 200, 15),
                   Row(RewardType::Item, ItemResourceType::Diamond, 3, 10),
                   Row(RewardType::Item, ItemResourceType::Coin, 300, 15),
                   Row(RewardType::Item, ItemResourceType::Diamond, 10, 10),
                   Row(RewardType::Item, ItemResourceType::Coin, 500, 10),
                   Row(RewardType::Item, ItemResourceType::Diamond, 7, 5)});
    wheel->StartFX();
}

void WheelDemoScene::RegisterScene() {
    engine::SceneManager::RegisterScene("WheelDemoScene", [](engine::Scene&) {
        GameTool::PersistentRoot::Ensure();
        auto camera = engine::GameObject::Create("Main Camera");
        camera->SetTag(engine::Camera::kMainCameraTag);
        camera->AddComponent<engine::Camera>()->SetBackgroundColor(Palette::Night);
        namespace ui = engine::ui;
        auto canvas = ui::MakeCanvas("Canvas");
        canvas.Add<CanvasPrefManager>();
        canvas.Add<CanvasManager>();
        // Both managers are created only when no instance is valid yet, so entering the scene
        // again does not add a second one.
        if (!MixSkinManager::IsInstanceValid()) engine::GameObject::Create("MixSkinManager")->AddComponent<MixSkinManager>();
        if (!AddItemEffectManager::IsInstanceValid())
            engine::GameObject::Create("AddItemEffectManager")->AddComponent<AddItemEffectManager>();
        ui::Label(canvas, "Title", "Lucky wheel", 84, Palette::Gold)
            .Anchor(engine::UiAnchors::Top()).Size({1000, 160}).At({0, -200});
        auto wheel = PickerWheel::Build(canvas);
        auto demo = engine::GameObject::Create("WheelDemo")->AddComponent<WheelDemoScene>();
        demo->GetGameObject()->AddComponent<DemoPurse>();  // the popups opened here pay on screen only
        // Set after AddComponent has returned, so Start has to run later than this line for the
        // rows to go in.
        demo->wheel = wheel;
        // The button handlers outlive this builder, so they capture a copy of the reference and
        // test it for null on use.
        engine::Ref<PickerWheel> ref = wheel;
        ui::MakeButton(canvas, "Spin", "Spin", "ButtonGreen", [ref] {
            // A press during a spin is dropped, so neither the text nor the end handler changes
            // under a running spin.
            if (ref == nullptr || ref->IsSpinning()) return;
            ref->SetNotifText("Good luck!");
            // Registered before Spin so the handler is in place when the wheel stops. Index is
            // 0-based, so index 0 shows "Piece 1" and index 7 "Piece 8".
            ref->OnSpinEnd([ref](const WheelPiece& piece) {
                if (ref != nullptr) ref->SetNotifText("Piece " + std::to_string(piece.Index + 1));
            });
            ref->Spin();
        }).Anchor(engine::UiAnchors::Bottom()).Size({600, 160}).At({0, 260});
        ui::MakeButton(canvas, "OpenSpinPopup", "Lucky wheel popup", "Button", [] {
            if (auto screens = CanvasManager::Instance()) screens->Push(eUIName::SpinPopup);
        }).Anchor(engine::UiAnchors::Bottom()).Size({460, 140}).At({-250, 90});
        ui::MakeButton(canvas, "OpenDailyReward", "Daily reward", "Button", [] {
            if (auto screens = CanvasManager::Instance()) screens->Push(eUIName::DailyRewardPopup);
        }).Anchor(engine::UiAnchors::Bottom()).Size({460, 140}).At({250, 90});
    });
}

}  // namespace GameTool

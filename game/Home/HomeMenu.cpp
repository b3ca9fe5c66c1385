#include "Home/HomeMenu.h"

#include "Data/GameData.h"
#include "GameTool/CanvasManager.h"
#include "GameTool/Scenes/SceneLoadManager.h"
#include "GameTool/TextData.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace GameTool {

namespace {
constexpr int kPlayableNights = 4;  // keys, tasks, blood, race
}

void HomeMenu::RegisterTemplate() {
    engine::Templates::Register("Screens/HomeMenu", [](engine::Transform* parent) {
        namespace ui = engine::ui;
        using engine::Color;
        using engine::UiAnchors;
        auto root = ui::Group(parent, "HomeMenu");
        auto menu = root.Add<HomeMenu>();
        engine::Ref<engine::Object> owner(menu);
        auto bar = ui::Panel(root, "CurrencyBar", UiAnchors::Top(), {1000, 130}, "Panel").At({0, -120});
        ui::Panel(bar, "CoinIcon", UiAnchors::Left(), {80, 80}, "Icons/Coin").At({90, 0});
        auto coins = ui::Label(bar, "Coins", "0", 56, Color::FromBytes(255, 200, 61), engine::TextAnchor::MiddleLeft)
                         .Anchor(UiAnchors::Left()).Size({320, 110}).At({310, 0});
        coins.Add<TextData>()->textType = TextType::Coin;
        ui::Panel(bar, "DiamondIcon", UiAnchors::Center(), {80, 80}, "Icons/Diamond").At({90, 0});
        auto diamonds = ui::Label(bar, "Diamonds", "0", 56, Color::FromBytes(79, 209, 240), engine::TextAnchor::MiddleLeft)
                            .Anchor(UiAnchors::Center()).Size({320, 110}).At({300, 0});
        diamonds.Add<TextData>()->textType = TextType::Diamond;
        ui::MakeButton(root, "Play", "PLAY", "ButtonGreen", [] {
            if (HomeMenu::IsInstanceValid()) HomeMenu::Instance()->PlayNight();
        }, owner).Size({640, 200}).At({0, 80});
        ui::MakeButton(root, "LuckyWheel", "LUCKY WHEEL", "Button", [] {
            if (auto screens = CanvasManager::Instance()) screens->Push(eUIName::SpinPopup);
        }, owner).Size({640, 150}).At({0, -180});
        ui::MakeButton(root, "MiniTasks", "MINI-TASKS", "ButtonGrey", [] {
            if (SceneLoadManager::IsInstanceValid()) SceneLoadManager::Instance()->LoadSceneWithName("TaskDemoScene");
        }, owner).Size({640, 150}).At({0, -380});
        return root.Handle();
    });
}

void HomeMenu::Init(const Args& args) { SingletonUI::Init(args); }

void HomeMenu::PlayNight() {
    if (!GameData::IsInstanceValid() || !SceneLoadManager::IsInstanceValid()) return;
    auto data = GameData::Instance();
    int night = data->CurrentNight();
    if (night < 0 || night >= kPlayableNights) {
        engine::Log::Warning("HomeMenu: night " + std::to_string(night) + " is not playable yet; night 1 starts");
        data->SetCurrentNight(0);
    }
    SceneLoadManager::Instance()->LoadSceneGamePlay();
}

}  // namespace GameTool

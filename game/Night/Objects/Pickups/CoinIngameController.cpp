/*
 * Makes the night's coins, either placed directly at a position or through a pool template. Both
 * ways go through Create, and collecting one adds its value to the night's coin total.
 */
#include "Night/Objects/Pickups/CoinIngameController.h"

#include "GameTool/Pooling/BasePooling.h"
#include "Night/GameController.h"
#include "Night/Objects/ObjectLook.h"
#include "engine/core/Templates.h"

namespace Night {

engine::Ref<CoinIngameController> CoinIngameController::Create(engine::Transform* parent, engine::Vector2 at) {
    auto go = engine::GameObject::Create("CoinItemIngame", parent);
    go->SetTag("Coin");  // what a magnet pulls
    go->GetTransform()->SetPosition({at.x, at.y, 0});
    auto coin = go->AddComponent<CoinIngameController>();
    BuildLook(*go, *coin, ObjectLook::Coin(), false);
    coin->SetupStart();
    return coin;
}

void CoinIngameController::RegisterTemplate() {
    // Repeated calls are harmless: the first registration stays.
    if (engine::Templates::Has("Pool/CoinItemIngame")) return;
    engine::Templates::Register("Pool/CoinItemIngame", [](engine::Transform* parent) {
        auto coin = Create(parent, {0, 0});
        // Only coins from the template get the pooling component. They start at the origin, so the
        // code that spawns them has to place them.
        coin->GetGameObject()->AddComponent<GameTool::BasePooling>();
        return engine::Ref<engine::GameObject>(coin->GetGameObject());
    });
}

void CoinIngameController::CollectPrivate() {
    if (GameController::IsInstanceValid()) GameController::Instance()->coinValue += ItemValue;
}

}  // namespace Night

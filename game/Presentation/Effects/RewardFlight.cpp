/*
 * Hands a currency change to the effect manager, or applies it to the shown counter directly when
 * there is no manager; `done` is passed on in the first case and run here in the second.
 */
#include "Presentation/Effects/RewardFlight.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Presentation/Effects/AddItemEffectManager.h"

namespace GameTool {

void RewardFlight::Gain(ItemResourceType type, int amount, Done done, const engine::Ref<engine::Object>& owner) {
    if (amount > 0 && AddItemEffectManager::IsInstanceValid()) {
        AddItemEffectManager::Instance()->ShowItemsUI(type, amount, {}, nullptr, std::move(done), owner);
        return;
    }
    if (amount > 0) ShowAtOnce(type, amount);
    Finish(done, owner);
}

void RewardFlight::Spend(ItemResourceType type, int amount, const engine::Ref<engine::Transform>& target, Done done,
                         const engine::Ref<engine::Object>& owner) {
    if (amount > 0 && AddItemEffectManager::IsInstanceValid()) {
        // The sign flips here: paying 30 asks for up to 30 icons and passes -30 as the value.
        AddItemEffectManager::Instance()->ShowItemFromDefaultUIToEndUI(type, target, -amount, ItemEffectDef::Spend(amount),
                                                                       nullptr, nullptr, std::move(done), owner);
        return;
    }
    if (amount > 0) ShowAtOnce(type, -amount);
    Finish(done, owner);
}

void RewardFlight::ShowAtOnce(ItemResourceType type, int change) {
    if (!GameData::IsInstanceValid()) return;
    auto data = GameData::Instance();
    if (type == ItemResourceType::Coin) data->CoinFake += change;
    if (type == ItemResourceType::Diamond) data->DiamondFake += change;
    // Posted after the change so that listeners read the new amounts; other item kinds alter
    // neither counter but still post.
    PostEvent(data.Get(), EventID::UpdateData);
}

void RewardFlight::Finish(const Done& done, const engine::Ref<engine::Object>& owner) {
    // A null token means no owner was given, which counts as alive; a token with a null Ref means
    // the owner is gone.
    bool alive = owner.TokenPtr() == nullptr || owner != nullptr;
    if (done && alive) done();
}

}  // namespace GameTool

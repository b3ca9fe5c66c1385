#pragma once
#include "Night/Objects/Pickups/ItemIngameCollectBase.h"

namespace Night {

// A coin of the night (value 5): the player's pickups add to the night's coins.
class CoinIngameController : public ItemIngameCollectBase {
public:
    const char* Kind() const override { return "coin"; }
    // Registers "Pool/CoinItemIngame".
    static void RegisterTemplate();
    static engine::Ref<CoinIngameController> Create(engine::Transform* parent, engine::Vector2 at);

protected:
    void CollectPrivate() override;
};

}  // namespace Night

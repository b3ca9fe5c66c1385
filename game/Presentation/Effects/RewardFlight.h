#pragma once
#include <functional>

#include "Data/Types/ItemResourceType.h"
#include "Presentation/Effects/ItemEffectDef.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace GameTool {

// Shows a currency change the ledger has already made (Wallet::Make with Shown::ByFlight): the
// icons fly to (or, for a spend, leave) the counter and the shown counter follows them. Without
// the effect manager the shown counter moves at once and `done` runs at once. `done` runs only
// while `owner` (when given) lives; an amount of 0 or less flies nothing and runs `done` at once,
// so no screen waits behind its blocker for a flight that never ends.
class RewardFlight {
public:
    using Done = std::function<void()>;

    static void Gain(ItemResourceType type, int amount, Done done = nullptr, const engine::Ref<engine::Object>& owner = {});
    // `amount` is what was paid (positive); the icons leave the counter for `target`.
    static void Spend(ItemResourceType type, int amount, const engine::Ref<engine::Transform>& target, Done done = nullptr,
                      const engine::Ref<engine::Object>& owner = {});

private:
    static void ShowAtOnce(ItemResourceType type, int change);
    static void Finish(const Done& done, const engine::Ref<engine::Object>& owner);
};

}  // namespace GameTool

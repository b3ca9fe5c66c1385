/*
 * Keeps a preview figure moving by chaining two looping animations through their completion
 * callbacks. RandomDanceAnim starts the idle loops, their callback counts down and starts a dance,
 * and the dance's callback counts timeanim down until CheckAnim goes back to idle. Each callback
 * first checks that the owning screen still exists.
 */
#include "Home/Shop/ShopFigure.h"

#include <memory>

#include "Presentation/Rig/CharacterAnimState.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/rig/SkeletonGraphic.h"

namespace GameTool {

void ShopFigure::SetAnimation(const std::string& name, bool loop, float timeScale, Callback callback) {
    // A repeated request also drops its callback, so the callback and loop count of the running
    // animation stay in force.
    if (name == currentAnimationState) return;
    if (skeleton == nullptr || !MixSkinManager::IsInstanceValid()) return;
    MixSkinManager::Instance()->SetAnimation(skeleton, name, loop, timeScale, std::move(callback));
    currentAnimationState = name;
}

void ShopFigure::RandomDanceAnim() {
    // The count lives on the heap because the callback is a copyable std::function: its copies
    // must count down the same number.
    auto idleLeft = std::make_shared<int>(engine::Random::Range(5, 11));
    if (onIdleStart) onIdleStart();
    engine::Ref<engine::Object> alive = owner;
    SetAnimation(CharacterAnimState::Idle, true, 1, [this, alive, idleLeft] {
        if (alive == nullptr || --*idleLeft > 0) return;
        timeanim = engine::Random::Range(3, 6);
        SetAnimation(Dances[size_t(engine::Random::Range(0, int(Dances.size())))], true, 1, [this, alive] {
            if (alive == nullptr) return;
            --timeanim;
            CheckAnim();
        });
        if (onDanceStart) onDanceStart();
    });
}

void ShopFigure::CheckAnim() {
    if (timeanim <= 0) RandomDanceAnim();
}

void ShopFigure::Wear(int skinId) const {
    if (skeleton == nullptr || !MixSkinManager::IsInstanceValid()) return;
    MixSkinManager::Instance()->SetSkinSkeleton(skeleton, {"Char/B" + std::to_string(skinId)});
}

}  // namespace GameTool

#pragma once
#include "Monsters/Hunters/BossKiller.h"

namespace Monsters {

// The kill-in-place monster that leaps next to its victim, freezes it and punches
// (pool key "BossKrondoBrontAI"). Its strike runs leap (JUMP), punch (ATTACKEXACTLY), walk.
class BossKrondoBront : public BossKiller {
public:
    static constexpr float kLeapTime = 0.2f;

    BossKrondoBront();

    void SetAnimation() override;
    // The punch where it landed: no hit window.
    void AttackState() override;
    // Called by an animation event at the end of the leap.
    void EndJumpEvent();
    void HandleAnimationStateEvent(engine::TrackEntry& entry, const engine::RigEvent& e) override;
};

}  // namespace Monsters

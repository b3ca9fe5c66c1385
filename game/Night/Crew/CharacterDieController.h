#pragma once
#include "engine/core/Behaviour.h"

namespace Night {

// The pooled death body shown where a crew figure died.
class CharacterDieController : public engine::Behaviour {
public:
    // Wears "skin/A" + id (bot skin) or "skin/B" + id, plays "die_green" once, blood above it.
    virtual void SetAnimDead(int skinId, bool isBotSkin) { (void)skinId, (void)isBotSkin; }
};

}  // namespace Night

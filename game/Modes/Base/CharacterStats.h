#pragma once

namespace Modes {

// A mode character's base numbers, edited on its object.
struct CharacterStats {
    int maxHealth = 1;
    float moveSpeed = 1;      // world units per second
    float jumpForce = 5;      // jump impulse
    float inviolableTime = 0.5f;  // seconds of invulnerability after a hit that does not kill

    CharacterStats() = default;
    CharacterStats(int maxHealth, float moveSpeed, float jumpForce, float inviolableTime)
        : maxHealth(maxHealth), moveSpeed(moveSpeed), jumpForce(jumpForce), inviolableTime(inviolableTime) {}
};

}  // namespace Modes

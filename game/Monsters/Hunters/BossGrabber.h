#pragma once
#include "Monsters/Hunters/BossHunter.h"

namespace Monsters {

// What sets the grab-and-carry kinds apart.
struct GrabDef {
    float missChance = 0.2f;   // a uniform random value below it misses
    bool reachesArm = false;   // turns toward any target first and aims `ik_Attack` at it
    bool sinksVictim = true;   // the victim's sorting order goes to -1 at the grab
};

// A monster that grabs its victim, carries it at running speed to the nearest vent pipe and
// drops it in (the carry and the drop are the base's).
class BossGrabber : public BossHunter {
public:
    GrabDef grab;

    void SetAttack() override;
    void SetAnimation() override;
    void End_EventAttackExactly() override;
    void End_EventAttackSlip() override;

private:
    void MoveArm(engine::Vector3 to);
};

}  // namespace Monsters

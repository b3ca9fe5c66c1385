#pragma once
#include <string>

#include "Data/BossType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Night {

// Base of the crew characters of a night (the player and the crew-mates): what the night
// controller, the level, the monsters and the popups call on them. The crew figures derive it
// and fill in the states; this base only records them.
class CharacterManager : public engine::Behaviour {
public:
    int id_Player = 0;  // 0: the player
    int idSkin = 0;
    std::string namePlayer;
    bool isPlayerSkinSet = true;
    bool isDead = false;
    std::string state = "idle";  // for the state dump: idle, run, win, lose, dead
    engine::Ref<engine::SkeletonAnimation> skeleton;

    virtual void SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet);
    virtual void WinState();
    virtual void LoseState();
    virtual void DeadState(GameTool::BossType killer, engine::Transform* caughtPoint);
    virtual void Revive();
    virtual void MoreTime() {}
    bool IsPlayer() const { return id_Player == 0; }

protected:
    void PlayAnimation(const std::string& name, bool loop);
};

}  // namespace Night

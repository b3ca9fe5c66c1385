#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "Data/BossType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Monsters {
class BossCaptainZelmo;
}

namespace Night {
class KeyLevel;
class CabinetItem;
class MissionInGameController;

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
    bool isWin = false, isLose = false, isStunned = false;
    bool isCarry = false;     // carries a key (key night)
    bool isGetBlood = false;  // carries blood (blood night)
    bool isCabinetHide = false;
    int totalBox = 1;         // keys the figure can carry
    int currentBox = 0;       // keys (or blood) picked up since the last delivery
    int currentRoomTarget = 0;  // race night: the highest checkpoint passed (4 after the finish)
    engine::Ref<KeyLevel> keyDrop;  // the key being carried
    engine::Ref<CabinetItem> cabinet_Item;
    engine::Ref<MissionInGameController> mission;  // the task station last entered
    std::string state = "idle";  // for the state dump: idle, run, win, lose, dead
    engine::Ref<engine::SkeletonAnimation> skeleton;

    virtual void SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet);
    virtual void WinState();
    virtual void LoseState();
    virtual void DeadState(GameTool::BossType killer, engine::Transform* caughtPoint);
    virtual void Revive();
    // Monster side: stopped and held for a punch; caught animations while carried; made invisible
    // when dropped into a vent pipe; stunned by the dummy.
    virtual void StopCharacterCatch(bool isRight);
    virtual void SetCaughtIdle();
    virtual void SetCaughtRun();
    virtual void FallColor();
    virtual void StunnedState();
    // Takes a captain's blood (blood night).
    virtual void SetPickBlood(engine::Ref<Monsters::BossCaptainZelmo> captain);
    // A dying blood carrier gives the blood back to the first inactive captain.
    virtual void SpawnCaptainZelmoWhenDie();
    // The delivery point took what the figure carried.
    virtual void KeyCollect();
    virtual void MoreTime() {}
    // The figure's entry in the state dump's "night" crew list.
    virtual nlohmann::ordered_json DumpEntry() const;
    bool IsPlayer() const { return id_Player == 0; }

protected:
    void PlayAnimation(const std::string& name, bool loop);
};

}  // namespace Night

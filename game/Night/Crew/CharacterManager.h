#pragma once
#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Data/Rules/NightRules.h"
#include "Data/Types/BossType.h"
#include "Data/Types/MissionIngameName.h"
#include "Night/Crew/STATE_ANIM_CHARACTER.h"
#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ICollisionHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextMesh.h"
#include "engine/rig/SkeletonAnimation.h"

namespace Monsters {
class BossCaptainZelmo;
}
namespace GameTool {
class AudioObjectController;
class RigAnimationController;
class BasePooling;
}  // namespace GameTool

namespace Night {
class KeyLevel;
class CabinetItem;
class MissionInGameController;
class PetController;
class CharacterDieController;

// Base of every crew figure of a night (the player, the crew-mates, the children): body,
// collider, skeleton and mixed skin, the animation protocol (triggers out, state numbers back
// through StartAnimEvent), the pickups and the death sequence by monster kind. Its virtual
// operations are how monsters, level objects, the night controller and the popups act on a
// figure.
class CharacterManager : public engine::Behaviour, public engine::ICollisionHandler2D {
public:
    // The skeleton animations of each state.
    static inline const std::vector<std::string> Idle{"idle"};
    static constexpr const char* IdleCarry = "idle_bird";
    static inline const std::vector<std::string> Run{"run", "run2", "run3"};
    static inline const std::vector<std::string> RunCarry{"run_bird", "run_bird2"};
    static constexpr const char* Dead = "fx";
    static inline const std::vector<std::string> Win{"dance_1", "dance_2", "dance_3", "dance_4", "dance_5", "dance_6"};
    static constexpr const char* Lose = "lose";
    static constexpr const char* Caughtidle = "caught_idle";
    static constexpr const char* Caughtrun = "caught_run";
    static constexpr const char* Stunned = "stun";
    static constexpr const char* DeadBird = "die_bird";
    static constexpr const char* DeadPunch = "die_krondo";
    // Root scale of a figure; the skeletons are authored at world size.
    static constexpr float kFigureScale = 1;

    // Installs the monsters' view of the night (the crew as their prey).
    CharacterManager();

    int id_Player = 0;  // 0: the player; bots 1 and up
    int idSkin = 0;
    std::string namePlayer;
    bool isPlayerSkinSet = true;  // wears a player skin ("Char/B") rather than a bot skin ("Char/A")
    bool isDead = false;
    bool isWin = false, isLose = false, isStunned = false;
    bool isCarry = false;     // carries a key (key night)
    bool isGetBlood = false;  // carries blood (blood night)
    bool isCabinetHide = false;
    bool isAttack = false;  // a hand shot is under way; cleared when the rope comes home
    int totalBox = 1;         // keys the figure can carry
    int currentBox = 0;       // keys (or blood) picked up since the last delivery
    int currentRoomTarget = 0;  // race night: the highest checkpoint passed (4 after the finish)
    engine::Ref<KeyLevel> keyDrop;  // the key being carried
    engine::Ref<CabinetItem> cabinet_Item;
    engine::Ref<MissionInGameController> mission;  // the task station last entered
    std::string state = "idle";  // for the state dump (see StateName)
    engine::Ref<engine::SkeletonAnimation> skeleton;

    engine::Ref<engine::Rigidbody2D> rb2D;
    engine::Ref<engine::Collider2D> myBox;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> shadow;  // also marks the figure as visible
    GameTool::MissionIngameName currentMissionTrigger = GameTool::MissionIngameName::None;
    std::array<engine::Ref<engine::TextMesh>, 2> nameDisplay;  // outline, then the name
    engine::Ref<GameTool::AudioObjectController> audioControl;
    engine::Ref<GameTool::RigAnimationController> animationControl;
    // The night's kind, handed over by the night controller when the figure starts.
    GameTool::NightKind currentMode = GameTool::NightKind::Keys;
    engine::Ref<PetController> petControl;
    int hitCountBody = 0;
    bool botUseStraw = false;
    STATE_ANIM_CHARACTER stateAnim = STATE_ANIM_CHARACTER::IDLE;
    engine::Vector2 radiusAttack{12, 10};
    engine::Vector2 radiusDetect{15, 12};
    bool isMove = false;
    uint32_t layerComunicate = 0;
    float plusSpeed = 0;
    float percentAnimSpeed = 0;
    engine::Ref<GameTool::BasePooling> strawObj;
    engine::Ref<CharacterDieController> characterDie;
    std::string path;  // the base skin part, "Char/B" or "Char/A" + id

    float currentSpeed() const { return currentSpeed_; }
    void currentSpeed(float v) { currentSpeed_ = v; }
    bool IsCarry() const { return isCarry; }
    bool IsGetBlood() const { return isGetBlood; }
    bool IsDead() const { return isDead; }
    bool IsWin() const { return isWin; }
    bool IsLose() const { return isLose; }
    bool IsPlayer() const { return id_Player == 0; }
    // Dead, won or lost: the figure takes no more part in the night.
    bool IsOut() const { return isDead || isWin || isLose; }
    // The rules of the figure's night.
    const GameTool::NightRules& Rules() const { return GameTool::NightRules::For(currentMode); }

    virtual void SetAnimation() {}
    // The delivery point took what the figure carried.
    virtual void KeyCollect();
    virtual void WinState();
    virtual void LoseState();
    // Monster side: caught animations while carried; invisible when dropped into a vent pipe.
    virtual void SetCaughtRun();
    virtual void SetCaughtIdle();
    virtual void CabinetHide() {}
    virtual void StunnedState();
    virtual void DeadState(GameTool::BossType killer, engine::Transform* caughtPoint);
    virtual void FallColor();
    virtual void SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet);
    virtual void HandAttack() {}
    virtual void UseSkill() {}
    virtual void SetPickItem(engine::Ref<KeyLevel> key);
    // Takes a captain's blood (blood night).
    virtual void SetPickBlood(engine::Ref<Monsters::BossCaptainZelmo> captain);
    virtual void CheckHandDragDone();
    virtual void Revive();
    virtual void GlobalLight_Skill() {}
    virtual void Accelation_Skill() {}
    virtual void DropStraw_Skill() {}
    virtual void MoreTime();
    virtual void HandleAnimationStateEvent(const std::string& eventName);

    // Called by the animation-state machine on entering each state.
    void StartAnimEvent(int state);
    void SetSkinCharacter();
    void SetAnimationStateEvent();
    // A dying carrier drops its key / gives the blood back to the first inactive captain.
    void KeyDrop();
    virtual void SpawnCaptainZelmoWhenDie();
    // A monster seizes the figure before a punch.
    virtual void StopCharacterCatch(bool isRight);
    // A seized figure still alive after the strike (it missed, or the night ended during the
    // leap) is let go: body back to its type and simulated, layer "Player", collider on.
    void ReleaseCatch();
    bool IsSeized() const { return seized_; }
    // How long a seized figure waits for the strike before it is let go.
    static constexpr float kSeizeHold = 2.5f;
    void InstanceCharStraw();
    void SpawnPet(int id);
    void ShowBloodHitVFX();
    void CharacterTalk();
    void CharacterFootStep();

    // The figure's entry in the state dump's "night" crew list.
    virtual nlohmann::ordered_json DumpEntry() const;
    // "idle", "run", "carry", "caught", "stunned", "hidden", "dead", "win", "lose".
    std::string StateName() const;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D&) override {}

protected:
    void Awake() override;
    // The base start: the night's kind, then the figure's mixed skin.
    void Start() override;
    // The night the figure plays, as its scene looked it up: the night controller's.
    virtual GameTool::NightKind StartingNight() const;

    void SetTrigger(const char* name);
    // Triggers the state unless the figure already is in it.
    void TriggerUnless(STATE_ANIM_CHARACTER current, const char* trigger);
    // The shared choice of the player and the bots: idle, idle carrying, run carrying or run.
    void SetMoveAnimation();
    // Colour of the whole skeleton.
    void SetSkeletonColor(engine::Color color);
    void SetNameVisible(bool visible);
    void SetShadow(bool on);
    bool ShadowOn() const;
    void SetGhost(bool on);
    bool GhostOn() const;
    void SetLayer(const char* layer);
    // Opens a cabinet (free again) or closes it on a hiding figure (occupied).
    static void SetCabinetOpen(const engine::Ref<CabinetItem>& cabinet, bool open);
    // The figure's collider and body taken out of the simulation (caught, dead) or put back.
    void FreezeBody();
    void ReleaseBody();
    void RebindAnimator();
    // Plays an animation on track 0 directly, for figures without the animation-state machine.
    void PlayAnimation(const std::string& name, bool loop);
    // Tells the station this figure set waiting that it is free again.
    void FreeStation();
    // The level's key list for the bots, rebuilt after a pickup or a drop.
    static void RebuildKeyList();

private:
    engine::Routine DelaySetParent(GameTool::BossType bossType, engine::Ref<engine::Transform> posCaught);
    void DeadCaught(engine::Transform* posCaught);
    void DeadBossAttack(GameTool::BossType bossType);
    void DeadNormal();
    // A dying figure's key or blood goes back to the level.
    void GiveBackWhatIsCarried();
    void PlayState(const std::string& name, bool loop, float speed);

    engine::Routine SeizeHold();

    float currentSpeed_ = 0;
    bool seized_ = false;
    bool isCarryDone_ = false;  // the pickup of the key carried now has been completed
    engine::RigidbodyType2D bodyType_ = engine::RigidbodyType2D::Dynamic;  // the template's type
};

}  // namespace Night

#pragma once
#include <string>
#include <vector>

#include "Night/Crew/CharacterManager.h"
#include "Night/Objects/Race/RoomControl.h"
#include "engine/nav/PathAgent.h"

namespace Monsters {
class BossManager;
}

namespace Night {

// A computer-driven crew-mate: walks its path agent toward its own destination marker (a free
// cell, a key in the last 28 s, the delivery point while carrying, a race room), flees from
// monsters to their far side, chats with speech bubbles, drops straw dolls when allowed, works
// task stations and hides in free cabinets. Never revived.
class CharacterAI : public CharacterManager {
public:
    enum class STATECHARACTER_MACHINE { IDLE = 0, MOVEAI = 1 };

    static constexpr float kArrival = 1.2f;
    static constexpr float kKeyRushSeconds = 28;
    static constexpr float kRaceSpread = 1.6f;
    static constexpr float kBubbleChance = 0.65f;
    static constexpr float kTalkInterval = 5;
    static constexpr float kTalkSoundChance = 0.35f;
    static constexpr float kStrawChance = 0.5f;
    static constexpr float kStrawRetryDropped = 10, kStrawRetryMissed = 2;
    static constexpr int kBubbleLoops = 4;
    // Draws of the escape point before the bot settles for the farthest candidate.
    static constexpr int kEscapeDraws = 16;
    // How far a monster's or a doll's colliders reach from its position (a monster's trigger
    // about 1 unit): that much outside the detect box it is still in sight.
    static constexpr float kSightReach = 1;

    engine::Ref<engine::PathAgent> pathAgent;
    engine::Ref<engine::Transform> aiDestination;  // the bot's destination marker
    engine::Ref<Monsters::BossManager> bossTarget;
    engine::Ref<engine::Collider2D> boxCollision;  // solid on the race night only
    engine::Ref<engine::SkeletonAnimation> textSkeleton;  // the speech bubble
    std::vector<engine::Ref<engine::Collider2D>> targetRun;  // the crew bodies the last look saw
    int countShowText = 0;
    std::string idleName = "idle";
    std::vector<std::string> funName{"fun1", "fun2", "fun3", "here", "hurry", "run", "sad1", "sad2", "sad3"};
    STATECHARACTER_MACHINE state_machine = STATECHARACTER_MACHINE::IDLE;
    float balanceSpeed = 2.5f;
    bool runEscape = false;
    bool runToMission = false;
    float timeMission = 0;
    float timeTalk = 0;
    float timeDropStraw = 0;
    bool isCanCabinet = false;
    engine::Vector2 posEndRandom{};

    void SetAnimation() override;
    void WinState() override;
    void LoseState() override;
    void DeadState(GameTool::BossType bossType, engine::Transform* posCaught) override;
    void StunnedState() override;
    void Accelation_Skill() override;
    void MoreTime() override;

    void Init();
    // A point of the bot's room on the race night (the finish past the last room), else a free cell.
    engine::Vector3 GetPosMove() const;
    // Race night: the room the bot has reached (the room of its highest checkpoint), if the level has it.
    engine::Ref<RoomControl> CurrentRoom() const;
    // Race night: the room's door toward the finish stands open, or the room has none.
    bool WayOnOpen() const;
    // Race night: a point across the finish, spread along it (kept in posEndRandom).
    engine::Vector3 FinishSide();
    void CheckDirFace();
    void MoveAI();
    // Looks around the detect box: the night's crew figures, their straw dolls and its monsters,
    // taken from the level's lists and tested by distance (no physics query). Another figure in
    // sight may start a chat; each monster in sight, nearest first, may start a flight (only the
    // first one does) and, for a bot allowed to, a straw doll.
    void FindTarget();
    // A roaming point on the bot's side of the monster: redrawn at most kEscapeDraws times, then
    // the candidate farthest from the monster.
    engine::Vector3 GetPosEscape(engine::Vector3 monster) const;
    // Moves the destination marker.
    void SetMarker(engine::Vector3 at);
    void ShowBubble(const std::string& name);
    bool IsWorkingStation() const { return IsRoutineRunning("DelayCompleteMission"); }

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    nlohmann::ordered_json DumpEntry() const override;

protected:
    void Start() override;
    void Update() override;

private:
    struct SeenMonster {
        engine::Ref<Monsters::BossManager> monster;
        float distance = 0;  // squared
    };
    bool InSight(const engine::GameObject& go, const engine::Collider2D* body, const engine::Rect& box) const;
    std::vector<SeenMonster> seenMonsters_;  // kept between looks for its capacity
    engine::Routine DelayStunned();
    engine::Routine DelayHideCabinetAI();
    engine::Routine DelayCompleteMission();
    void SetCanMove(bool on);
    bool NearMarker() const;
    void StopTask();
};

}  // namespace Night

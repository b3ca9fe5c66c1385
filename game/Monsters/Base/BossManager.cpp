/*
 * Runs the behaviour monsters share: a strike that may end in carrying a crew victim to a vent
 * pipe, a scan of a door switch, and the close of the night. Animator states call in by registered
 * name, and a finished clip or tween calls the method that takes the next step. The steps share
 * the state flags plus targetAction and characterCaught, which are cleared together when a victim
 * is let go. Because a clip can finish after the night has ended, the completion steps test
 * NightOver() before they choose an animation.
 */
#include "Monsters/Base/BossManager.h"

#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Base/MonsterNight.h"
#include "Monsters/Base/ParametersBoss.h"
#include "Presentation/Rig/RigController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Monsters {
using GameTool::eSoundName;

namespace {
// One row per STATE_ANIM_BOSS value: the clip its state plays on track 0.
struct StateClip {
    const char* clip;
    bool loop;
    float baseScale;
    // When set, percentAnimSpeed is added to baseScale: RUN with percentAnimSpeed 0.3 plays at 1.2
    // + 0.3 = 1.5.
    bool addsAnimSpeed;
};
// StartAnimEvent indexes this table with the state's number, so the rows must stand in enum order.
// The assertion below checks only their count; two swapped rows would still compile.
constexpr StateClip kStateClips[] = {
    {BossManager::Idle, true, 1, false},            // IDLE
    {BossManager::Run, true, 1.2f, true},           // RUN
    {BossManager::Walk, true, 1.2f, true},          // WALK
    {BossManager::AttackSlip, false, 1, false},     // ATTACKSLIP
    {BossManager::AttackExactly, false, 1, false},  // ATTACKEXACTLY
    {BossManager::Scan, false, 1, false},           // SCAN
    {BossManager::IdleCarry, true, 1, false},       // IDLECARRY
    {BossManager::RunCarry, true, 1.5f, true},      // RUNCARRY
    {BossManager::Idle, false, 1, false},           // LOSE (loops for Tessla)
    {BossManager::Idle, true, 1, false},            // WIN
    {BossManager::Jump, false, 1, false},           // JUMP
};
static_assert(std::size(kStateClips) == size_t(STATE_ANIM_BOSS::JUMP) + 1, "one clip per animation state");
}  // namespace

// The strings are the registered keys, so a renamed method must keep its string. The lambdas call
// through this, so a subclass's override of AttackState or CheckEndGame is what runs.
BossManager::BossManager() {
    RegisterMethod("StartAnimEvent", [this](int state) { StartAnimEvent(state); });
    RegisterMethod("AttackState", [this] { AttackState(); });
    RegisterMethod("CheckEndGame", [this] { CheckEndGame(); });
    RegisterMethod("CharacterTalk", [this] { CharacterTalk(); });
    RegisterMethod("InstantiateDummyBoss", [this] { InstantiateDummyBoss(); });
    RegisterMethod("MonsterFootStep_L", [this] { MonsterFootStep_L(); });
    RegisterMethod("MonsterFootStep_R", [this] { MonsterFootStep_R(); });
}

void BossManager::Start() {
    nightKind = MonsterNight::Night().Kind();
    SetAnimationStateEvent();
    // Kept in a member because OnDestroy has to pass the same callback to remove it.
    reviveListener_ = GameTool::EventCallback::Bind(this, &BossManager::OnPlayerRevive);
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::PlayerRevive, reviveListener_);
    listening_ = true;
}

void BossManager::LateUpdate() {
    // A skeleton may initialise a few frames after the monster starts.
    if (!eventsHooked_ && HasStarted()) SetAnimationStateEvent();
}

void BossManager::OnDestroy() {
    // Only this monster's own listener: the night controller listens to PlayerRevive too.
    if (listening_) GameTool::EventDispatcher::RemoveListener(GameTool::EventID::PlayerRevive, reviveListener_);
    listening_ = false;
}

void BossManager::OnPlayerRevive(engine::Component*, const std::any&) { CheckCharRevive(); }

void BossManager::SetAnimationStateEvent() {
    if (ske_animation == nullptr || ske_animation->GetState() == nullptr) return;
    // The handler tests this Ref on each event, so a clip event that arrives once the monster is
    // gone does nothing.
    engine::Ref<BossManager> self(this);
    ske_animation->GetState()->AddEventHandler(
        [self](engine::TrackEntry& entry, const engine::RigEvent& e) {
            if (self != nullptr) self->HandleAnimationStateEvent(entry, e);
        },
        engine::Ref<engine::Object>(this), "HandleAnimationStateEvent");
    // Set only after a handler is attached: LateUpdate keeps trying while the skeleton has no
    // state, then stops. A second handler would play each footstep twice.
    eventsHooked_ = true;
}

void BossManager::StartAnimEvent(int state) {
    // Stored before the checks below, so stateAnim follows the animator even when the skeleton is
    // not ready and no clip can play.
    stateAnim = STATE_ANIM_BOSS(state);
    if (state < 0 || state > int(STATE_ANIM_BOSS::JUMP)) return;
    if (ske_animation == nullptr || !ske_animation->IsValid()) return;
    const StateClip& row = kStateClips[size_t(state)];
    bool loop = row.loop || (stateAnim == STATE_ANIM_BOSS::LOSE && typeBoss == GameTool::BossType::Tessla);
    float scale = row.baseScale + (row.addsAnimSpeed ? percentAnimSpeed : 0.f);
    engine::Ref<BossManager> self(this);
    // Stays empty except for the two strike clips. The end of a scan is reported by the clip that
    // ScanState itself plays on track 1, not by the SCAN row.
    GameTool::RigController::Callback done;
    if (stateAnim == STATE_ANIM_BOSS::ATTACKSLIP)
        done = [self] { if (self != nullptr) self->End_EventAttackSlip(); };
    else if (stateAnim == STATE_ANIM_BOSS::ATTACKEXACTLY)
        done = [self] { if (self != nullptr) self->End_EventAttackExactly(); };
    GameTool::RigController::PlayAnim(*ske_animation, 0, row.clip, loop, scale, std::move(done));
}

void BossManager::HandleAnimationStateEvent(engine::TrackEntry&, const engine::RigEvent& e) {
    if (e.name.empty()) return;
    if (e.name == "l") {
        MonsterFootStep_L();
    } else if (e.name == "r") {
        MonsterFootStep_R();
    } else if (e.name == "attack") {
        // Only these three kinds sound on the clip's attack event; for the others it passes
        // silently here.
        switch (typeBoss) {
            case GameTool::BossType::QuilloBird: PlaySound(eSoundName::BossQuilloBirdAttackRunMode); break;
            case GameTool::BossType::KrondoBront: PlaySound(eSoundName::BossPunch); break;
            case GameTool::BossType::Sivvy: PlaySound(eSoundName::BossSivvyAttackRunMode); break;
            default: break;
        }
    }
}

void BossManager::MonsterFootStep_L() { PlaySound(eSoundName::MonsterFootStep_L); }
void BossManager::MonsterFootStep_R() { PlaySound(eSoundName::MonsterFootStep_R); }
void BossManager::CharacterTalk() { PlaySound(eSoundName::CharacterTalk); }

void BossManager::PlaySound(eSoundName name) {
    soundsPlayed.push_back(name);
    // Keeps the latest 32 sounds: the 33rd pushes out the oldest. A sound is recorded even when
    // audioControl is unset, so the list shows what was asked for, not what was heard.
    if (soundsPlayed.size() > 32) soundsPlayed.erase(soundsPlayed.begin());
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(name);
}

void BossManager::SetTrigger(const char* trigger) {
    if (animator != nullptr) animator->SetTrigger(trigger);
}

void BossManager::ResetAnimator() {
    if (animator == nullptr) return;
    animator->Rebind();
    animator->Update(0);
}

void BossManager::FaceToward(engine::Vector3 target) {
    engine::Vector3 p = GetTransform()->Position();
    // A monster at x 3 with its target at x 1 gets -0.5 and looks left. Only the sign changes; the
    // size stays 0.5.
    if (p.x > target.x) dir_face.x = -0.5f;
    else if (p.x < target.x) dir_face.x = 0.5f;
    ApplyFacing();
}

// Overwrites the whole local scale, so a different size has to go through dir_face or the next
// turn discards it.
void BossManager::ApplyFacing() { GetTransform()->SetLocalScale({dir_face.x, dir_face.y, 0}); }

void BossManager::InstantiateDummyBoss() {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    auto dummy = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::DummyBoss, nullptr,
                                                                 GetTransform()->Position());
    if (dummy == nullptr) {
        engine::Log::Warning(Name() + ": the pool gave no DummyBoss; no dummy this time");
        return;
    }
    // The dummy's own component answers "InitStart" by name.
    dummy->GetGameObject()->SendMessage("InitStart");
}

// --- door-switch scan ---

void BossManager::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject()->CompareTag("ItemActivated")) return;
    // A monster that has won or lost stays in its result state.
    if (NightOver()) return;
    ScanState();
    engine::Transform* parent = other.GetTransform()->Parent();
    bool door = parent != nullptr && MonsterNight::Level().IsDoor(*parent->GetGameObject());
    // Cleared when the switch's parent is no door; otherwise EndScanEvent would activate the door
    // left from an earlier scan.
    doorObj = door ? engine::Ref<engine::GameObject>(parent->GetGameObject()) : engine::Ref<engine::GameObject>();
}

void BossManager::ScanState() {
    isScan = true;
    // Makes CanMove() false for the length of the scan; EndScanEvent lifts it again.
    isStopMove = true;
    isWalk = isRun = false;
    SetAnimation();
    if (ske_animation == nullptr) return;
    engine::Ref<BossManager> self(this);
    // Track 1 lies over whatever SetAnimation has started on track 0, which is why EndScanEvent
    // has to clear it before the normal clips show again.
    GameTool::RigController::PlayAnim(*ske_animation, 1, Scan, false, 1, [self] {
        if (self != nullptr) self->EndScanEvent();
    });
}

void BossManager::EndScanEvent() {
    if (ske_animation != nullptr) {
        GameTool::RigController::ClearTrack(*ske_animation, 1);
        // Back to the setup pose, so that nothing of the scan clip's pose lingers in the next
        // clip.
        if (auto* skeleton = ske_animation->GetSkeleton()) skeleton->SetToSetupPose();
    }
    isStopMove = false;
    isScan = false;
    if (NightOver()) {
        HoldResultState();
    } else {
        ResetAnimator();
        SetAnimation();
    }
    // Reached on both branches above: a scan that was under way when the night ended still
    // activates its door.
    if (doorObj != nullptr) MonsterNight::Level().ActivateDoor(*doorObj);
}

// --- strikes ---

void BossManager::End_EventAttackExactly() {
    if (NightOver()) {
        HoldResultState();
        return;
    }
    // The target is looked up again at the end of the clip because it can have vanished since the
    // strike began.
    engine::GameObject* hit = targetAction != nullptr ? targetAction->GetGameObject() : nullptr;
    // Only a crew figure can be carried. A straw doll or an empty target leaves characterCaught
    // null and sends the monster back to walking below.
    bool crew = hit != nullptr && MonsterNight::Prey().KindOf(*hit) == MonsterNight::PreyKind::Crew;
    characterCaught = crew ? engine::Ref<engine::GameObject>(hit) : engine::Ref<engine::GameObject>();
    isStopMove = false;
    isAttack = false;
    ResetAnimator();
    if (characterCaught == nullptr) {
        // The victim is gone (or was never a crew figure): nothing to carry.
        targetAction = {};
        isCarry = false;
        state_machine = STATEBOSS_MACHINE::WALK;
        isWalk = true;
        isRun = false;
        SetAnimation();
        return;
    }
    SetAnimation();
    engine::Transform* victim = characterCaught->GetTransform();
    if (posCaught_character != nullptr && victim->Parent() != posCaught_character.Get())
        victim->SetParent(posCaught_character.Get(), false);
    // Zero is relative to the parent, so a victim attached to posCaught_character hangs exactly at
    // that point, wherever it was struck.
    victim->SetLocalPosition({0, 0, 0});
    // A level without vent pipes keeps the old aim.
    engine::Vector3 p = GetTransform()->Position();
    if (auto pipe = MonsterNight::Level().NearestPipe({p.x, p.y})) startPosMove = *pipe;
}

// End of a missed strike: no victim is involved, so it only frees movement and chooses the next
// animation, or repeats the result trigger if the night ended during the clip.
void BossManager::End_EventAttackSlip() {
    if (NightOver()) {
        isAttack = false;
        HoldResultState();
        return;
    }
    isStopMove = false;
    isAttack = false;
    SetAnimation();
    ResetAnimator();
}

// Call only while NightOver() is true: with both result flags clear, a false isWin would be taken
// for a loss.
void BossManager::HoldResultState() {
    isAttack = false;
    SetTrigger(isWin ? ParametersBoss::Win_param : ParametersBoss::Lose_param);
}

// --- drop into a vent pipe ---

void BossManager::OnTriggerStay2D(engine::Collider2D& other) {
    // Tested on each stay rather than on entry, so a monster already standing at a pipe when it
    // begins to carry can drop its victim there. isHole blocks a second drop while the first is
    // running.
    if (!other.GetGameObject()->CompareTag("Holepipe") || !isCarry || characterCaught == nullptr || isHole) return;
    if (!MonsterNight::Level().IsPipe(*other.GetGameObject())) return;
    DropIntoPipe(other);
}

void BossManager::DropIntoPipe(engine::Collider2D& pipe) {
    // Expects a non-null characterCaught, which OnTriggerStay2D has checked. Set first, since
    // further stay contacts can arrive during the 0.2 s of the tween.
    isHole = true;
    const MonsterNight::LevelView& level = MonsterNight::Level();
    level.OpenPipe(*pipe.GetGameObject());
    // The tween works on its own Ref because characterCaught can be cleared before it ends, for
    // example by CheckCharRevive.
    engine::Ref<engine::GameObject> victim = characterCaught;
    // Taken off the monster's carry point, the victim no longer moves along with the monster while
    // it drops.
    if (engine::Transform* crewParent = level.CrewParent()) victim->GetTransform()->SetParent(crewParent, true);
    engine::Ref<BossManager> self(this);
    // The tween belongs to the monster, not to the victim: a victim destroyed on the way must
    // not leave the monster dropping for ever.
    engine::Vector3 from = victim->GetTransform()->Position();
    // If the victim is gone, the getter answers with the start position, so the tween still has a
    // valid value and can reach OnComplete, where the flags are cleared.
    engine::Tween::To([victim, from] { return victim != nullptr ? victim->GetTransform()->Position() : from; },
                      [victim](engine::Vector3 at) {
                          if (victim != nullptr) victim->GetTransform()->SetPosition(at);
                      },
                      pipe.GetTransform()->Position(), 0.2f)
        .SetTarget(this)
        .OnComplete([self, victim] {
            // A victim revived or destroyed meanwhile is left alone.
            const MonsterNight::PreyView& prey = MonsterNight::Prey();
            if (victim != nullptr && prey.IsDown(*victim)) prey.Vanish(*victim);
            // The victim is dealt with above this check, so that step does not depend on the
            // monster still existing.
            if (self == nullptr) return;
            self->targetAction = {};
            self->characterCaught = {};
            self->isRun = self->isHole = self->isCarry = false;
            self->state_machine = STATEBOSS_MACHINE::IDLE;
            // The carry state is cleared in any case, but after the night's end a new animation
            // would replace the win or lose one.
            if (!self->NightOver()) self->SetAnimation();
        });
    level.HidePipeArrows();
}

// --- end of the night ---

void BossManager::ReleaseDeadVictim(bool fade) {
    if (targetAction == nullptr) return;
    engine::GameObject& victim = *targetAction->GetGameObject();
    const MonsterNight::PreyView& prey = MonsterNight::Prey();
    // A living target, a straw doll or any other object stays as it is, and so do targetAction,
    // characterCaught and the carry flags.
    if (prey.KindOf(victim) != MonsterNight::PreyKind::Crew || !prey.IsDown(victim)) return;
    const MonsterNight::LevelView& level = MonsterNight::Level();
    if (level.Exists()) {
        if (engine::Transform* crewParent = level.CrewParent()) victim.GetTransform()->SetParent(crewParent, true);
        level.HidePipeArrows();
    }
    if (fade) prey.Vanish(victim);
    targetAction = {};
    characterCaught = {};
    isCarry = isHole = false;
}

// The first result stands: a later WinState or LoseState returns at once. A dead victim is let go
// but stays visible, and no trigger is set here, unlike in LoseState.
void BossManager::WinState() {
    if (isWin || isLose) return;
    isStopMove = false;
    isWin = true;
    isWalk = isRun = isAttack = isScan = false;
    ReleaseDeadVictim(false);
    MonsterNight::Level().HidePipeArrows();
}

void BossManager::LoseState() {
    if (isWin || isLose) return;
    isStopMove = false;
    isLose = true;
    isHole = false;
    isWalk = isRun = isAttack = isScan = false;
    // Passing true makes the dead victim vanish as well as detaching it from the monster.
    ReleaseDeadVictim(true);
    MonsterNight::Level().HidePipeArrows();
    SetTrigger(ParametersBoss::Lose_param);
}

void BossManager::MoreTime() { isLose = false; }

// CanMove() stays false until another step, such as EndScanEvent or a result, clears isStopMove.
void BossManager::CheckEndGame() { isStopMove = true; }

void BossManager::CheckCharRevive() {
    // PlayerRevive concerns the player's figure only; a monster carrying another crew member keeps
    // its victim.
    if (!isCarry || characterCaught == nullptr || !MonsterNight::Prey().IsPlayer(*characterCaught)) return;
    if (engine::Transform* crewParent = MonsterNight::Level().CrewParent())
        characterCaught->GetTransform()->SetParent(crewParent, true);
    targetAction = {};
    characterCaught = {};
    state_machine = STATEBOSS_MACHINE::IDLE;
    isCarry = false;
    SetAnimation();
}

// --- state dump ---

nlohmann::ordered_json BossManager::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    // The strike target takes precedence over the chase target; with neither set, the entry's
    // target is a JSON null.
    const engine::Ref<engine::Transform>& target = targetAction != nullptr ? targetAction : targetPursue;
    return {{"name", GetGameObject()->Name()},
            {"kind", std::string(engine::EnumName(typeBoss))},
            {"alive", GetGameObject()->ActiveInHierarchy()},
            {"x", p.x},
            {"y", p.y},
            {"state", StateName()},
            {"target", target != nullptr ? nlohmann::ordered_json(target->GetGameObject()->Name()) : nlohmann::ordered_json()},
            {"canMove", CanMove()}};
}

// Several flags can be set at once, so the order is a ranking: a monster running with a victim
// reports "carry", and a result hides everything else.
const char* BossManager::StateName() const {
    if (isWin) return "win";
    if (isLose) return "lose";
    if (isCarry) return "carry";
    if (isScan) return "scan";
    if (isAttack) return "attack";
    if (isRun) return "run";
    if (isWalk) return "walk";
    return "idle";
}

}  // namespace Monsters

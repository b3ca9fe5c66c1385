/*
 * Runs the watching doll as a state machine: Idle waits out the song, Turn plays the turning
 * animation, Patrol looks for victims, and TurnBack leads to Idle again. Idle moves on through a
 * named routine, Turn and TurnBack through animation callbacks, and Patrol through the per-frame
 * update. RglLevelController supplies the walker lists, the countdown and the patrol flag that the
 * walkers read too. An attack freezes up to two victims, kills them on the rig's attack event and
 * ends with the animation.
 */
#include "Modes/RedLight/BossSlowMurkaController.h"

#include "GameTool/Audio/AudioManager.h"
#include "Modes/RedLight/CharacterRglController.h"
#include "Modes/RedLight/RglLevelController.h"
#include "Modes/RedLight/RglMenu.h"
#include "Modes/RedLight/RglTongueBeams.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Modes {

using State = BossSlowMurkaState;
using Victims = std::vector<engine::Ref<CharacterRglController>>;

namespace {
// Shared by IdleState, which starts the routine under this name, and IsResting, which asks whether
// it still runs.
constexpr const char* kTurnRoutine = "DelayTimeToTurn";

engine::Ref<RglMenu> Hud() { return RglMenu::IsInstanceValid() ? RglMenu::Instance() : engine::Ref<RglMenu>(); }

// The first walker of the list and, when there is one, the second.
Victims FirstTwo(const std::vector<engine::Ref<CharacterRglController>>& list) {
    Victims victims;
    for (const auto& walker : list) {
        if (walker == nullptr) continue;
        victims.push_back(walker);
        if (victims.size() == 2) break;
    }
    return victims;
}
}  // namespace

engine::Ref<RglLevelController> BossSlowMurkaController::Level() {
    return RglLevelController::IsInstanceValid() ? RglLevelController::Instance() : engine::Ref<RglLevelController>();
}

int BossSlowMurkaController::BeamCount() const { return beams != nullptr ? beams->Count() : 0; }

// The state alone is not enough, since the doll is Idle during the song too; it rests once
// DelayTimeToTurn has ended without leaving Idle.
bool BossSlowMurkaController::IsResting() const { return currentState == State::Idle && !IsRoutineRunning(kTurnRoutine); }

void BossSlowMurkaController::Start() {
    if (animationControl != nullptr) {
        engine::Ref<BossSlowMurkaController> self(this);
        animationControl->SetAnimationStateEvent(engine::Ref<engine::Object>(this), [self](engine::TrackEntry&, const engine::RigEvent& e) {
            if (self != nullptr && e.name == "attack") self->TongueAttack();
        });
        animationControl->SetAnimation(idle, true, 1);
    }
    if (beams != nullptr) beams->Prepare();
}

void BossSlowMurkaController::BossStart() {
    ChangeState(State::Idle, true);
    if (auto level = Level()) level->MoveCharacter();
}

// Cuts the cycle short at time-up: from Idle or TurnBack the doll goes straight to Patrol without
// the turn animation. Turn is left alone because its callback leads to Patrol anyway.
void BossSlowMurkaController::PatrolIfTimeup() {
    auto level = Level();
    if (level == nullptr || level->listCharacterNotVictoryAlive.empty()) return;
    if (currentState != State::Turn && currentState != State::Patrol) ChangeState(State::Patrol);
}

// Entering the current state again does nothing unless isReset is set, as BossStart does. The
// state is stored before its handler runs because a handler may change it again: without a rig,
// TurnState moves on to Patrol inside this call.
void BossSlowMurkaController::ChangeState(BossSlowMurkaState state, bool isReset) {
    if (!isReset && state == currentState) return;
    currentState = state;
    StateNormal();
}

void BossSlowMurkaController::StateNormal() {
    switch (currentState) {
        case State::Idle: IdleState(); break;
        case State::Turn: TurnState(); break;
        case State::Patrol: PatrolState(); break;
        case State::TurnBack: TurnBackState(); break;
        case State::None: break;
    }
}

void BossSlowMurkaController::StateUpdate() {
    if (currentState == State::Patrol) PatrolStateUpdate();
}

void BossSlowMurkaController::Sound(GameTool::eSoundName sound) {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(sound, 1);
}

void BossSlowMurkaController::IdleState() {
    if (animationControl != nullptr) animationControl->SetAnimation(idle, true, 1);
    RestartRoutine(kTurnRoutine, DelayTimeToTurn());
}

engine::Routine BossSlowMurkaController::DelayTimeToTurn() {
    {
        auto level = Level();
        // Ending here leaves the doll Idle with no routine running, which is what IsResting
        // reports.
        if (level == nullptr || level->isTimeUp() || level->listCharacterNotVictoryAlive.empty()) co_return;
    }
    if (auto hud = Hud()) hud->SetFillDangerous(0);
    co_await engine::Wait(0.5);
    // The song's length sets both the gauge's fill time and the wait, so a 4 second song brings
    // the turn 4.5 seconds after Idle began. Without a level the previous timeToRotate is used.
    if (auto level = Level()) {
        level->PlayAudioPatrol();
        timeToRotate = level->DurationOfAudioPartrol();
    }
    if (auto hud = Hud()) hud->DoFillDangerous(1, timeToRotate);
    co_await engine::Wait(timeToRotate);
    ChangeState(State::Turn);
}

void BossSlowMurkaController::TurnState() {
    Sound(GameTool::eSoundName::BossSlowMurkaTurn);
    if (animationControl == nullptr) {
        ChangeState(State::Patrol);
        return;
    }
    engine::Ref<BossSlowMurkaController> self(this);
    animationControl->SetAnimationLoopSame(turn, false, 1, [self] {
        if (self != nullptr && self->currentState == State::Turn) self->ChangeState(State::Patrol);
    });
}

void BossSlowMurkaController::PatrolState() {
    listCharacterTarget.clear();
    isAttacking = false;
    currentTimeDelayPatrol = timeDelayPatrol;
    if (auto level = Level()) {
        // The flag goes up before the stop order, so a bot that is slow to stop is already being
        // watched while it runs on.
        level->SetPatrol(true);
        level->StopCharacter();
    }
}

void BossSlowMurkaController::PatrolStateUpdate() {
    if (isAttacking) return;
    auto level = Level();
    if (level == nullptr) return;
    Victims victims;
    // After time-up everybody unfinished is a target, moving or not. Dead() takes victims off the
    // level's lists, so five walkers left over fall in attacks of 2, 2 and 1.
    if (level->isTimeUp() && !level->listCharacterNotVictoryAlive.empty())
        victims = FirstTwo(level->listCharacterNotVictoryAlive);
    else if (!level->listCharacterRglMovingIfPatrol.empty())
        victims = FirstTwo(level->listCharacterRglMovingIfPatrol);
    if (!victims.empty()) {
        Attack(victims);
        return;
    }
    // Counts only in frames without an attack or a victim, and Attack refills it, so the doll
    // keeps watching for timeDelayPatrol after its last attack.
    currentTimeDelayPatrol -= engine::Time::DeltaTime();
    if (currentTimeDelayPatrol <= 0) ChangeState(State::TurnBack);
}

void BossSlowMurkaController::Attack(const Victims& victims) {
    isAttacking = true;
    currentTimeDelayPatrol = timeDelayPatrol;
    auto level = Level();
    for (const auto& victim : victims) {
        listCharacterTarget.push_back(victim);
        // Time-up victims may be standing unfrozen, so they are frozen here; for walkers already
        // waiting the call returns at once.
        victim->WaitingDead();
        if (level != nullptr) level->RemoveCharacterMoving(victim);
    }
    engine::Ref<BossSlowMurkaController> self(this);
    auto done = [self] {
        if (self == nullptr) return;
        self->isAttacking = false;
        self->StopBeams();
    };
    if (animationControl == nullptr) {
        TongueAttack();
        done();
        return;
    }
    animationControl->SetAnimationLoopSame(attack, false, 1, done);
}

void BossSlowMurkaController::TongueAttack() {
    // Going backwards keeps the lower indexes valid while erasing, and the index doubles as the
    // beam number: two victims take beam 1, then beam 0.
    for (int i = static_cast<int>(listCharacterTarget.size()) - 1; i >= 0; --i) {
        auto target = listCharacterTarget[i];
        listCharacterTarget.erase(listCharacterTarget.begin() + i);
        if (target == nullptr) continue;
        engine::Vector3 at = target->GetTransform()->Position();
        Sound(GameTool::eSoundName::BossSlowMurkaAttack);
        target->Dead();
        if (beams != nullptr) beams->Fire(i, {at.x, at.y + 0.5f});
    }
}

void BossSlowMurkaController::StopBeams() {
    if (beams != nullptr) beams->StopAll();
}

void BossSlowMurkaController::TurnBackState() {
    // With the flag down first, a walker that moves during the turning animation is no longer
    // caught.
    if (auto level = Level()) level->SetPatrol(false);
    Sound(GameTool::eSoundName::BossSlowMurkaTurnBack);
    engine::Ref<BossSlowMurkaController> self(this);
    auto back = [self] {
        // Drops a late callback: if PatrolIfTimeup has sent the doll to Patrol meanwhile, it must
        // not fall back to Idle.
        if (self == nullptr || self->currentState != State::TurnBack) return;
        self->ChangeState(State::Idle);
        if (auto level = Level()) level->MoveCharacter();
    };
    if (animationControl == nullptr) {
        back();
        return;
    }
    animationControl->SetAnimation(turnBack, false, 1, back);
}

}  // namespace Modes

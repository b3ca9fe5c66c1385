/*
 * Moves a chasing boss along x, lets it attack the runner it touches and reacts to the race's end.
 * Update moves it while canCheckMove is set, and idling, losing or attacking clears that flag.
 * isAttackingCharacter guards an attack until its animation ends, and Idle and Lose give way to
 * it. After a revive, SetIfCharacterRevive puts the boss back and RunIfCharacterRevive sets it
 * going again.
 */
#include "Modes/Runner/BossRunModeBase.h"

#include "GameTool/Events/EventDispatcher.h"
#include "Modes/Runner/CharacterRunModeBase.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"

namespace Modes {

using GameTool::BossType;
using GameTool::EventDispatcher;
using GameTool::EventID;
using GameTool::eSoundName;

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kRun = "run";
constexpr const char* kAngry = "angry";
constexpr const char* kAngryLoop = "angry_loop";
}  // namespace

// These kinds hold the runner first and leave the kill to a later animation event; the others kill
// on contact.
bool BossRunModeBase::Seizes(BossType kind) {
    return kind == BossType::Cratey || kind == BossType::QuilloBird || kind == BossType::KrondoBront ||
           kind == BossType::Sivvy || kind == BossType::Tiggo;
}

const char* BossRunModeBase::AttackAnimation(BossType kind) {
    // Not the same list as in Seizes: Cratey seizes but still uses "attack_moderun".
    bool strikes = kind == BossType::QuilloBird || kind == BossType::KrondoBront || kind == BossType::Sivvy ||
                   kind == BossType::Tiggo;
    return strikes ? "attack" : "attack_moderun";
}

void BossRunModeBase::SetupStart() {
    if (animationControl == nullptr) return;
    engine::Ref<BossRunModeBase> self(this);
    animationControl->SetAnimationStateEvent(self, [self](engine::TrackEntry&, const engine::RigEvent& e) {
        if (self != nullptr) self->HandleAnimationStateEvent(e.name);
    });
    animationControl->SetAnimation(kIdle, true, 1);
}

void BossRunModeBase::OnEnable() {
    deadListener_ = GameTool::EventCallback::Bind(this, &BossRunModeBase::OnPlayerDead);
    victoryListener_ = GameTool::EventCallback::Bind(this, &BossRunModeBase::OnLoseEvent);
    // Victory and ColliderWin share one callback. The bound callbacks are kept as fields so that
    // OnDisable can remove the same ones it registered.
    winListener_ = victoryListener_;
    EventDispatcher::RegisterListener(EventID::PlayerDead, deadListener_);
    EventDispatcher::RegisterListener(EventID::Victory, victoryListener_);
    EventDispatcher::RegisterListener(EventID::ColliderWin, winListener_);
}

void BossRunModeBase::OnDisable() {
    EventDispatcher::RemoveListener(EventID::PlayerDead, deadListener_);
    EventDispatcher::RemoveListener(EventID::Victory, victoryListener_);
    EventDispatcher::RemoveListener(EventID::ColliderWin, winListener_);
}

void BossRunModeBase::OnPlayerDead() {
    // During an attack Idle returns early, so the attack animation plays to its end even though
    // the runner is released here.
    Idle();
    characterCatch = {};
}

void BossRunModeBase::OnLoseEvent() { Lose(); }

void BossRunModeBase::Update() {
    if (!canCheckMove) return;
    float speed = moveRight ? moveSpeed : moveSpeedDown;
    engine::Vector3 p = GetTransform()->Position();
    float x = p.x + speed * directionMove * engine::Time::DeltaTime();
    // The clamp works on the left side alone: a step that would end at or below minPosXMove stops
    // exactly there, while nothing here limits the way right.
    if (x <= minPosXMove) x = minPosXMove;
    GetTransform()->SetPosition({x, p.y, 0});
}

void BossRunModeBase::DoMoveToXPos(float posX, float speed, std::function<void()> arrived) {
    if (animationControl != nullptr) animationControl->SetAnimation(kRun, true, 1);
    engine::Ref<engine::Transform> t(GetTransform());
    // The earlier move is stopped first, so two tweens do not pull the boss to different places.
    engine::Tweens::KillByTarget(t);
    engine::Tweens::DOMoveX(t, posX, speed).SetSpeedBased(true).SetEase(engine::Ease::Linear).OnComplete(std::move(arrived));
}

void BossRunModeBase::SetDirectionMove(bool right) {
    moveRight = right;
    directionMove = right ? 1.f : -1.f;
}

void BossRunModeBase::Idle() {
    if (isAttackingCharacter) return;
    canCheckMove = false;
    if (animationControl != nullptr) animationControl->SetAnimation(kIdle, true, 1);
}

void BossRunModeBase::Lose() {
    // isLose lets just the first call through, so Victory and ColliderWin arriving together give
    // one roar. During an attack the call is dropped, not put off.
    if (isLose || isAttackingCharacter) return;
    canCheckMove = false;
    isLose = true;
    if (animationControl != nullptr) {
        // A rig without the angry animation falls back to idle; one that has it plays it once and
        // then loops angry_loop.
        if (animationControl->HasAnimation(kAngry)) {
            engine::Ref<GameTool::RigAnimationController> rig = animationControl;
            animationControl->SetAnimationLoopSame(kAngry, false, 1, [rig] {
                if (rig != nullptr) rig->SetAnimation(kAngryLoop, true, 1);
            });
        } else {
            animationControl->SetAnimation(kIdle, true, 1);
        }
    }
    Sound(eSoundName::AngryBoss);
}

void BossRunModeBase::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player") return;
    auto runner = other.GetGameObject()->GetComponent<CharacterRunModeBase>();
    // A dead runner is ignored, so its body touching the boss starts no new attack.
    if (runner != nullptr && !runner->isDead) AttackCharacter(runner);
}

void BossRunModeBase::AttackCharacter(const engine::Ref<CharacterRunModeBase>& runner) {
    if (isAttackingCharacter || runner == nullptr) return;
    characterCatch = runner;
    // Set before the runner is stopped or killed, so an Idle or Lose call that comes in meanwhile
    // cannot cut the attack short.
    isAttackingCharacter = true;
    canCheckMove = false;
    if (Seizes(bossType)) runner->StopCharacterCatch();
    else runner->Dead(bossRunDeadType);
    engine::Ref<BossRunModeBase> self(this);
    auto done = [self] {
        if (self == nullptr) return;
        // The flag must be cleared first, because Idle does nothing while it is set.
        self->isAttackingCharacter = false;
        self->Idle();
    };
    if (animationControl != nullptr) animationControl->SetAnimationLoopSame(AttackAnimation(bossType), false, 1, done);
    else done();
}

// Stops any tweened move before placing the boss at its leftmost x, since the tween would drag it
// away again. It stays out of the chase if canCheckMove was cleared, until RunIfCharacterRevive.
void BossRunModeBase::SetIfCharacterRevive() {
    KillDoMove();
    engine::Vector3 p = GetTransform()->Position();
    GetTransform()->SetPosition({minPosXMove, p.y, 0});
    isAttackingCharacter = false;
}

void BossRunModeBase::RunIfCharacterRevive() {
    canCheckMove = true;
    if (animationControl != nullptr) animationControl->SetAnimation(kRun, true, 1);
}

void BossRunModeBase::KillDoMove() { engine::Tweens::KillByTarget(engine::Ref<engine::Transform>(GetTransform())); }

void BossRunModeBase::Sound(eSoundName name) {
    if (audioControl != nullptr) audioControl->ShotAudioClip(name);
}

// The base answers the two footstep events; subclasses call it first and then handle their own.
void BossRunModeBase::HandleAnimationStateEvent(const std::string& eventName) {
    if (eventName == "l") Sound(eSoundName::MonsterFootStep_L);
    else if (eventName == "r") Sound(eSoundName::MonsterFootStep_R);
}

}  // namespace Modes

/*
 * Drives one crew figure through a night: animation, skin, pickups, seizure, death and pet.
 * Movement and state changes set animator triggers; StartAnimEvent then stores the state number in
 * stateAnim and plays the matching clip. Trigger contacts fill keyDrop or isGetBlood, and
 * CheckHandDragDone turns that into a carrying pose and skin. A seizure freezes the body until
 * ReleaseCatch, whereas DeadState freezes it and hands over to DelaySetParent, which chooses the
 * ending by monster kind. SetDataInit has to run before any freeze, since it records the body type
 * that ReleaseBody restores.
 */
#include "Night/Crew/CharacterManager.h"

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Night/Crew/CharacterDieController.h"
#include "Night/Crew/CharacterStraw.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Crew/MissionOccupant.h"
#include "Night/Crew/ParametersCharacter.h"
#include "Night/Crew/PetController.h"
#include "Night/GameController.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/MonsterNightLink.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/MissionInGameController.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "Presentation/Rig/RigAnimationController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/rig/SkeletonDataLoader.h"

#include <cmath>

namespace Night {
using GameTool::BossType;
using S = STATE_ANIM_CHARACTER;

namespace {
// Chooses among the first count names and caps count at the list size, so a list of 2 asked for 3
// still stays in range. The list must hold at least one name.
const std::string& Pick(const std::vector<std::string>& names, int count) {
    return names[size_t(engine::Random::Range(0, std::min(count, int(names.size()))))];
}

void Shot(GameTool::eSoundName sound) {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(sound);
}

// Gives an empty reference when no menu exists, so callers test the result and skip their HUD
// report.
engine::Ref<GamePlayMenu> Hud() {
    return GamePlayMenu::IsInstanceValid() ? GamePlayMenu::Instance() : engine::Ref<GamePlayMenu>();
}
}  // namespace

CharacterManager::CharacterManager() { MonsterNightLink::Install(); }

void CharacterManager::Awake() {
    // The handler is registered under a string name and takes the state as a plain number. The
    // captured reference is tested before use in case the figure is gone by the time of the call.
    engine::Ref<CharacterManager> self(this);
    RegisterMethod("StartAnimEvent", [self](int s) {
        if (self != nullptr) self->StartAnimEvent(s);
    });
}

void CharacterManager::Start() {
    // The mode has to be known before the skin is built, because SetSkinCharacter switches on it.
    currentMode = StartingNight();
    SetSkinCharacter();
}

GameTool::NightKind CharacterManager::StartingNight() const { return GameController::Rules().kind; }

// ---- Animation protocol ----

void CharacterManager::SetTrigger(const char* name) {
    if (animator != nullptr) animator->SetTrigger(name);
}

// Compares with the last state reported through StartAnimEvent, not with the last trigger sent.
// Until the new state is reported, repeated calls set the same trigger again.
void CharacterManager::TriggerUnless(STATE_ANIM_CHARACTER current, const char* trigger) {
    if (stateAnim != current) SetTrigger(trigger);
}

// Maps the two flags to four states: with isMove and isCarry both true, for instance, the first
// three tests resolve to RUNCARRY. A state that is already current gets no new trigger.
void CharacterManager::SetMoveAnimation() {
    if (!isMove && !isCarry) TriggerUnless(S::IDLE, ParametersCharacter::Idle_param);
    else if (!isMove) TriggerUnless(S::IDLECARRY, ParametersCharacter::IdleCarry_param);
    else if (isCarry) TriggerUnless(S::RUNCARRY, ParametersCharacter::RunCarry_param);
    else TriggerUnless(S::RUN, ParametersCharacter::Run_param);
}

void CharacterManager::StartAnimEvent(int value) {
    // stateAnim is stored before StateName is called, since that function reads it when no outcome
    // or stun flag decides the name.
    stateAnim = static_cast<S>(value);
    state = StateName();
    // Running clips speed up with the figure: percentAnimSpeed of 0.3 gives a playback speed of
    // 2.0, while the other clips keep speed 1.
    float run = 1.7f + percentAnimSpeed;
    switch (stateAnim) {
        case S::IDLE: PlayState(Pick(Idle, int(Idle.size())), true, 1); break;
        case S::RUN: PlayState(Pick(Run, 3), true, run); break;
        case S::IDLECARRY: PlayState(IdleCarry, true, 1); break;
        case S::RUNCARRY: PlayState(Pick(RunCarry, 2), true, run); break;
        case S::DEAD: PlayState(Dead, true, 1); break;
        case S::WIN: PlayState(Pick(Win, 6), true, 1); break;
        case S::LOSE: PlayState(Lose, true, 1); break;
        case S::CAUGHTIDLE: PlayState(Caughtidle, true, 1); break;
        case S::CAUGHTRUN: PlayState(Caughtrun, true, 1); break;
        case S::STUNNED: PlayState(Stunned, true, 1); break;
        // The two boss-attack deaths play once, unlike the looping states above.
        case S::DEADBIRD: PlayState(DeadBird, false, 1); break;
        case S::DEADPUNCH: PlayState(DeadPunch, false, 1); break;
        default: break;  // stored, nothing played
    }
}

void CharacterManager::PlayState(const std::string& name, bool loop, float speed) {
    // Without a skeleton or a skin manager the request is dropped, but the state stored by
    // StartAnimEvent still stands.
    if (skeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(skeleton, name, loop, speed);
}

void CharacterManager::PlayAnimation(const std::string& name, bool loop) { PlayState(name, loop, 1); }

void CharacterManager::RebindAnimator() {
    if (animator == nullptr) return;
    animator->Rebind();
    animator->Update(0);
}

void CharacterManager::SetAnimationStateEvent() {
    if (animationControl == nullptr) return;
    engine::Ref<CharacterManager> self(this);
    animationControl->SetAnimationStateEvent(
        engine::Ref<engine::Object>(this), [self](engine::TrackEntry&, const engine::RigEvent& e) {
            // Forwards to the virtual handler, so a derived figure can react to further event
            // names without registering again.
            if (self != nullptr) self->HandleAnimationStateEvent(e.name);
        });
}

void CharacterManager::HandleAnimationStateEvent(const std::string& eventName) {
    if (eventName == "hit") ShowBloodHitVFX();
}

// ---- Look ----

void CharacterManager::SetSkinCharacter() {
    // A bot flagged isPlayerSkinSet draws its skin from the player's set, so this choice is
    // separate from IsPlayer.
    bool playerSet = IsPlayer() || isPlayerSkinSet;
    const char* prefix = playerSet ? GameTool::CharSkinPath::CharacterControlPath : GameTool::CharSkinPath::CharacterAIPath;
    engine::SkeletonDataPtr data;
    // Prefers the data of the live rig and falls back to the crew skeleton asset, so the skin name
    // can be checked even before the figure has a rig.
    if (skeleton != nullptr && skeleton->GetSkeleton() != nullptr) data = skeleton->GetSkeleton()->DataPtr();
    if (data == nullptr) data = engine::SkeletonDataLoader::Load(CrewLevel::kCrewSkeleton);
    path = GameTool::CharSkinPath::PartName(prefix, idSkin);
    // If no skeleton data could be obtained, the check is skipped and the requested name is kept.
    // With data, a missing skin is logged and replaced by number 0 of the same set.
    if (data != nullptr && data->FindSkin(path) == nullptr) {
        engine::Log::Warning("CharacterManager: no skin part " + path + "; wearing skin 0");
        path = GameTool::CharSkinPath::PartName(prefix, 0);
    }
    // path is settled by now even when nothing can be dressed, and DumpEntry reports it.
    if (skeleton == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) return;
    auto mix = GameTool::MixSkinManager::Instance();
    // Combines the body skin with a skin whose name contains the given part. If nothing matches,
    // no skin is applied and the figure keeps its previous look.
    auto withItem = [&](const std::string& part) {
        if (data == nullptr) return;
        for (const auto& skin : data->skins)
            if (skin != nullptr && skin->Name().find(part) != std::string::npos)
                mix->SetSkinSkeleton(skeleton, {path, skin->Name()});
    };
    using GameTool::NightKind;
    switch (currentMode) {
        case NightKind::Keys:
            if (!isCarry || keyDrop == nullptr) {
                // A player carrying a key changes look only while a menu or the tutorial HUD
                // exists; a bot needs neither.
                mix->SetSkinSkeleton(skeleton, {path});
            } else if (!IsPlayer() || GamePlayMenu::IsInstanceValid() || CrewLevel::TutorialHudExists()) {
                withItem(GameTool::CharSkinPath::PartName(GameTool::CharSkinPath::BirdPath, keyDrop->idIcon));
            }
            break;
        // The tube is worn throughout a blood night, and isGetBlood switches it to the checked
        // variant.
        case NightKind::Blood: withItem(std::string(GameTool::CharSkinPath::TubePath) + (isGetBlood ? "tube_check" : "tube")); break;
        case NightKind::Tasks:
        case NightKind::Race: mix->SetSkinSkeleton(skeleton, {path}); break;
    }
}

void CharacterManager::SetSkeletonColor(engine::Color color) {
    if (skeleton == nullptr) return;
    // A live rig takes the full colour. Without one, just the alpha can be passed on, as opacity.
    if (auto* rig = skeleton->GetSkeleton()) rig->SetColor(color);
    else if (GameTool::MixSkinManager::IsInstanceValid()) GameTool::MixSkinManager::Instance()->SetOpacity(skeleton, color.a);
}

void CharacterManager::SetNameVisible(bool visible) {
    for (auto& label : nameDisplay)
        if (label != nullptr) label->GetGameObject()->SetActive(visible);
}

void CharacterManager::SetShadow(bool on) {
    if (shadow != nullptr) shadow->SetActive(on);
}

bool CharacterManager::ShadowOn() const { return shadow != nullptr && shadow->ActiveSelf(); }

void CharacterManager::SetGhost(bool on) {
    if (skeleton != nullptr) skeleton->SetGhostTrail(on);
}

bool CharacterManager::GhostOn() const { return skeleton != nullptr && skeleton->GhostTrail(); }

void CharacterManager::SetLayer(const char* layer) {
    int index = engine::LayerMask::NameToLayer(layer);
    // An unknown layer name yields a negative index, which is replaced by layer 0.
    GetGameObject()->SetLayer(index < 0 ? 0 : index);
}

void CharacterManager::SetCabinetOpen(const engine::Ref<CabinetItem>& cabinet, bool open) {
    if (cabinet == nullptr) return;
    if (open) cabinet->OpenCabinet();
    else cabinet->CloseCabinet();
    // A closed cabinet counts as occupied and an open one as free, so both facts change together
    // here.
    cabinet->occupied = !open;
}

// Takes the figure out of physics: collider off, body kinematic and not simulated. ReleaseBody is
// the counterpart, and a change to one side usually needs the same change in the other.
void CharacterManager::FreezeBody() {
    if (myBox != nullptr) myBox->SetEnabled(false);
    if (rb2D == nullptr) return;
    rb2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
    rb2D->SetSimulated(false);
    rb2D->SetFreezeRotation(false);
}

void CharacterManager::ReleaseBody() {
    if (rb2D != nullptr) {
        // Restores the type saved by SetDataInit rather than a fixed one, so figures set up with
        // different body types get their own back.
        rb2D->SetBodyType(bodyType_);
        rb2D->SetSimulated(true);
        rb2D->SetFreezeRotation(true);
    }
    if (myBox != nullptr) myBox->SetEnabled(true);
}

// ---- Set-up ----

void CharacterManager::SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet) {
    id_Player = id;
    idSkin = skin;
    namePlayer = name;
    for (auto& label : nameDisplay)
        if (label != nullptr) label->SetText(name);
    isPlayerSkinSet = playerSkinSet;
    // Must be read while the body has its normal type. Called during a freeze, this would save
    // Kinematic, and ReleaseBody would then leave the figure kinematic.
    if (rb2D != nullptr) bodyType_ = rb2D->BodyType();
    SetAnimationStateEvent();
}

// ---- States ----

void CharacterManager::WinState() {
    if (IsOut()) return;
    // The flag is set before StateName so that the stored state reads "win".
    isWin = true;
    state = StateName();
    FreeStation();
    // A seizure is ended before the trigger is set, because ReleaseCatch can rebind the animator
    // and choose a movement state, which would otherwise follow the win trigger.
    ReleaseCatch();
    SetTrigger(ParametersCharacter::Win_param);
    if (audioControl != nullptr) audioControl->ShotAudioClip(GameTool::eSoundName::Wee);
}

void CharacterManager::LoseState() {
    // A figure that is already out keeps its first outcome, and neither its station nor its
    // animation is touched again.
    if (IsOut()) return;
    isLose = true;
    state = StateName();
    FreeStation();
    ReleaseCatch();
    SetTrigger(ParametersCharacter::Lose_param);
}

void CharacterManager::SetCaughtRun() { TriggerUnless(S::CAUGHTRUN, ParametersCharacter::CaughtRun_param); }

void CharacterManager::SetCaughtIdle() { TriggerUnless(S::CAUGHTIDLE, ParametersCharacter::CaughtIdle_param); }

void CharacterManager::StunnedState() {
    // Hiding in a cabinet protects from a stun, and a second stun during the first is ignored, so
    // the trigger is not repeated.
    if (IsOut() || isStunned || isCabinetHide) return;
    isStunned = true;
    state = StateName();
    SetTrigger(ParametersCharacter::Stunned_param);
}

// White with alpha 0 makes the figure invisible while the object itself stays active.
void CharacterManager::FallColor() { SetSkeletonColor({1, 1, 1, 0}); }

void CharacterManager::MoreTime() {
    // Clears the loss before recomputing the name; otherwise the state would go on reading "lose".
    isLose = false;
    state = StateName();
    if (myBox != nullptr) myBox->SetEnabled(true);
}

void CharacterManager::FreeStation() {
    if (mission == nullptr) return;
    MissionOccupant::Release(mission, this);
}

// ---- Pickups ----

void CharacterManager::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.GetGameObject();
    auto key = go->GetComponent<KeyLevel>();
    // The key's own trigger may have handed itself over first in this step.
    bool handedOver = key != nullptr && keyDrop == key && key->carrier.Get() == this && !isCarryDone_;
    // The box limit applies to fresh pickups: with totalBox 1 the first key passes 0 < 1, and a
    // second fails 1 < 1. A key that handed itself over skips the limit because it has already
    // been counted.
    if (handedOver || (go->CompareTag("ItemPullDrag") && currentBox < totalBox)) {
        if (!handedOver && key != nullptr) SetPickItem(key);
        if (keyDrop != nullptr) {
            // The carried key is switched off rather than destroyed; keyDrop still refers to it
            // for its icon and for a later drop. The list is rebuilt after the switch.
            keyDrop->GetGameObject()->SetActive(false);
            RebuildKeyList();
            CheckHandDragDone();
        }
    } else if (go->CompareTag("TargetPointRank")) {
        const std::string& name = go->Name();
        if (name == "finish") {
            // Both tests are needed: a numbered point called "4" also sets currentRoomTarget to 4,
            // but without a win.
            if (currentRoomTarget == 4 && isWin) return;  // finished already: another of its colliders got here first
            WinState();
            if (currentRoomTarget != 4) {
                currentRoomTarget = 4;
                if (auto hud = Hud()) hud->UpgradeRanking(id_Player, 4);
            }
            if (IsPlayer()) {
                if (auto* first = go->GetTransform()->ChildCount() > 0 ? go->GetTransform()->GetChild(0) : nullptr)
                    first->GetGameObject()->SetActive(true);
                if (Hud() != nullptr && GameController::IsInstanceValid()) GameController::Instance()->CheckWin(1, 1);
            }
        } else if (!name.empty() && name.find_first_not_of("0123456789") == std::string::npos && name.size() < 6) {
            // The name is one to five digits here, so the conversion cannot throw or overflow;
            // 99999 is the largest value.
            int n = std::stoi(name);
            // Rank moves forward only. With currentRoomTarget at 2, touching point 1 changes
            // nothing, while point 3 is stored and reported to the HUD.
            if (currentRoomTarget < n) {
                currentRoomTarget = n;
                if (auto hud = Hud()) hud->UpgradeRanking(id_Player, n);
            }
        }
    } else if (go->CompareTag("CaptainZelmo") && !isGetBlood) {
        if (auto captain = go->GetComponent<Monsters::BossCaptainZelmo>()) {
            SetPickBlood(captain);
            CheckHandDragDone();
        }
    }
}

void CharacterManager::SetPickItem(engine::Ref<KeyLevel> key) {
    // Reset before the key is asked, so that the following CheckHandDragDone counts as the first
    // for this key. The handed-over test in OnTriggerEnter2D relies on this flag.
    isCarryDone_ = false;
    // The key does its side (carrier, carried mark, the bots' list) and the same bookkeeping.
    if (key != nullptr && key->TryPickUp(*this)) return;
    // Reached when there is no key or the key did not take the pickup on itself. The figure then
    // does the counting, and removing the tag keeps the key from matching another pickup test.
    keyDrop = key;
    ++currentBox;
    if (key != nullptr) key->GetGameObject()->SetTag("Untagged");
    if (auto hud = Hud()) hud->CheckStateAlive(false, id_Player, currentBox);
}

void CharacterManager::SetPickBlood(engine::Ref<Monsters::BossCaptainZelmo> captain) {
    ++currentBox;
    if (captain == nullptr) return;
    // Losing the tag stops the captain from matching the blood test for other figures that touch
    // him.
    captain->GetGameObject()->SetTag("Untagged");
    captain->ColliderWithPlayer();
    if (auto hud = Hud()) hud->CheckStateAlive(false, id_Player, currentBox);
}

void CharacterManager::CheckHandDragDone() {
    // The flags are set before SetAnimation and SetSkinCharacter, which read them. In task and
    // race nights nothing is carried, so the method leaves without touching pose or skin.
    if (currentMode == GameTool::NightKind::Blood) {
        isGetBlood = true;
    } else if (currentMode == GameTool::NightKind::Keys && keyDrop != nullptr) {
        isCarry = true;
        isCarryDone_ = true;
        if (IsPlayer()) Shot(GameTool::eSoundName::CollectBird);
    } else {
        return;
    }
    SetAnimation();
    SetSkinCharacter();
}

void CharacterManager::KeyCollect() {
    // Ends a carry by delivery: the reference is dropped and the key object is left as it is,
    // unlike KeyDrop, which puts it back into the level. Skin and pose are refreshed last, from
    // the cleared fields.
    keyDrop = {};
    isCarryDone_ = false;
    currentBox = 0;
    isCarry = false;
    isGetBlood = false;
    RebuildKeyList();
    SetSkinCharacter();
    SetAnimation();
}

void CharacterManager::KeyDrop() {
    if (keyDrop == nullptr) return;
    currentBox = 0;
    auto* t = keyDrop->GetTransform();
    // The key keeps its world position while changing parent, and is then moved to the figure.
    // Without a key_point it stays under its present parent.
    if (LevelController::IsInstanceValid() && LevelController::Instance()->key_point != nullptr)
        t->SetParent(LevelController::Instance()->key_point.Get(), true);
    t->SetPosition(GetTransform()->Position());
    t->SetRotation(0);
    keyDrop->GetGameObject()->SetActive(true);
    // The tag makes the key collectable again; SetPickItem or the key's own pickup had taken it
    // out of play.
    keyDrop->GetGameObject()->SetTag("ItemPullDrag");
    keyDrop->carrier = {};
    // Cleared after the last use of the key, and before the rebuild so the list no longer meets a
    // carrier on either side.
    keyDrop = {};
    isCarryDone_ = false;
    RebuildKeyList();
}

void CharacterManager::RebuildKeyList() { CrewLevel::RebuildKeyList(); }

void CharacterManager::SpawnCaptainZelmoWhenDie() {
    if (!isGetBlood || !LevelController::IsInstanceValid()) return;
    for (auto& captain : LevelController::Instance()->listBossCapatin) {
        if (captain == nullptr) continue;
        // Captains still standing are passed over, and the first one that is not gets restored.
        // One carrier therefore brings back at most one captain.
        if (captain->IsStanding()) continue;
        captain->SetEnabled(true);
        captain->Reappear();
        return;
    }
}

void CharacterManager::Revive() {
    // Does the shared part of a revival: blood flag, event with the player's id, HUD and pet. It
    // does not itself clear isDead or undo FreezeBody.
    isGetBlood = false;
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, this, std::any(id_Player));
    if (auto hud = Hud()) hud->CheckStateAlive(false, id_Player, 0);
    if (petControl != nullptr) petControl->SetScare(false);
}

// ---- Death ----

void CharacterManager::DeadState(BossType bossType, engine::Transform* posCaught) {
    if (IsOut()) return;
    isMove = false;
    isDead = true;
    state = StateName();
    // The seizure is cancelled by hand instead of through ReleaseCatch, which would give the body
    // its physics back. A dead figure has to stay frozen.
    seized_ = false;
    StopRoutine("SeizeHold");
    FreeStation();
    if (IsPlayer() && GameController::IsInstanceValid()) GameController::Instance()->CheckLose(false);
    if (auto hud = Hud()) {
        hud->CheckStateAlive(true, id_Player, 0);
        bool crewling = GameController::IsInstanceValid() &&
                        GameController::Instance()->typeCharacter == GameTool::TypeCharacter::Crewling;
        // The first slot that is not null is updated, and then the loop stops. Without a game
        // controller the role counts as not Crewling, so the update still happens.
        if (!hud->taskSlotlist.empty() && !crewling)
            for (auto& slot : hud->taskSlotlist)
                if (slot != nullptr) {
                    slot->UpdateTaskMonster();
                    break;
                }
    }
    FreezeBody();
    if (skeleton != nullptr) {
        if (auto* rig = skeleton->GetSkeleton()) rig->SetScaleX(1);
        else if (GameTool::MixSkinManager::IsInstanceValid()) GameTool::MixSkinManager::Instance()->SetScaleSkeletonX(skeleton, 1);
    }
    SetShadow(false);
    SetAnimation();
    SetLayer("Default");
    // The transform is wrapped in a reference because some endings use it after a wait, when the
    // monster may no longer exist.
    StartRoutine("DelaySetParent", DelaySetParent(bossType, engine::Ref<engine::Transform>(posCaught)));
    if (petControl != nullptr) petControl->SetScare(true);
}

engine::Routine CharacterManager::DelaySetParent(BossType bossType, engine::Ref<engine::Transform> posCaught) {
    // Three kinds wait for their colour delay and then attach the figure to the catcher. The
    // others act without a wait, either with a boss-attack animation or by swapping in a separate
    // death body.
    switch (bossType) {
        case BossType::Wobbo:
        case BossType::Cratey:
            co_await GameTool::GameData::DelayOffColorWithWobbo();
            DeadCaught(posCaught.Get());
            break;
        case BossType::Tessla:
            co_await GameTool::GameData::DelayOffColorWithTessla();
            DeadCaught(posCaught.Get());
            break;
        case BossType::QuilloBird:
        case BossType::KrondoBront: DeadBossAttack(bossType); break;
        case BossType::KrondoBrontHand:
        case BossType::Sivvy:
        case BossType::Dorvo:
        case BossType::Tiggo: DeadNormal(); break;
        default: break;  // SlowMurka, None and unknown kinds: no more
    }
}

// Called by all three death endings. Task and race nights have nothing to return.
void CharacterManager::GiveBackWhatIsCarried() {
    if (currentMode == GameTool::NightKind::Blood) SpawnCaptainZelmoWhenDie();
    else if (currentMode == GameTool::NightKind::Keys) KeyDrop();
}

void CharacterManager::DeadCaught(engine::Transform* posCaught) {
    SetCaughtIdle();
    // Must precede the change of parent below: KeyDrop places the key at the figure's current
    // position, which would otherwise be the catcher's holding point.
    GiveBackWhatIsCarried();
    // Checked again here because the wait may have outlasted the catcher. In that case the figure
    // stays where it died, with the caught pose and sound.
    if (posCaught != nullptr && posCaught->IsAlive()) {
        auto* t = GetTransform();
        // The local transform is reset after parenting, so the figure sits exactly on the holding
        // point whatever scale or rotation it had before.
        t->SetParent(posCaught, false);
        t->SetLocalScale({1, 1, 1});
        t->SetLocalPosition({0, 0, 0});
        t->SetLocalRotation(0);
    }
    Shot(GameTool::eSoundName::Helpme);
    if (skeleton != nullptr) skeleton->SetSortingOrder(1);
}

void CharacterManager::DeadBossAttack(BossType bossType) {
    GiveBackWhatIsCarried();
    SetTrigger(bossType == BossType::KrondoBront ? ParametersCharacter::DeadPunch_param : ParametersCharacter::DeadBird_param);
    if (petControl != nullptr) petControl->SetScare(true);
}

void CharacterManager::DeadNormal() {
    // The figure's own renderer is hidden because a pooled body takes its place; the object stays
    // and can still be revived.
    if (skeleton != nullptr) skeleton->SetRendererEnabled(false);
    GiveBackWhatIsCarried();
    if (GameTool::PoolingManager::IsInstanceValid()) {
        auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::CharacterDie, nullptr,
                                                                     GetTransform()->Position());
        characterDie = item != nullptr ? item->GetGameObject()->GetComponent<CharacterDieController>()
                                       : engine::Ref<CharacterDieController>();
        if (characterDie != nullptr) {
            characterDie->SetAnimDead(idSkin, false);
            float sign = 1;
            if (skeleton != nullptr && skeleton->GetSkeleton() != nullptr) sign = skeleton->GetSkeleton()->ScaleX();
            characterDie->SetScaleX(sign >= 0 ? 1.f : -1.f);
        }
    }
    Shot(GameTool::eSoundName::BodyHitExpressions);
    if (petControl != nullptr) petControl->SetScare(true);
}

void CharacterManager::StopCharacterCatch(bool isRight) {
    if (IsOut()) return;
    isMove = false;
    // Marks a temporary hold, distinct from death: SeizeHold lifts it after kSeizeHold unless
    // DeadState comes first.
    seized_ = true;
    FreezeBody();
    SetAnimation();
    SetLayer("Default");
    // Comes after SetAnimation so that the caught pose is requested last.
    TriggerUnless(S::CAUGHTIDLE, ParametersCharacter::CaughtIdle_param);
    // A negative X scale mirrors the figure: isRight gives -kFigureScale, and ReleaseCatch later
    // restores the positive value.
    GetTransform()->SetLocalScale({isRight ? -kFigureScale : kFigureScale, kFigureScale, 1});
    // Restarting gives a repeated seizure its full hold time instead of the remainder of the
    // earlier one.
    RestartRoutine("SeizeHold", SeizeHold());
}

engine::Routine CharacterManager::SeizeHold() {
    co_await engine::Wait(kSeizeHold);
    if (!isDead) ReleaseCatch();
}

void CharacterManager::ReleaseCatch() {
    // Does nothing for a figure that is not held or is dead, so WinState and LoseState can call it
    // unconditionally.
    if (!seized_ || isDead) return;
    seized_ = false;
    StopRoutine("SeizeHold");
    ReleaseBody();
    SetLayer("Player");
    GetTransform()->SetLocalScale({kFigureScale, kFigureScale, 1});
    // For a figure that is out, the animation is left to the caller. Otherwise the animator is
    // rebound first, and the pose is then chosen from the current movement flags.
    if (!IsOut()) {
        RebindAnimator();
        SetAnimation();
    }
}

// ---- Effects and companions ----

void CharacterManager::ShowBloodHitVFX() {
    if (GameTool::PoolingManager::IsInstanceValid())
        if (auto blood = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::Blood, nullptr,
                                                                          GetTransform()->Position()))
            blood->Disable(3);
    // The sound plays on every second hit: counts 0 and 2 are heard, count 1 is silent. The blood
    // appears regardless.
    if (hitCountBody % 2 == 0) Shot(GameTool::eSoundName::BodyHitExpressions);
    ++hitCountBody;
}

void CharacterManager::CharacterTalk() {
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(GameTool::eSoundName::CharacterTalk);
}

void CharacterManager::CharacterFootStep() {
    if (audioControl != nullptr) audioControl->ShotAudioClipNoAdd(GameTool::eSoundName::CharacterFootStep);
}

void CharacterManager::SpawnPet(int id) {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    // An unknown id is refused before anything is taken from the pool.
    if (!PetController::IsKnownPet(id)) {
        engine::Log::Warning("CharacterManager: no pet with id " + std::to_string(id) + "; " + namePlayer +
                             " goes without a pet");
        return;
    }
    // Half a random point of the unit disc.
    float angle = engine::Random::Range(0.f, 6.2831853f), radius = std::sqrt(engine::Random::Value());
    // The square root above spreads the points evenly over the disc instead of crowding the
    // centre. A draw of 0.25 gives radius 0.5, so the pet starts 0.25 units away.
    engine::Vector2 offset{std::cos(angle) * radius * 0.5f, std::sin(angle) * radius * 0.5f};
    engine::Vector3 at = GetTransform()->Position() + engine::Vector3{offset.x, offset.y, 0};
    at.z = 0;
    auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::Pet, GetTransform()->Parent(), at);
    if (item == nullptr) return;
    auto pet = item->GetGameObject()->GetComponent<PetController>();
    if (pet == nullptr) return;
    pet->SetDataPet(id);
    pet->canFollow = true;
    pet->characterFollow = engine::Ref<CharacterManager>(this);
    // Stored last, so a failed spawn leaves petControl unchanged. Death and revival use it to set
    // the pet's scare.
    petControl = pet;
}

void CharacterManager::InstanceCharStraw() {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    strawObj = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::CharacterStraw, nullptr,
                                                               GetTransform()->Position());
    if (strawObj == nullptr) return;
    if (auto straw = strawObj->GetGameObject()->GetComponent<CharacterStraw>())
        straw->InitData(idSkin, namePlayer, isPlayerSkinSet);
    // The factors 0.5 and 2 cancel out, so the straw figure gets exactly kFigureScale.
    strawObj->GetTransform()->SetLocalScale({0.5f * 2 * kFigureScale, 0.5f * 2 * kFigureScale, 1});
}

// ---- State dump ----

std::string CharacterManager::StateName() const {
    // The order sets the priority: outcomes come before a stun, a stun before hiding, and the
    // animation decides last. A dead figure that had also won reads "dead".
    if (isDead) return "dead";
    if (isWin) return "win";
    if (isLose) return "lose";
    if (isStunned) return "stunned";
    // The shadow tells entering from hidden: while it is still on, the figure is named by its
    // animation instead.
    if (isCabinetHide && !ShadowOn()) return "hidden";
    switch (stateAnim) {
        case S::CAUGHTIDLE:
        case S::CAUGHTRUN: return "caught";
        case S::RUN: return "run";
        case S::RUNCARRY: return "run_carry";
        case S::IDLECARRY: return "idle_carry";
        // The movement flag fills in when the animation has not caught up: IDLE with isMove set
        // reads "run".
        default: return isMove ? "run" : "idle";
    }
}

nlohmann::ordered_json CharacterManager::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    // A key takes precedence over blood, and an icon id of 3 reads "key3". Empty hands give an
    // empty string.
    std::string carried = keyDrop != nullptr ? "key" + std::to_string(keyDrop->idIcon) : isGetBlood ? "blood" : "";
    return {{"id", id_Player},
            {"name", namePlayer},
            {"kind", IsPlayer() ? "player" : "bot"},
            {"alive", !isDead},
            {"x", p.x},
            {"y", p.y},
            {"state", StateName()},
            {"anim", int(stateAnim)},
            {"skin", path},
            {"carried", carried},
            {"hidden", isCabinetHide && !ShadowOn()},
            {"pet", petControl != nullptr ? petControl->idPet : -1}};
}

}  // namespace Night

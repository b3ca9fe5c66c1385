/*
 * Steers a crew figure without a player: it moves a destination marker, and the path agent walks
 * there. Each frame of normal play sets the agent's speed and facing, picks a goal when one is due
 * and then looks around, where a monster in sight can replace that goal with a flight point.
 * Touching a station or a cabinet halts the agent and starts a named routine, which lets it go
 * again after a delay. Changes of state must therefore stop those routines by name, or a figure
 * that is out of play would walk again.
 */
#include "Night/Crew/CharacterAI.h"

#include <algorithm>
#include <cmath>

#include "Data/Profile/GameData.h"
#include "GameTool/Events/EventDispatcher.h"
#include "Monsters/Base/BossManager.h"
#include "Night/Crew/CrewLevel.h"
#include "Night/Crew/MissionOccupant.h"
#include "Night/Hud/GamePlayMenu.h"
#include "Night/Level/LevelController.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/Pickups/KeyLevel.h"
#include "Night/Objects/Race/TargetMoveEndLevel.h"
#include "Night/Objects/MissionInGameController.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"

namespace Night {
using S = STATE_ANIM_CHARACTER;
using Monsters::STATE_ANIM_BOSS;

namespace {
float Now() { return float(engine::Time::Now()); }
}  // namespace

void CharacterAI::Start() {
    CharacterManager::Start();
    Init();
    if (boxCollision != nullptr) boxCollision->SetEnabled(Rules().solidCrew);
}

void CharacterAI::Init() {
    currentSpeed(8);
    // One box is a full load: MoveAI treats the bot as full once currentBox reaches this.
    totalBox = 1;
    if (LevelController::IsInstanceValid()) {
        auto level = LevelController::Instance();
        aiDestination = level->SetTargetAI();
        if (pathAgent != nullptr && level->pathGrid != nullptr) pathAgent->graph = level->pathGrid;
    }
    // Agent and bot share one transform as the marker, so moving it in SetMarker is enough to
    // redirect the agent.
    if (pathAgent != nullptr) pathAgent->target = aiDestination;
    state_machine = STATECHARACTER_MACHINE::MOVEAI;
    // The bubble starts folded away.
    if (textSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(textSkeleton, idleName, false, 1);
    SetMarker(GetPosMove());
    SetCanMove(true);
}

void CharacterAI::SetCanMove(bool on) {
    if (pathAgent != nullptr) pathAgent->SetCanMove(on);
}

void CharacterAI::SetMarker(engine::Vector3 at) {
    // Goals are flattened to z 0. Without a marker the agent gets the point directly, and
    // NearMarker then reports arrival at once, so a bot with room for a box picks a new goal every
    // frame.
    if (aiDestination != nullptr) aiDestination->SetPosition({at.x, at.y, 0});
    else if (pathAgent != nullptr) pathAgent->SetDestination({at.x, at.y});
}

bool CharacterAI::NearMarker() const {
    if (aiDestination == nullptr) return true;
    engine::Vector3 d = GetTransform()->Position() - aiDestination->Position();
    // The distance counts z as well. From (3, 4, 0) to a marker at (4, 4, 0) it is 1, which is
    // under kArrival (1.2) and counts as arrived; a marker at (5, 4, 0) does not.
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < kArrival;
}

engine::Ref<RoomControl> CharacterAI::CurrentRoom() const {
    if (!LevelController::IsInstanceValid()) return {};
    const auto& rooms = LevelController::Instance()->listRoomcontrol;
    // An index below zero or past the last room gives an empty reference, which callers read as
    // having no room left to cross.
    if (currentRoomTarget < 0 || size_t(currentRoomTarget) >= rooms.size()) return {};
    return rooms[size_t(currentRoomTarget)];
}

engine::Vector3 CharacterAI::GetPosMove() const {
    // With no level there is nowhere to go, so the bot's own position serves as its goal.
    if (!LevelController::IsInstanceValid()) return GetTransform()->Position();
    auto level = LevelController::Instance();
    if (Rules().crewRunsRooms) {
        if (auto room = CurrentRoom()) return room->GetPosRoom();
        // Past the level's last room only the finish is left.
        if (level->targetMoveEnd != nullptr) return level->targetMoveEnd->GetTransform()->Position();
    }
    // Also the last resort on a night run through rooms, when there is neither a current room nor
    // a finish.
    engine::Vector2 cell = level->GetPosRoamingGrid();
    return {cell.x, cell.y, 0};
}

bool CharacterAI::WayOnOpen() const {
    auto room = CurrentRoom();
    // Having no room, or a room without a door, counts as a free way, so a bot past the last room
    // is sent on to the finish.
    return room == nullptr || room->doorRoom == nullptr || !room->doorRoom->opened;
}

engine::Vector3 CharacterAI::FinishSide() {
    if (!LevelController::IsInstanceValid() || LevelController::Instance()->targetMoveEnd == nullptr) return GetPosMove();
    engine::Vector3 end = LevelController::Instance()->targetMoveEnd->GetTransform()->Position();
    // Only x is spread, so bots do not all make for one point: a finish at x 10 gives goals from
    // 8.4 to 11.6 at the same y.
    posEndRandom = {end.x + engine::Random::Range(-kRaceSpread, kRaceSpread), end.y};
    return {posEndRandom.x, posEndRandom.y, 0};
}

engine::Vector3 CharacterAI::GetPosEscape(engine::Vector3 monster) const {
    bool monsterRight = monster.x > GetTransform()->Position().x;
    // Sides are judged by x alone. With the bot at x 2 and the monster at x 5, a point at x 4 will
    // do and one at x 6 will not. At equal x the monster counts as being on the left, so points to
    // its right are taken.
    auto onMySide = [&](const engine::Vector3& p) { return monsterRight ? p.x < monster.x : p.x > monster.x; };
    auto distance = [&](const engine::Vector3& p) {
        // Left squared, since the distances are only compared with each other.
        return (p.x - monster.x) * (p.x - monster.x) + (p.y - monster.y) * (p.y - monster.y);
    };
    // This is the first of the kEscapeDraws draws, so the loop below starts at 1 and adds at most
    // 15 more. A draw on the bot's side ends the search at once; otherwise the farthest one is
    // kept.
    engine::Vector3 best = GetPosMove();
    if (onMySide(best)) return best;
    for (int draw = 1; draw < kEscapeDraws; ++draw) {
        engine::Vector3 p = GetPosMove();
        if (onMySide(p)) return p;
        if (distance(p) > distance(best)) best = p;
    }
    return best;
}

// ---- Every frame ----

void CharacterAI::Update() {
    // Comes before the check for being out of play, so the agent's top speed is kept up to date
    // even while the bot is stunned.
    CheckDirFace();
    if (isDead || isWin || isStunned || isLose) return;
    // A bot without extra speed is left alone here. isMove still holds the previous frame's value
    // at this point, as it is refreshed further down.
    if (plusSpeed != 0) {
        if (isMove && (stateAnim == S::RUN || stateAnim == S::RUNCARRY)) {
            if (!GhostOn()) SetGhost(true);
        } else if (!isMove && GhostOn()) {
            SetGhost(false);
        }
    }
    // The agent decides whether the bot moves. Code that changes isMove must call SetCanMove as
    // well, or this line undoes the change.
    isMove = pathAgent != nullptr && pathAgent->CanMove();
    MoveAI();
}

void CharacterAI::CheckDirFace() {
    if (pathAgent == nullptr) return;
    // With the starting speed of 8, no extra speed and a balanceSpeed of 2.5 the bot runs at 5.5.
    pathAgent->SetMaxSpeed(currentSpeed() + plusSpeed - balanceSpeed);
    if (!pathAgent->CanMove() || skeleton == nullptr) return;
    float x = pathAgent->DesiredVelocity().x;
    // Going straight up or down keeps the last facing.
    if (x == 0) return;
    if (auto* rig = skeleton->GetSkeleton()) rig->SetScaleX(x > 0 ? 1.f : -1.f);
}

void CharacterAI::SetAnimation() { SetMoveAnimation(); }

void CharacterAI::MoveAI() {
    if (state_machine != STATECHARACTER_MACHINE::MOVEAI || isDead || isWin || isStunned || isLose) return;
    if (stateAnim == S::IDLE) SetAnimation();
    bool full = currentBox >= totalBox;
    // A bot with room for a box keeps its goal until it arrives there; only then is the next one
    // chosen.
    if (!full && NearMarker()) {
        if (Rules().crewRunsRooms) {
            // With the way on open the bot makes for the finish; while its room's door is
            // closed it waits about the room.
            SetMarker(WayOnOpen() ? FinishSide() : GetPosMove());
        } else {
            std::vector<engine::Ref<KeyLevel>> keys = CrewLevel::KeysLying();
            bool rush = GamePlayMenu::IsInstanceValid() && GamePlayMenu::Instance()->currentTimeCountdown <= kKeyRushSeconds;
            // In the rush one of the lying keys is picked at random. The index relies on the
            // integer Range leaving out its upper bound. Before the rush lying keys do not steer
            // the bot, which roams on.
            if (rush && !keys.empty()) {
                // The key's position is copied into the marker, so the bot still walks to that
                // spot if someone else takes the key first.
                SetMarker(keys[size_t(engine::Random::Range(0, int(keys.size())))]->GetTransform()->Position());
            } else if (keys.empty() && currentBox != 0) {
                SetMarker(CrewLevel::DeliveryPoint());
            } else {
                SetMarker(GetPosMove());
            }
        }
    } else if (full) {
        engine::Vector3 delivery = CrewLevel::DeliveryPoint();
        // Exact comparison works because SetMarker copies x and y unchanged. It keeps the marker
        // from being set again on every frame of the walk.
        bool atDelivery = aiDestination != nullptr && aiDestination->Position().x == delivery.x &&
                          aiDestination->Position().y == delivery.y;
        // A fleeing bot with a full load keeps its escape point until it gets there. The branch
        // below then ends the flight, and on the next frame the marker returns to the delivery
        // point.
        if (!runEscape && !atDelivery) {
            SetMarker(delivery);
        } else if (NearMarker()) {
            SetMarker(GetPosMove());
            runEscape = false;
        }
    }
    HandAttack();
    // Comes last so that a flight started here overrides the goal chosen above.
    FindTarget();
}

// Whether `go` stands in the world on the bot's layers and reaches into the detect box: a crew
// figure by its body collider's bounds (a dead figure's is off), anything else by its position,
// within kSightReach outside the box.
bool CharacterAI::InSight(const engine::GameObject& go, const engine::Collider2D* body, const engine::Rect& box) const {
    // A mask of 0 is taken as no restriction, so such a bot looks at every layer.
    uint32_t mask = layerComunicate != 0 ? layerComunicate : engine::Physics2D::kAllLayers;
    if (!go.ActiveInHierarchy() || (mask & (1u << unsigned(go.Layer()))) == 0) return false;
    if (body != nullptr) return body->Enabled() && body->IsInWorld() && body->Bounds().Overlaps(box);
    engine::Vector3 p = go.GetTransform()->Position();
    // With a detect box from x -3 to 3 and a kSightReach of 1, a monster at x 3.9 is in sight and
    // one at x 4.1 is not.
    return p.x >= box.x - kSightReach && p.x <= box.x + box.width + kSightReach && p.y >= box.y - kSightReach &&
           p.y <= box.y + box.height + kSightReach;
}

void CharacterAI::FindTarget() {
    engine::Vector3 me = GetTransform()->Position();
    // The box is centred on the bot, and radiusDetect holds its full width and height: at (5, 5)
    // with (6, 4) it spans x 2 to 8 and y 3 to 7.
    engine::Rect box{me.x - radiusDetect.x / 2, me.y - radiusDetect.y / 2, radiusDetect.x, radiusDetect.y};
    targetRun.clear();
    seenMonsters_.clear();
    bool crewInSight = false;
    if (LevelController::IsInstanceValid()) {
        auto level = LevelController::Instance();
        // Another crew figure or a straw doll one of them dropped (all carry the tag "Player").
        auto seeFigure = [&](engine::GameObject* go, const engine::Ref<engine::Collider2D>& body) {
            // Only the bot's own figure is skipped, so a doll it dropped itself still counts as
            // company.
            if (go == nullptr || go == GetGameObject() || !go->CompareTag("Player")) return;
            if (InSight(*go, body.Get(), box)) {
                if (body != nullptr) targetRun.push_back(body);
                crewInSight = true;
            }
        };
        for (auto& figure : level->listCharacter) {
            if (figure == nullptr) continue;
            seeFigure(figure->GetGameObject(), figure->myBox);
            // A doll is passed without a collider, so it is judged by its position and does not
            // enter targetRun.
            if (figure->strawObj != nullptr) seeFigure(figure->strawObj->GetGameObject(), {});
        }
        for (auto& monster : level->listMonster) {
            if (monster == nullptr) continue;
            engine::GameObject* go = monster->GetGameObject();
            if (!go->CompareTag("Boss") || !InSight(*go, nullptr, box)) continue;
            engine::Vector3 p = go->GetTransform()->Position();
            seenMonsters_.push_back({monster, (p.x - me.x) * (p.x - me.x) + (p.y - me.y) * (p.y - me.y)});
        }
    }
    if (crewInSight && Now() > timeTalk) {
        // Set before the rolls, so a look where both fail also costs the full 5 seconds. The rolls
        // are independent: sound and bubble can come together, and about 23 times in 100 (0.65 *
        // 0.35) neither does.
        timeTalk = Now() + kTalkInterval;
        if (engine::Random::Range(0.f, 1.f) < kTalkSoundChance) CharacterTalk();
        if (engine::Random::Range(0.f, 1.f) < kBubbleChance)
            ShowBubble(funName[size_t(engine::Random::Range(0, int(funName.size())))]);
    }
    // The nearest monster first: it is the one fled from.
    std::stable_sort(seenMonsters_.begin(), seenMonsters_.end(),
                     [](const SeenMonster& a, const SeenMonster& b) { return a.distance < b.distance; });
    for (const SeenMonster& seen : seenMonsters_) {
        if (seen.monster == nullptr) continue;
        if (!runEscape) {
            bossTarget = seen.monster;
            // A monster in one of its carrying states is not fled from. It still becomes
            // bossTarget, and the next nearest one gets its chance to start the flight.
            if (bossTarget->stateAnim != STATE_ANIM_BOSS::IDLECARRY && bossTarget->stateAnim != STATE_ANIM_BOSS::RUNCARRY) {
                if (engine::Random::Range(0.f, 1.f) < kBubbleChance)
                    ShowBubble(funName[size_t(engine::Random::Range(0, int(funName.size())))]);
                runEscape = true;
                runToMission = false;
                SetMarker(GetPosEscape(seen.monster->GetTransform()->Position()));
            }
        }
        // Either outcome moves the timer ahead, so one look rolls at most once however many
        // monsters are in sight. At 100 s a hit blocks the next roll until 110 s, a miss until 102
        // s.
        if (botUseStraw && Now() > timeDropStraw) {
            if (engine::Random::Range(0.f, 1.f) < kStrawChance) {
                timeDropStraw = Now() + kStrawRetryDropped;
                InstanceCharStraw();
            } else {
                timeDropStraw = Now() + kStrawRetryMissed;
            }
        }
    }
}

void CharacterAI::ShowBubble(const std::string& name) {
    if (textSkeleton == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) return;
    countShowText = 0;
    // The animation may outlast the bot, so the callback holds a checked reference instead of
    // using this.
    engine::Ref<CharacterAI> self(this);
    GameTool::MixSkinManager::Instance()->SetAnimation(textSkeleton, name, true, 1, [self] {
        if (self == nullptr) return;
        // The count is read before it is raised: successive calls see 0, 1, 2 and 3, and the
        // fourth folds the bubble away, as kBubbleLoops is 4.
        if (self->countShowText >= kBubbleLoops - 1 && GameTool::MixSkinManager::IsInstanceValid())
            GameTool::MixSkinManager::Instance()->SetAnimation(self->textSkeleton, self->idleName, false, 1);
        ++self->countShowText;
    });
}

// ---- States ----

void CharacterAI::StopTask() {
    // Left running, the routine would still report the task as completed after the station had
    // been freed.
    StopRoutine("DelayCompleteMission");
    FreeStation();
}

void CharacterAI::WinState() {
    // Each of these three routines ends its wait by letting the agent move again, which would send
    // a winner walking.
    StopRoutine("DelayStunned");
    StopRoutine("DelayCompleteMission");
    StopRoutine("DelayHideCabinetAI");
    CharacterManager::WinState();
    SetCanMove(false);
    SetGhost(false);
}

void CharacterAI::LoseState() {
    StopRoutine("DelayStunned");
    if (!IsOut()) StopTask();
    CharacterManager::LoseState();
    SetCanMove(false);
    SetGhost(false);
}

void CharacterAI::DeadState(GameTool::BossType bossType, engine::Transform* posCaught) {
    // A second catch, or one after the night is decided for this bot, changes nothing.
    if (IsOut()) return;
    StopRoutine("DelayStunned");
    CharacterManager::DeadState(bossType, posCaught);
    if (textSkeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(textSkeleton, idleName, false, 1);
    // With the collider off, InSight no longer reports this body to the other bots.
    if (boxCollision != nullptr) boxCollision->SetEnabled(false);
    SetNameVisible(false);
    SetGhost(false);
    StopRoutine("DelayCompleteMission");
    StopRoutine("DelayHideCabinetAI");
    SetCanMove(false);
}

void CharacterAI::StunnedState() {
    // Kept from before the base call, so the task is dropped only when the bot goes from not
    // stunned to stunned.
    bool was = isStunned;
    CharacterManager::StunnedState();
    if (isStunned && !was && IsWorkingStation()) {
        // The task is dropped: the station is free for the next figure.
        StopTask();
        SetMarker(GetPosMove());
    }
    StartRoutine("DelayStunned", DelayStunned());
}

engine::Routine CharacterAI::DelayStunned() {
    if (IsOut() || isStunned || isCabinetHide) co_await engine::NextFrame();
    isMove = false;
    SetCanMove(false);
    co_await GameTool::GameData::DelayStunnedCharacter();
    isMove = true;
    // Update skips a stunned bot, so until this is cleared it neither picks goals nor looks
    // around.
    isStunned = false;
    SetCanMove(true);
    RebindAnimator();
    SetAnimation();
}

void CharacterAI::Accelation_Skill() {
    // CheckDirFace adds this to the agent's top speed, and a value other than 0 also turns on the
    // ghost handling in Update.
    plusSpeed = GameTool::GameData::CurrentStatsCharacter().skillplayer.plusSpeedMove;
    percentAnimSpeed = 0.5f;
}

void CharacterAI::MoreTime() {
    // A bot that has already finished a night run through rooms keeps its win; otherwise extra
    // time takes the win back and sends it running.
    if (Rules().crewRunsRooms && isWin) return;
    CharacterManager::MoreTime();
    RebindAnimator();
    isMove = true;
    SetCanMove(true);
    isWin = false;
    SetAnimation();
}

// ---- Stations and cabinets ----

void CharacterAI::OnTriggerEnter2D(engine::Collider2D& other) {
    CharacterManager::OnTriggerEnter2D(other);
    engine::GameObject* go = other.GetGameObject();
    bool busy = IsOut() || isCabinetHide || isStunned;
    if (go->CompareTag("Mission")) {
        auto station = go->GetComponent<MissionInGameController>();
        if (busy || station == nullptr) return;
        mission = station;
        // Only a station that is neither done nor being worked is claimed. At another one the bot
        // just picks a new goal and walks on.
        if (!station->completed && !station->waiting) {
            MissionOccupant::Claim(station, this);
            isMove = false;
            SetCanMove(false);
            SetAnimation();
            StartRoutine("DelayCompleteMission", DelayCompleteMission());
        } else {
            timeMission = Now() + 10;
            SetMarker(GetPosMove());
            isMove = true;
            SetCanMove(true);
            runToMission = false;
        }
    } else if (go->CompareTag("Cabinet")) {
        cabinet_Item = go->GetComponent<CabinetItem>();
        if (cabinet_Item == nullptr || busy || cabinet_Item->occupied || isCanCabinet || isCarry) return;
        // Despite its name this blocks cabinets: it stays set through the hiding and the pause
        // after it, so the bot cannot slip straight back in.
        isCanCabinet = true;
        isCabinetHide = true;
        if (ShadowOn()) {
            SetShadow(false);
            SetLayer("Default");
            SetSkeletonColor({1, 1, 1, 0});
            isMove = false;
            SetCanMove(false);
            SetNameVisible(false);
            SetCabinetOpen(cabinet_Item, false);
            SetAnimation();
            StartRoutine("DelayHideCabinetAI", DelayHideCabinetAI());
        }
    }
}

void CharacterAI::OnTriggerExit2D(engine::Collider2D& other) {
    engine::GameObject* go = other.GetGameObject();
    if (IsOut() || isStunned) return;
    if (go->CompareTag("Mission")) {
        auto station = go->GetComponent<MissionInGameController>();
        // Walking away from the station it worked frees it; a station set waiting by anyone
        // else is left alone.
        if (station != nullptr && MissionOccupant::Of(station).Get() == this) {
            // The routine has to end together with the claim, or it would complete a task the bot
            // has walked away from.
            StopRoutine("DelayCompleteMission");
            MissionOccupant::Release(station, this);
        }
    } else if (go->CompareTag("Cabinet")) {
        auto cabinet = go->GetComponent<CabinetItem>();
        if (!isCabinetHide || cabinet == nullptr || cabinet->occupied) return;
        // DelayHideCabinetAI makes the bot visible but leaves this flag set. Walking out of the
        // cabinet's trigger clears it, and until then the bot counts as busy for stations and
        // cabinets.
        isCabinetHide = false;
        SetLayer("Player");
        SetSkeletonColor({1, 1, 1, 1});
        SetShadow(true);
        SetCabinetOpen(cabinet, true);
        SetNameVisible(true);
        cabinet_Item = {};
        SetAnimation();
    }
}

void CharacterAI::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider == nullptr) return;
    engine::GameObject* go = collision.collider->GetGameObject();
    bool openDoor = false;
    if (go->CompareTag("Door"))
        if (auto* parent = go->GetTransform()->Parent())
            if (auto door = parent->GetGameObject()->GetComponent<DoorObject>()) openDoor = door->opened;
    if (openDoor || go->CompareTag("Cabinet")) SetMarker(GetPosMove());
}

engine::Routine CharacterAI::DelayCompleteMission() {
    // Copied because touching another station during the wait can replace the mission field.
    engine::Ref<MissionInGameController> station = mission;
    co_await GameTool::GameData::DelayCompleteMission();
    if (station != nullptr) {
        // The player's figure listens for this event too and compares the task with the one it is
        // at, so a bot's work can pay the player's bonus.
        GameTool::EventDispatcher::PostEvent(GameTool::EventID::MissionCompleled, this, std::any(station->missionIngameName));
        MissionOccupant::Release(station, this);
    }
    SetMarker(GetPosMove());
    SetShadow(true);
    SetNameVisible(true);
    isMove = true;
    runToMission = false;
    SetCanMove(true);
}

engine::Routine CharacterAI::DelayHideCabinetAI() {
    co_await GameTool::GameData::DelayHideCabinetAI();
    SetLayer("Player");
    SetSkeletonColor({1, 1, 1, 1});
    SetShadow(true);
    SetCabinetOpen(cabinet_Item, true);
    isMove = true;
    runToMission = false;
    SetCanMove(true);
    SetAnimation();
    // The same delay runs twice: first as the time spent hidden, then as the pause before the next
    // cabinet may be used.
    co_await GameTool::GameData::DelayHideCabinetAI();
    isCanCabinet = false;
}

nlohmann::ordered_json CharacterAI::DumpEntry() const {
    auto entry = CharacterManager::DumpEntry();
    // A bot without an agent reports 0 here, and one without a marker gets no marker entry at all.
    entry["path"] = pathAgent != nullptr ? int(pathAgent->Path().size()) : 0;
    entry["searches"] = pathAgent != nullptr ? pathAgent->SearchCount() : 0;
    entry["escape"] = runEscape;
    entry["task"] = IsWorkingStation();
    if (aiDestination != nullptr) {
        engine::Vector3 m = aiDestination->Position();
        entry["marker"] = {m.x, m.y};
    }
    return entry;
}

}  // namespace Night

#include "Night/Crew/CharacterManager.h"

#include "Monsters/BossCaptainZelmo.h"
#include "Night/GameController.h"
#include "Night/Objects/CabinetItem.h"
#include "Night/Objects/KeyLevel.h"
#include "Night/Objects/MissionInGameController.h"
#include "Presentation/MixSkinManager.h"

namespace Night {

void CharacterManager::SetDataInit(int id, int skin, const std::string& name, bool playerSkinSet) {
    id_Player = id;
    idSkin = skin;
    namePlayer = name;
    isPlayerSkinSet = playerSkinSet;
    if (skeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetSkinSkeleton(skeleton, {"Char/B" + std::to_string(skin)});
    PlayAnimation("idle", true);
}

void CharacterManager::WinState() {
    state = "win";
    PlayAnimation("dance_2", true);
}

void CharacterManager::LoseState() {
    if (isDead) return;
    state = "lose";
    PlayAnimation("idle", true);
}

void CharacterManager::DeadState(GameTool::BossType, engine::Transform*) {
    if (isDead) return;
    isDead = true;
    state = "dead";
    if (IsPlayer() && GameController::IsInstanceValid()) GameController::Instance()->CheckLose(false);
}

void CharacterManager::Revive() {
    isDead = false;
    state = "idle";
    PlayAnimation("idle", true);
}

void CharacterManager::StopCharacterCatch(bool isRight) {
    GetTransform()->SetLocalScale({isRight ? -0.5f : 0.5f, 0.5f, 0});
    PlayAnimation("caught_idle", true);
}

void CharacterManager::SetCaughtIdle() { PlayAnimation("caught_idle", true); }

void CharacterManager::SetCaughtRun() { PlayAnimation("caught_run", true); }

void CharacterManager::FallColor() {
    if (skeleton != nullptr && skeleton->GetSkeleton() != nullptr) skeleton->GetSkeleton()->SetColor(engine::Color{1, 1, 1, 0});
}

void CharacterManager::StunnedState() {
    if (isDead || isWin || isLose || isStunned || isCabinetHide) return;
    isStunned = true;
    PlayAnimation("stun", true);
}

void CharacterManager::SetPickBlood(engine::Ref<Monsters::BossCaptainZelmo> captain) {
    ++currentBox;
    if (captain != nullptr) captain->ColliderWithPlayer();
}

void CharacterManager::SpawnCaptainZelmoWhenDie() {}

void CharacterManager::KeyCollect() {
    currentBox = 0;
    isCarry = false;
    keyDrop = {};
}

nlohmann::ordered_json CharacterManager::DumpEntry() const {
    engine::Vector3 p = GetTransform()->Position();
    return {{"id", id_Player}, {"name", namePlayer}, {"kind", IsPlayer() ? "player" : "bot"},
            {"alive", !isDead},  {"x", p.x},          {"y", p.y},
            {"state", state}};
}

void CharacterManager::PlayAnimation(const std::string& name, bool loop) {
    if (skeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(skeleton, name, loop, 1);
}

}  // namespace Night

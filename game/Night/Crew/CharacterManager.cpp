#include "Night/Crew/CharacterManager.h"

#include "Night/GameController.h"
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

void CharacterManager::PlayAnimation(const std::string& name, bool loop) {
    if (skeleton != nullptr && GameTool::MixSkinManager::IsInstanceValid())
        GameTool::MixSkinManager::Instance()->SetAnimation(skeleton, name, loop, 1);
}

}  // namespace Night

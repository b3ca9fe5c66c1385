/*
 * Runs the life of one pooled doll: InitData dresses and arms it, Caughted disarms it, and FallOff
 * deactivates it. Between the last two, DelayAnim waits and then plays the collapse, whose
 * completion callback calls FallOff. A doll can be used again, so InitData has to undo everything
 * a previous catch left behind.
 */
#include "Night/Crew/CharacterStraw.h"

#include "Data/Profile/GameData.h"
#include "Night/MonsterNightLink.h"
#include "Presentation/Rig/CharSkinPath.h"
#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"

namespace Night {

CharacterStraw::CharacterStraw() { MonsterNightLink::Install(); }

void CharacterStraw::InitData(int idSkin, const std::string& name, bool botHasSkin) {
    caught = false;
    // Drops a DelayAnim still waiting from an earlier use, which would otherwise collapse the
    // newly dressed doll.
    StopAllRoutines();
    auto mix = GameTool::MixSkinManager::IsInstanceValid() ? GameTool::MixSkinManager::Instance()
                                                            : engine::Ref<GameTool::MixSkinManager>();
    if (mix != nullptr && ske_animation != nullptr) mix->ClearAllTrack(ske_animation);
    if (txtName != nullptr) {
        txtName->SetText(name);
        txtName->SetEnabled(true);
    }
    path = GameTool::CharSkinPath::PartName(
        botHasSkin ? GameTool::CharSkinPath::CharacterControlPath : GameTool::CharSkinPath::CharacterAIPath, idSkin);
    if (mix != nullptr && ske_animation != nullptr) {
        mix->SetSkinSkeleton(ske_animation, {path});
        mix->SetAnimation(ske_animation, strawName, true, 1);
    }
    if (myBox != nullptr) myBox->SetEnabled(true);
}

void CharacterStraw::Caughted() {
    // A second strike during the delay or the collapse changes nothing, so one routine runs per
    // use.
    if (caught) return;
    caught = true;
    if (myBox != nullptr) myBox->SetEnabled(false);
    if (txtName != nullptr) txtName->SetEnabled(false);
    StartRoutine("DelayAnim", DelayAnim());
}

engine::Routine CharacterStraw::DelayAnim() {
    co_await GameTool::GameData::DelayOffColorWithWobbo();
    // With no animation to play, no completion callback would come, so the doll is deactivated
    // directly.
    if (ske_animation == nullptr || !GameTool::MixSkinManager::IsInstanceValid()) {
        FallOff();
        co_return;
    }
    engine::Ref<CharacterStraw> self(this);
    GameTool::MixSkinManager::Instance()->SetAnimation(ske_animation, strawCaught, false, 1, [self] {
        if (self != nullptr) self->FallOff();
    });
}

void CharacterStraw::FallOff() { GetGameObject()->SetActive(false); }

}  // namespace Night

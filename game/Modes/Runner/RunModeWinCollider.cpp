/*
 * Ends the run when the player's trigger contact reaches the finish: it sends the runner to its
 * victory, drops the gate, vibrates and posts ColliderWin. The contact counts once, and only while
 * a game manager exists that is not already in Victory.
 */
#include "Modes/Runner/RunModeWinCollider.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "Modes/Runner/CharacterRunModeBase.h"
#include "Modes/Runner/RunModeGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"

namespace Modes {

void RunModeWinCollider::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetGameObject()->Tag() != "Player" || passed_) return;
    if (!RunModeGameManager::IsInstanceValid() ||
        RunModeGameManager::Instance()->typeGamePlayStatus == TypeGamePlayStatus::Victory)
        return;
    auto runner = other.GetGameObject()->GetComponent<CharacterRunModeBase>();
    // Leaving here before the flag is set keeps the gate open for a later contact with the real
    // runner.
    if (runner == nullptr) return;
    passed_ = true;  // the runner's capsule and its slide shape count as one pass
    runner->RunToVictory();
    CloseGate();
    if (GameTool::VibrationManager::IsInstanceValid())
        GameTool::VibrationManager::Instance()->Vibrate(GameTool::HapticType::MediumImpact);
    GameTool::PostEvent(this, GameTool::EventID::ColliderWin);
}

void RunModeWinCollider::CloseGate() {
    if (gateTrans != nullptr) {
        // An earlier tween on the leaf would fight this one over the same height.
        engine::Tweens::KillByTarget(gateTrans);
        engine::Tweens::DOLocalMoveY(gateTrans, kClosedY, 0.5f).SetEase(engine::Ease::InQuad).SetDelay(0.2f);
    }
    // The delayed call holds a checked reference, since the gate may be destroyed within that half
    // second.
    engine::Ref<RunModeWinCollider> self(this);
    Invoke("AudioClose", 0.5f, [self] {
        if (self != nullptr) self->AudioClose();
    });
}

void RunModeWinCollider::AudioClose() {
    if (GameTool::AudioManager::IsInstanceValid()) GameTool::AudioManager::Instance()->Shot(GameTool::eSoundName::DoorClose, 1);
}

}  // namespace Modes

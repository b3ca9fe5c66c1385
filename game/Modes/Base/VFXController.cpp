/*
 * Fans play and stop out to a group of particle systems and passes sound calls to an optional
 * source; a null reference turns the call into a no-op.
 */
#include "Modes/Base/VFXController.h"

#include "engine/core/GameObject.h"

namespace Modes {

void VFXController::PlayParticle(bool play) {
    if (particleSys == nullptr) return;
    for (auto& system : particleSys->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (play) system->Play();
        else system->Stop();
    }
}

void VFXController::PlayAudio() {
    if (audioSource != nullptr) audioSource->Play();
}

void VFXController::StopAudio() {
    if (audioSource != nullptr) audioSource->Stop();
}

// Asks the root system alone; its children are not consulted.
bool VFXController::IsPlaying() const { return particleSys != nullptr && particleSys->IsPlaying(); }

}  // namespace Modes

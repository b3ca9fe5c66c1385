#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace Modes {

// A particle effect with its own sound: the glow at a beam's start, for one.
class VFXController : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> particleSys;
    engine::Ref<engine::AudioSource> audioSource;

    // Plays (true) or stops (false) the system and every system under it.
    void PlayParticle(bool play);
    void PlayAudio();
    void StopAudio();
    bool IsPlaying() const;
};

}  // namespace Modes

#pragma once
#include "GameTool/Audio/eSoundName.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// The own sound of an object (a looping machine, a footstep), played from its own source by the
// audio manager's tracks. It goes quiet while the game is paused (PauseGame on the bus) and
// comes back on ContinueGame.
class AudioObjectController : public engine::Behaviour {
public:
    // The object's source; taken from the same object when not given.
    engine::Ref<engine::AudioSource> audioSource;

    // A clip of the track becomes the source's clip and plays, replacing what played.
    void ShotAudioClip(eSoundName name);
    // A clip of the track plays once over what plays.
    void ShotAudioClipNoAdd(eSoundName name);
    void SetLoop(bool loop);
    void StopAudioClip();
    void Play();
    void SetAudioSource();

protected:
    void Start() override;
    // Removes exactly its own two listeners.
    void OnDestroy() override;

private:
    void OnPauseGame();
    void OnContinueGame();
    engine::AudioSource* Source();
};

}  // namespace GameTool

#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioSource;
class NullAudioBackend;

// The voices of every source and the backend they are heard through. Positions advance in real
// time once per frame (a frame system in the Draw phase, after everything that may play or
// change volumes); Application::Reset stops every voice, sets the mixer back to 0 dB and the
// listener to 1, and forgets the missing-clip warnings. Without Start the null backend is used.
class AudioSystem {
public:
    // The device through SDL_mixer when `wantDevice` and one opens, else the null backend
    // (with a log line when a device was wanted).
    static void Start(bool wantDevice);
    // Uses this backend from now on (tests); voices playing are stopped.
    static void Install(std::unique_ptr<AudioBackend> backend);
    // Closes the device and goes back to the null backend.
    static void Shutdown();
    static AudioBackend& Backend();
    // The backend when it is the null one (tests look at what plays), else null.
    static NullAudioBackend* NullBackend();

    // Moves every voice on by `realDelta` seconds: finished voices end, loops wrap, gains follow
    // the mixer and the listener.
    static void Advance(float realDelta);

    // Logs "Audio key '<key>' has no clip; nothing plays" the first time per key.
    static void WarnMissingClip(std::string_view key);

    // Every voice playing, in start order.
    static const std::vector<AudioVoice>& Voices();
    // The backend, the mixer volumes and what plays (the "audio" section of state dumps).
    static nlohmann::ordered_json Describe();

    // For AudioSource.
    static void Play(AudioSource& owner, const AudioClipPtr& clip, bool oneShot, float volumeScale);
    static void StopVoices(const AudioSource& owner, bool oneShotsToo);
    static void SetPaused(const AudioSource& owner, bool paused);
    static void SetLoop(const AudioSource& owner, bool loop);
    static void RefreshGains(const AudioSource& owner);
    static const AudioVoice* MainVoice(const AudioSource& owner);
    static int VoiceCount(const AudioSource& owner);
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/audio/AudioVoice.h"

namespace engine {

// Where voices are heard. The audio system keeps positions and timing itself and tells the
// backend when a voice starts (from the beginning of its clip), stops, pauses or changes gain.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual std::string Name() const = 0;
    virtual void Start(const AudioVoice& voice) = 0;
    virtual void Stop(int voiceId) = 0;
    virtual void SetPaused(int voiceId, bool paused) = 0;
    virtual void SetGain(int voiceId, float gain) = 0;
    virtual void StopAll() = 0;
};

}  // namespace engine

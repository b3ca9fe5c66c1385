#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// No device: remembers what plays so that tests and state dumps can see it.
class NullAudioBackend : public AudioBackend {
public:
    struct Playing {
        std::string clip;
        bool loop = false;
        bool paused = false;
        float gain = 0;
    };

    std::string Name() const override { return "null"; }
    void Start(const AudioVoice& voice) override;
    void Stop(int voiceId) override { playing_.erase(voiceId); }
    void SetPaused(int voiceId, bool paused) override;
    void SetGain(int voiceId, float gain) override;
    void StopAll() override { playing_.clear(); }

    // The voices playing now, by voice id.
    const std::map<int, Playing>& Voices() const { return playing_; }
    // Every clip started, by name, in order (restarts of a loop included).
    const std::vector<std::string>& Started() const { return started_; }
    void ClearHistory() { started_.clear(); }

private:
    std::map<int, Playing> playing_;
    std::vector<std::string> started_;
};

}  // namespace engine

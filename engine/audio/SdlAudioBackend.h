#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Real sound through SDL_mixer: one mixer channel per voice, clips converted to the device's
// format on first play and kept for the life of the device.
class SdlAudioBackend : public AudioBackend {
public:
    ~SdlAudioBackend() override;
    // Opens the default audio device; false (with the reason in `error`) when none opens.
    bool Open(std::string& error);
    void Close();

    std::string Name() const override { return "sdl"; }
    void Start(const AudioVoice& voice) override;
    void Stop(int voiceId) override;
    void SetPaused(int voiceId, bool paused) override;
    void SetGain(int voiceId, float gain) override;
    void StopAll() override;

    // The mixer channel of a voice that the device is still playing; -1 when none.
    int ChannelOf(int voiceId) const;

private:
    struct Converted {
        std::vector<unsigned char> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int FreeChannel();

    bool open_ = false;
    int frequency_ = 0, channels_ = 0;
    unsigned short format_ = 0;
    std::map<uint64_t, std::unique_ptr<Converted>> chunks_;  // by clip id
    std::map<int, int> channelOfVoice_;
    std::vector<int> voiceOnChannel_;
};

}  // namespace engine

#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

SdlAudioBackend::~SdlAudioBackend() { Close(); }

bool SdlAudioBackend::Open(std::string& error) {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format_, &channels);
    channels_ = channels;
    voiceOnChannel_.assign(size_t(Mix_AllocateChannels(32)), 0);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [id, converted] : chunks_) Mix_FreeChunk(converted->chunk);
    chunks_.clear();
    channelOfVoice_.clear();
    voiceOnChannel_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    if (auto it = chunks_.find(clip.Id()); it != chunks_.end()) return it->second->chunk;
    const std::vector<float>& samples = clip.Samples();
    if (samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.SampleRate(), format_, Uint8(channels_), frequency_) < 0) {
        Log::Error("Audio clip " + clip.Name() + " cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    int bytes = int(samples.size() * sizeof(float));
    converted->bytes.resize(size_t(bytes) * size_t(std::max(1, cvt.len_mult)));
    std::memcpy(converted->bytes.data(), samples.data(), size_t(bytes));
    cvt.buf = converted->bytes.data();
    cvt.len = bytes;
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Log::Error("Audio clip " + clip.Name() + " cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    Uint32 length = cvt.needed ? Uint32(cvt.len_cvt) : Uint32(bytes);
    converted->chunk = Mix_QuickLoad_RAW(converted->bytes.data(), length);
    if (!converted->chunk) return nullptr;
    Mix_Chunk* chunk = converted->chunk;
    chunks_[clip.Id()] = std::move(converted);
    return chunk;
}

int SdlAudioBackend::FreeChannel() {
    for (size_t c = 0; c < voiceOnChannel_.size(); ++c)
        if (!Mix_Playing(int(c))) return int(c);
    // Every channel busy: double them.
    size_t first = voiceOnChannel_.size();
    voiceOnChannel_.resize(size_t(Mix_AllocateChannels(int(first) * 2)), 0);
    return first < voiceOnChannel_.size() ? int(first) : -1;
}

void SdlAudioBackend::Start(const AudioVoice& voice) {
    if (!open_ || !voice.clip) return;
    Stop(voice.id);
    Mix_Chunk* chunk = ChunkFor(*voice.clip);
    if (!chunk) return;
    int channel = FreeChannel();
    // The volume is set before playing so that no buffer is heard at the channel's old volume.
    if (channel >= 0) Mix_Volume(channel, int(std::lround(std::clamp(voice.gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
    if (channel < 0 || Mix_PlayChannel(channel, chunk, voice.backendLoops ? -1 : 0) < 0) {
        Log::Warning("Audio device cannot play " + voice.clip->Name() + ": " + Mix_GetError());
        return;
    }
    if (voice.paused) Mix_Pause(channel);
    channelOfVoice_[voice.id] = channel;
    voiceOnChannel_[size_t(channel)] = voice.id;
}

int SdlAudioBackend::ChannelOf(int voiceId) const {
    auto it = channelOfVoice_.find(voiceId);
    if (it == channelOfVoice_.end()) return -1;
    // A channel that finished may have been given to a newer voice since.
    if (voiceOnChannel_[size_t(it->second)] != voiceId || !Mix_Playing(it->second)) return -1;
    return it->second;
}

void SdlAudioBackend::Stop(int voiceId) {
    if (!open_) return;
    int channel = ChannelOf(voiceId);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
        voiceOnChannel_[size_t(channel)] = 0;
    }
    channelOfVoice_.erase(voiceId);
}

void SdlAudioBackend::SetPaused(int voiceId, bool paused) {
    int channel = ChannelOf(voiceId);
    if (channel < 0) return;
    if (paused) Mix_Pause(channel);
    else Mix_Resume(channel);
}

void SdlAudioBackend::SetGain(int voiceId, float gain) {
    int channel = ChannelOf(voiceId);
    if (channel >= 0) Mix_Volume(channel, int(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
}

void SdlAudioBackend::StopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    channelOfVoice_.clear();
    std::fill(voiceOnChannel_.begin(), voiceOnChannel_.end(), 0);
}

}  // namespace engine

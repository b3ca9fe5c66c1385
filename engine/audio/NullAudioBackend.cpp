#include "engine/audio/NullAudioBackend.h"

namespace engine {

void NullAudioBackend::Start(const AudioVoice& voice) {
    playing_[voice.id] = {voice.clip ? voice.clip->Name() : "", voice.backendLoops, voice.paused, voice.gain};
    started_.push_back(playing_[voice.id].clip);
}

void NullAudioBackend::SetPaused(int voiceId, bool paused) {
    if (auto it = playing_.find(voiceId); it != playing_.end()) it->second.paused = paused;
}

void NullAudioBackend::SetGain(int voiceId, float gain) {
    if (auto it = playing_.find(voiceId); it != playing_.end()) it->second.gain = gain;
}

}  // namespace engine

/*
 * Holds a source's settings and turns calls on it into calls on AudioSystem, which owns the
 * voices. No playback state is stored here: IsPlaying, IsPaused and Time look up the source's main
 * voice on each call. The gain setters store their value before asking for a refresh, because the
 * refresh reads it back through EffectiveGain.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    // False leaves one-shots sounding; only the voice of the old clip ends.
    AudioSystem::StopVoices(*this, false);
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    AudioSystem::SetLoop(*this, loop);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) return;
    volume_ = std::clamp(volume, 0.f, 1.f);
    AudioSystem::RefreshGains(*this);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    AudioSystem::RefreshGains(*this);
}

void AudioSource::SetOutputGroup(std::string group) {
    if (!AudioMixer::Main().HasGroup(group))
        Log::Warning("Audio source " + Name() + ": the mixer has no group '" + group + "'; it plays through Master");
    // An unknown name is kept: GroupGain looks it up on each call, so a group added later takes
    // effect.
    group_ = std::move(group);
    AudioSystem::RefreshGains(*this);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) return;
    AudioSystem::Play(*this, clip_, false, 1);
    // The clip's new voice starts unpaused; this releases one-shots still held by an earlier
    // Pause.
    AudioSystem::SetPaused(*this, false);
}

void AudioSource::PlayOneShot(const AudioClipPtr& clip, float volumeScale) {
    if (!IsActiveAndEnabled() || !std::isfinite(volumeScale)) return;
    // There is no upper limit, so a scale of 2 plays at twice the source's gain.
    AudioSystem::Play(*this, clip, true, std::max(0.f, volumeScale));
}

void AudioSource::Stop() { AudioSystem::StopVoices(*this, true); }
void AudioSource::Pause() { AudioSystem::SetPaused(*this, true); }
void AudioSource::Resume() { AudioSystem::SetPaused(*this, false); }

bool AudioSource::IsPlaying() const {
    // One-shots are not main voices, so a source with only one-shots sounding reports false.
    const AudioVoice* v = AudioSystem::MainVoice(*this);
    return v && !v->paused;
}

bool AudioSource::IsPaused() const {
    const AudioVoice* v = AudioSystem::MainVoice(*this);
    return v && v->paused;
}

double AudioSource::Time() const {
    const AudioVoice* v = AudioSystem::MainVoice(*this);
    return v ? v->position : 0;
}

int AudioSource::VoiceCount() const { return AudioSystem::VoiceCount(*this); }

float AudioSource::EffectiveGain() const {
    if (mute_) return 0;
    return AudioListener::Volume() * AudioMixer::Main().GroupGain(group_) * volume_;
}

}  // namespace engine

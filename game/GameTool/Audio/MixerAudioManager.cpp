/*
 * Sets, fades and reads the volumes of the mixer's groups, taking values from 0 to 1 and handing
 * the mixer decibels. The public methods only choose a group name; the shared helpers do the
 * conversion and the mixer access.
 */
#include "GameTool/Audio/MixerAudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"

namespace GameTool {

// Full volume 1 gives 0 dB, 0.5 about -6 dB. Zero and below become 0.0001, which gives -80 dB,
// because the logarithm of 0 is minus infinity. Values above 1 count as 1.
float MixerAudioManager::ToDecibels(float value) {
    float v = value > 0 ? std::min(value, 1.f) : 0.0001f;
    return 20.f * std::log10(v);
}

// Maps -80 dB to 0 and 0 dB to 1 in a straight line. It does not undo ToDecibels: a volume set to
// 0.5 reads back as about 0.92.
float MixerAudioManager::Remap(float value) { return (value + 80.f) / 80.f; }

void MixerAudioManager::ChangeMasterVolume(float value) { Change(masterMixerGroupName, value); }
void MixerAudioManager::ChangeMusicVolume(float value) { Change(musicMixerGroupName, value); }
void MixerAudioManager::ChangeSFXVolume(float value) { Change(soundFXMixerGroupName, value); }

void MixerAudioManager::FadeMasterVolume(float value, float duration, std::function<void()> callback) {
    Fade(masterMixerGroupName, value, duration, std::move(callback));
}

void MixerAudioManager::FadeMusicVolume(float value, float duration, std::function<void()> callback) {
    Fade(musicMixerGroupName, value, duration, std::move(callback));
}

float MixerAudioManager::GetMusicVolumn() const { return Remap(Read(musicMixerGroupName)); }
float MixerAudioManager::GetSoundFXVolumn() const { return Remap(Read(soundFXMixerGroupName)); }

void MixerAudioManager::Change(const std::string& group, float value) { masterMixer->SetFloat(group, ToDecibels(value)); }

void MixerAudioManager::Fade(const std::string& group, float value, float duration, std::function<void()> callback) {
    // The tween's functions run after this method has returned, so they hold copies of the mixer
    // pointer and the group name.
    engine::AudioMixer* mixer = masterMixer;
    auto tween = engine::Tween::To(
        [mixer, group] {
            float decibels = engine::AudioMixer::kMinDecibels;
            mixer->GetFloat(group, decibels);
            return decibels;
        },
        [mixer, group](float decibels) { mixer->SetFloat(group, decibels); }, ToDecibels(value), duration);
    // The steps are even in decibels, not in volume: halfway from 1 to 0 the group is at -40 dB, a
    // volume of 0.01.
    tween.SetEase(engine::Ease::Linear).SetTarget(this);
    if (callback) tween.OnComplete(std::move(callback));
}

float MixerAudioManager::Read(const std::string& group) const {
    float decibels = engine::AudioMixer::kMinDecibels;
    masterMixer->GetFloat(group, decibels);
    engine::Log::Debug("Mixer " + group + " volume " + std::to_string(decibels) + " dB");
    return decibels;
}

}  // namespace GameTool

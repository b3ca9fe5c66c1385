#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

namespace GameTool {

// Sets the mixer's three exposed volumes from linear volumes (0 silent, 1 full): master, music
// and sound effects, at once or faded.
class MixerAudioManager : public engine::Behaviour {
public:
    // The game's mixer: a process-wide engine object that outlives every scene.
    engine::AudioMixer* masterMixer = &engine::AudioMixer::Main();
    std::string masterMixerGroupName = "Master";
    std::string musicMixerGroupName = "Music";
    std::string soundFXMixerGroupName = "SoundFX";

    void ChangeMasterVolume(float value);
    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);
    // Moves the volume linearly from where it is to `value` over `duration` seconds of game time,
    // then runs the callback, if any.
    void FadeMasterVolume(float value, float duration, std::function<void()> callback = nullptr);
    void FadeMusicVolume(float value, float duration, std::function<void()> callback = nullptr);
    // The group's volume on the 0..1 scale of Remap (logged).
    float GetMusicVolumn() const;
    float GetSoundFXVolumn() const;
    // Decibels to 0..1: (dB + 80) / 80.
    static float Remap(float value);

    // The decibels of a linear volume: 20 log10(v), with v = min(value, 1) above 0 and 0.0001
    // otherwise, so 1 (or more) is 0 dB and 0 (or less) is -80 dB.
    static float ToDecibels(float value);

private:
    void Change(const std::string& group, float value);
    void Fade(const std::string& group, float value, float duration, std::function<void()> callback);
    float Read(const std::string& group) const;
};

}  // namespace GameTool

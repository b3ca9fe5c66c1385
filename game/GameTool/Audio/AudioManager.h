#pragma once
#include <map>
#include <string>

#include "GameTool/Audio/MixerAudioManager.h"
#include "GameTool/SingletonComponent.h"
#include "GameTool/Audio/TrackAudio.h"
#include "GameTool/Audio/eMusicName.h"
#include "GameTool/Audio/eSoundName.h"
#include "engine/audio/AudioSource.h"

namespace GameTool {

// Plays music and sound effects by name: one music source, one shared sound-effect source, and
// the tracks of the audio table (each play picks one clip of the track at random). The player's
// switches and volumes are saved in the profile; switching off is stored as volume 0.
//
// A name without a row in the table plays nothing, with one warning per name; a row without
// clips plays nothing.
class AudioManager : public SingletonComponent<AudioManager> {
public:
    static constexpr const char* kMusicSection = "musicTracksSerializers";
    static constexpr const char* kSoundSection = "soundTracksSerializers";

    // The audio table (under the content folder), read when the manager is created.
    std::string audioTableFile = "audio/audio_table.json";
    // Made on the manager's object (the speakers as children) when not given before creation.
    engine::Ref<MixerAudioManager> mixerAudioManager;
    engine::Ref<engine::AudioSource> musicSpeaker;
    engine::Ref<engine::AudioSource> soundSpeaker;
    std::map<eMusicName, TrackAudio> MusicTracks;
    std::map<eSoundName, TrackAudio> SoundTracks;

    // A clip of the track, once, over whatever the sound source plays.
    void Shot(eSoundName filename, float volume = 1);
    void Shot(const engine::AudioClipPtr& clip, float volume = 1);
    // A clip of the track replaces the music and plays from its start (also for the same track).
    void PlayMusic(eMusicName filename, bool loop = true);
    // Fades the music volume, only while the profile's Music switch is on; nothing is saved.
    void Fade(float volume, float duration);
    void PauseMusic();
    void ResumeMusic();
    void StopMusic();
    void StopSFX();
    bool IsSameMusicClip(const engine::AudioClipPtr& clip) const;
    // A random clip of the track; null for a name without a row or a row without clips.
    engine::AudioClipPtr GetAudioClip(eMusicName name) const;
    engine::AudioClipPtr GetAudioClip(eSoundName name) const;

    // Saved settings: each writes its profile key, then sets the mixer.
    void SetMusic(bool value);
    void SetSFX(bool value);
    void Mute(bool value);
    void SetMasterVolume(float value);
    void SetMusicVolume(float value);
    void SetSFXVolume(float value);
    // The mixer only, not saved.
    void ChangeMasterVolume(float value);
    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);

protected:
    void Awake() override;
    // Applies the saved volumes.
    void Start() override;

private:
    void MakeParts();
    void LoadTracks();
};

}  // namespace GameTool

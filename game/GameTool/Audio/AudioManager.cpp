/*
 * Turns music and sound names into clips and plays them through two speakers, while keeping the
 * profile and the mixer in step. Awake makes the missing parts and reads the tracks, then Start
 * applies the saved volumes, which needs the mixer from Awake. Playing goes from a name through
 * the track maps to a randomly picked clip and on to a speaker. Settings come in two layers: the
 * Set methods save to the profile and then call the Change methods, which touch the mixer alone.
 */
#include "GameTool/Audio/AudioManager.h"

#include "Data/Profile/GameData.h"
#include "engine/audio/AudioBank.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace GameTool {
namespace {
// The rows of one section whose keys name values of E, in file order; other keys are logged.
template <class E>
std::map<E, TrackAudio> Tracks(const engine::AudioBank& bank, const std::string& file, const char* section) {
    // A key that occurs twice keeps the clips of its last row. A known key without clips still
    // gets an entry, which is how Pick tells a silent track from a missing one.
    std::map<E, TrackAudio> tracks;
    for (const engine::AudioBankRow& row : bank.Rows(section)) {
        if (auto name = engine::EnumParse<E>(row.key)) tracks[*name].listAudio = row.clips;
        else engine::Log::Error(file + ": " + section + ": '" + row.key + "' is not a name the game plays; left out");
    }
    return tracks;
}

// A random clip of the track; a name without a row is warned about once.
template <class E>
engine::AudioClipPtr Pick(const std::map<E, TrackAudio>& tracks, E name) {
    auto it = tracks.find(name);
    if (it == tracks.end()) {
        engine::AudioSystem::WarnMissingClip(engine::EnumName(name));
        return nullptr;
    }
    // An entry without clips is silent on purpose as far as this lookup goes, so it returns before
    // the warning and the draw.
    if (it->second.listAudio.empty()) return nullptr;
    return engine::AudioBank::Pick(it->second.listAudio, engine::EnumName(name));
}

// Creates a child object that carries one audio source and sends its output to the named mixer
// group, which lets music and effects have separate volumes.
engine::Ref<engine::AudioSource> Speaker(engine::Transform* parent, const char* name, const char* group) {
    auto source = engine::GameObject::Create(name, parent)->AddComponent<engine::AudioSource>();
    source->SetOutputGroup(group);
    return source;
}
}  // namespace

void AudioManager::Awake() {
    SingletonComponent<AudioManager>::Awake();
    // A duplicate stops here, so it neither creates a second pair of speakers nor reads the table
    // again.
    if (IsDuplicate()) return;
    MakeParts();
    LoadTracks();
}

void AudioManager::MakeParts() {
    engine::GameObject* self = GetGameObject();
    // A mixer component already on the object is reused before a new one is added.
    if (mixerAudioManager == nullptr) {
        mixerAudioManager = self->GetComponent<MixerAudioManager>();
        if (mixerAudioManager == nullptr) mixerAudioManager = self->AddComponent<MixerAudioManager>();
    }
    if (musicSpeaker == nullptr) musicSpeaker = Speaker(GetTransform(), "MusicSpeaker", "Music");
    if (soundSpeaker == nullptr) soundSpeaker = Speaker(GetTransform(), "SoundSpeaker", "SoundFX");
}

void AudioManager::LoadTracks() {
    auto bank = engine::AudioBank::Load(audioTableFile);
    // Both track maps stay as they were when the table can't be loaded, so lookups in empty maps
    // simply find no clip.
    if (!bank) return;  // logged by the bank
    MusicTracks = Tracks<eMusicName>(*bank, audioTableFile, kMusicSection);
    SoundTracks = Tracks<eSoundName>(*bank, audioTableFile, kSoundSection);
}

void AudioManager::Start() {
    auto profile = GameData::Instance();
    if (profile == nullptr) return;  // logged by Instance
    // The Change methods are used because these values come from the profile and need no saving
    // back.
    ChangeMasterVolume(profile->MasterVolume());
    ChangeMusicVolume(profile->MusicVolume());
    ChangeSFXVolume(profile->SoundFXVolume());
}

// ---- Playing ----

void AudioManager::Shot(eSoundName filename, float volume) { Shot(GetAudioClip(filename), volume); }

// The null clip of an unknown or empty track ends here, so callers can pass a lookup result
// straight on.
void AudioManager::Shot(const engine::AudioClipPtr& clip, float volume) {
    if (clip && soundSpeaker) soundSpeaker->PlayOneShot(clip, volume);
}

void AudioManager::PlayMusic(eMusicName filename, bool loop) {
    // The clip is looked up before the speaker is touched: a name that yields none leaves the
    // current music playing.
    engine::AudioClipPtr clip = GetAudioClip(filename);
    if (!clip || !musicSpeaker) return;
    musicSpeaker->SetClip(clip);
    musicSpeaker->SetLoop(loop);
    musicSpeaker->Play();
}

void AudioManager::Fade(float volume, float duration) {
    auto profile = GameData::Instance();
    // With the Music switch off a fade is dropped, since it would otherwise raise the volume of
    // music the player turned off.
    if (profile != nullptr && profile->Music() && mixerAudioManager) mixerAudioManager->FadeMusicVolume(volume, duration);
}

void AudioManager::PauseMusic() {
    if (musicSpeaker) musicSpeaker->Pause();
}

void AudioManager::ResumeMusic() {
    if (musicSpeaker) musicSpeaker->Resume();
}

void AudioManager::StopMusic() {
    if (musicSpeaker) musicSpeaker->Stop();
}

void AudioManager::StopSFX() {
    if (soundSpeaker) soundSpeaker->Stop();
}

bool AudioManager::IsSameMusicClip(const engine::AudioClipPtr& clip) const {
    // A speaker without a clip answers false even for a null argument; comparing the two nulls
    // alone would call them the same.
    return musicSpeaker && musicSpeaker->Clip() && musicSpeaker->Clip() == clip;
}

engine::AudioClipPtr AudioManager::GetAudioClip(eMusicName name) const { return Pick(MusicTracks, name); }
engine::AudioClipPtr AudioManager::GetAudioClip(eSoundName name) const { return Pick(SoundTracks, name); }

// ---- Settings ----

void AudioManager::SetMusic(bool value) {
    if (auto profile = GameData::Instance()) profile->SetMusic(value);
    SetMusicVolume(value ? 1.f : 0.f);
}

// Saves the switch and the volume. Switching on sets full volume, whatever it was before: 0.4,
// then off, then on gives 1.
void AudioManager::SetSFX(bool value) {
    if (auto profile = GameData::Instance()) profile->SetSoundFX(value);
    SetSFXVolume(value ? 1.f : 0.f);
}

// The value is inverted for the volume: true gives master volume 0. The music and effects volumes
// are left alone, so their balance survives muting.
void AudioManager::Mute(bool value) {
    if (auto profile = GameData::Instance()) profile->SetMuteAll(value);
    SetMasterVolume(value ? 0.f : 1.f);
}

// Without a profile nothing is saved, but the mixer still follows.
void AudioManager::SetMasterVolume(float value) {
    if (auto profile = GameData::Instance()) profile->SetMasterVolume(value);
    ChangeMasterVolume(value);
}

void AudioManager::SetMusicVolume(float value) {
    if (auto profile = GameData::Instance()) profile->SetMusicVolume(value);
    ChangeMusicVolume(value);
}

void AudioManager::SetSFXVolume(float value) {
    if (auto profile = GameData::Instance()) profile->SetSoundFXVolume(value);
    ChangeSFXVolume(value);
}

// Has no effect while there is no mixer, as before Awake when none was given.
void AudioManager::ChangeMasterVolume(float value) {
    if (mixerAudioManager) mixerAudioManager->ChangeMasterVolume(value);
}

void AudioManager::ChangeMusicVolume(float value) {
    if (mixerAudioManager) mixerAudioManager->ChangeMusicVolume(value);
}

void AudioManager::ChangeSFXVolume(float value) {
    if (mixerAudioManager) mixerAudioManager->ChangeSFXVolume(value);
}

}  // namespace GameTool

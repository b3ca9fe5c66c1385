/*
 * Plays sounds on an object's own source, with clips drawn from the audio manager's tracks, and
 * mutes that source while the game is paused. Start and OnDestroy add and remove the same two
 * event listeners. Every playback call fetches the source through one helper and does nothing when
 * the object has none.
 */
#include "GameTool/Audio/AudioObjectController.h"

#include "GameTool/Audio/AudioManager.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "engine/core/GameObject.h"

namespace GameTool {
namespace {
engine::AudioClipPtr TrackClip(eSoundName name) {
    // Without a manager the clip is null, which the callers treat as nothing to play.
    auto manager = AudioManager::Instance();
    return manager ? manager->GetAudioClip(name) : nullptr;
}
}  // namespace

void AudioObjectController::Start() {
    RegisterListener(this, EventID::PauseGame, &AudioObjectController::OnPauseGame);
    RegisterListener(this, EventID::ContinueGame, &AudioObjectController::OnContinueGame);
}

void AudioObjectController::OnDestroy() {
    RemoveListener(this, EventID::PauseGame, &AudioObjectController::OnPauseGame);
    RemoveListener(this, EventID::ContinueGame, &AudioObjectController::OnContinueGame);
}

void AudioObjectController::OnPauseGame() {
    // Muting keeps the clip and the loop setting, so continuing only has to lift the mute.
    if (auto* source = Source()) source->SetMute(true);
}

void AudioObjectController::OnContinueGame() {
    if (auto* source = Source()) source->SetMute(false);
}

engine::AudioSource* AudioObjectController::Source() {
    // The lookup happens on first use, so calls work before Start, and it is repeated on later
    // calls while no source has been found.
    if (audioSource == nullptr) SetAudioSource();
    return audioSource.Get();
}

void AudioObjectController::SetAudioSource() { audioSource = GetGameObject()->GetComponent<engine::AudioSource>(); }

void AudioObjectController::ShotAudioClip(eSoundName name) {
    auto* source = Source();
    // The source is checked first, so no clip is drawn when there is nothing to play it on.
    engine::AudioClipPtr clip = source ? TrackClip(name) : nullptr;
    if (!clip) return;
    source->SetClip(clip);
    source->Play();
}

void AudioObjectController::ShotAudioClipNoAdd(eSoundName name) {
    auto* source = Source();
    engine::AudioClipPtr clip = source ? TrackClip(name) : nullptr;
    if (clip) source->PlayOneShot(clip);
}

void AudioObjectController::SetLoop(bool loop) {
    if (auto* source = Source()) source->SetLoop(loop);
}

void AudioObjectController::StopAudioClip() {
    if (auto* source = Source()) source->Stop();
}

void AudioObjectController::Play() {
    if (auto* source = Source()) source->Play();
}

}  // namespace GameTool

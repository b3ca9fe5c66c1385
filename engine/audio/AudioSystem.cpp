/*
 * Keeps the list of voices and drives a backend to match it. Calls from AudioSource start, stop,
 * pause or re-level voices and pass that on to the backend at once. Advance then runs each frame
 * to move positions, drop ended voices and send changed gains. The list decides what is playing: a
 * voice ends by its clip's length and the time added up here, not by asking the backend. Backend()
 * installs a null backend when none is set, so sources can play before Start and after Shutdown.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Process-wide state behind S(). The backend may be null until Start, Install or Backend() sets
// one. The voice counter carries on through resets and backend changes, so an old id does not come
// back for a new voice.
struct AudioState {
    std::unique_ptr<AudioBackend> backend;
    std::vector<AudioVoice> voices;
    int nextVoice = 1;
    std::set<std::string, std::less<>> warnedKeys;
    bool installed = false;
};

AudioState& S() {
    static AudioState s;
    return s;
}

// The reset hook. The backend and the installed flag stay, so the device is not reopened and the
// hooks are not added twice.
void Clear() {
    auto& s = S();
    if (s.backend) s.backend->StopAll();
    s.voices.clear();
    s.warnedKeys.clear();
    AudioMixer::Main().ResetVolumes();
    AudioListener::SetVolume(1);
}

// Hooks the module into the frame loop once per process.
void EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    Application::AddSystem(FramePhase::Draw, [] { AudioSystem::Advance(Time::UnscaledDeltaTime()); }, 1000);
    Application::AddResetHook(Clear);
    StateDump::AddSection("audio", [] { return AudioSystem::Describe(); });
}

// Compares identity. A voice whose owner reference gives null matches no source and is left for
// Advance to end.
bool Owns(const AudioVoice& v, const AudioSource& owner) { return v.owner.Get() == &owner; }

// The callback may change a voice but must not add or remove one, since that would invalidate the
// loop over the vector.
template <class F>
void ForVoicesOf(const AudioSource& owner, F fn) {
    for (auto& v : S().voices)
        if (Owns(v, owner)) fn(v);
}
}  // namespace

void AudioSystem::Start(bool wantDevice) {
    EnsureInstalled();
    if (!wantDevice) {
        Install(std::make_unique<NullAudioBackend>());
        return;
    }
    auto device = std::make_unique<SdlAudioBackend>();
    std::string error;
    if (device->Open(error)) {
        Install(std::move(device));
        Log::Info("Audio device open");
    } else {
        Install(std::make_unique<NullAudioBackend>());
        Log::Warning("No audio device opens (" + error + "); the game runs without sound");
    }
}

void AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
    EnsureInstalled();
    auto& s = S();
    // The old backend is silenced before its voices are forgotten, because their ids are lost with
    // the list.
    if (s.backend) s.backend->StopAll();
    s.voices.clear();
    // A null argument becomes the null backend, so after this call the pointer is set.
    s.backend = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::Shutdown() {
    auto& s = S();
    // The frame hook stays registered, so a later Advance gets a null backend through Backend().
    s.voices.clear();
    s.backend.reset();  // closes a device
}

AudioBackend& AudioSystem::Backend() {
    auto& s = S();
    if (!s.backend) Install(std::make_unique<NullAudioBackend>());
    return *s.backend;
}

NullAudioBackend* AudioSystem::NullBackend() { return dynamic_cast<NullAudioBackend*>(&Backend()); }

void AudioSystem::Advance(float realDelta) {
    auto& s = S();
    AudioBackend& backend = Backend();
    long frame = Time::FrameCount();
    // The index moves on only when a voice is kept; after an erase the next voice has slid into
    // the same slot.
    for (size_t i = 0; i < s.voices.size();) {
        AudioVoice& v = s.voices[i];
        AudioSource* owner = v.owner.Get();
        // A voice started in frame 10 is still at 0 after that frame's Advance and first moves in
        // frame 11, so it is not charged for time that passed before it began.
        if (owner && !v.paused && v.startFrame != frame) v.position += realDelta;
        double length = v.clip->Length();
        bool ended = !owner || (v.position >= length && !v.loop);
        if (ended) {
            // Sent even when the clip has run out: if looping was switched off during play, the
            // backend was still asked to loop.
            backend.Stop(v.id);
            s.voices.erase(s.voices.begin() + long(i));
            continue;
        }
        if (v.position >= length) {
            // Keeps the overshoot so loops hold their timing: a 2 s clip at 1.9 s with a 0.25 s
            // step reaches 2.15 and goes on from 0.15. Play refuses clips of zero length, so the
            // divisor is above zero.
            v.position = std::fmod(v.position, length);
            // Looping was switched on while it played: the device restarts it as a loop.
            if (!v.backendLoops) {
                v.backendLoops = true;
                backend.Start(v);
            }
        }
        // Mixer and listener changes do not notify voices; comparing here each frame is how they
        // reach the backend.
        float gain = owner->EffectiveGain() * v.volumeScale;
        if (gain != v.gain) {
            v.gain = gain;
            backend.SetGain(v.id, gain);
        }
        ++i;
    }
}

void AudioSystem::WarnMissingClip(std::string_view key) {
    EnsureInstalled();
    // The insert reports true only for a key not yet in the set, which limits the warning to once
    // until the next reset.
    if (S().warnedKeys.insert(std::string(key)).second)
        Log::Warning("Audio key '" + std::string(key) + "' has no clip; nothing plays");
}

const std::vector<AudioVoice>& AudioSystem::Voices() { return S().voices; }

nlohmann::ordered_json AudioSystem::Describe() {
    nlohmann::ordered_json j;
    j["backend"] = Backend().Name();
    j["listenerVolume"] = AudioListener::Volume();
    auto& mixer = j["mixer"] = nlohmann::ordered_json::object();
    for (auto& group : AudioMixer::Main().GroupNames()) {
        float db = 0;
        AudioMixer::Main().GetFloat(group, db);
        mixer[group] = db;
    }
    auto& voices = j["voices"] = nlohmann::ordered_json::array();
    for (auto& v : S().voices) {
        AudioSource* owner = v.owner.Get();
        voices.push_back({{"source", owner ? owner->Name() : ""},
                          {"clip", v.clip->Name()},
                          {"time", v.position},
                          {"loop", v.loop},
                          {"oneShot", v.oneShot},
                          {"paused", v.paused},
                          {"gain", v.gain}});
    }
    return j;
}

void AudioSystem::Play(AudioSource& owner, const AudioClipPtr& clip, bool oneShot, float volumeScale) {
    // Comes before the clip check, so playing with no clip or an empty one still ends the previous
    // main voice.
    if (!oneShot) StopVoices(owner, false);
    if (!clip || clip->Length() <= 0) return;
    // Fetched before the voice is added: if this call has to install a null backend, that clears
    // the list.
    AudioBackend& backend = Backend();
    AudioVoice v;
    v.id = S().nextVoice++;
    v.owner = Ref<AudioSource>(&owner);
    v.clip = clip;
    v.oneShot = oneShot;
    // One-shots never loop, whatever the source's setting.
    v.loop = !oneShot && owner.Loop();
    v.backendLoops = v.loop;
    v.volumeScale = volumeScale;
    v.startFrame = Time::FrameCount();
    // Stored as the last gain given, so later refreshes send only real changes.
    v.gain = owner.EffectiveGain() * volumeScale;
    S().voices.push_back(v);
    backend.Start(v);
}

void AudioSystem::StopVoices(const AudioSource& owner, bool oneShotsToo) {
    auto& s = S();
    for (size_t i = 0; i < s.voices.size();) {
        AudioVoice& v = s.voices[i];
        if (Owns(v, owner) && (oneShotsToo || !v.oneShot)) {
            // Uses the stored pointer because Backend() could install one and clear the list under
            // this loop.
            if (s.backend) s.backend->Stop(v.id);
            s.voices.erase(s.voices.begin() + long(i));
        } else {
            ++i;
        }
    }
}

void AudioSystem::SetPaused(const AudioSource& owner, bool paused) {
    ForVoicesOf(owner, [&](AudioVoice& v) {
        // Skips voices already in the wanted state, so the backend hears only of changes.
        if (v.paused == paused) return;
        v.paused = paused;
        Backend().SetPaused(v.id, paused);
    });
}

void AudioSystem::SetLoop(const AudioSource& owner, bool loop) {
    ForVoicesOf(owner, [&](AudioVoice& v) {
        // The backend is not told here. At the end of the clip Advance restarts the voice as a
        // loop, or stops it if looping was switched off.
        if (!v.oneShot) v.loop = loop;
    });
}

void AudioSystem::RefreshGains(const AudioSource& owner) {
    ForVoicesOf(owner, [&](AudioVoice& v) {
        float gain = owner.EffectiveGain() * v.volumeScale;
        if (gain == v.gain) return;
        v.gain = gain;
        Backend().SetGain(v.id, gain);
    });
}

// Play stops the previous main voice first, so a source has at most one. The pointer goes into the
// voice vector and holds only until a voice is added or removed.
const AudioVoice* AudioSystem::MainVoice(const AudioSource& owner) {
    for (auto& v : S().voices)
        if (Owns(v, owner) && !v.oneShot) return &v;
    return nullptr;
}

int AudioSystem::VoiceCount(const AudioSource& owner) {
    int n = 0;
    ForVoicesOf(owner, [&](AudioVoice&) { ++n; });
    return n;
}

}  // namespace engine

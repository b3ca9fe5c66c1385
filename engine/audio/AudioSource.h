#pragma once
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips on its object: one clip of its own (Play, looping or not) and any number of
// one-shots over it. "No clip" is always safe: nothing plays. Playback runs in real time (the
// time scale does not slow it) and stops when the source is disabled, deactivated or destroyed.
class AudioSource : public Component {
public:
    const AudioClipPtr& Clip() const { return clip_; }
    // A different clip stops the one playing.
    void SetClip(AudioClipPtr clip);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);  // also for the clip playing now
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]; a value that is not a number is ignored
    bool Mute() const { return mute_; }
    void SetMute(bool mute);  // muted voices go on playing silently
    // The mixer group it plays through ("Master" by default).
    const std::string& OutputGroup() const { return group_; }
    void SetOutputGroup(std::string group);

    // Plays the clip from its start, replacing it if it plays, and ends a pause. Nothing plays
    // without a clip or while the source is not active and enabled.
    void Play();
    // Plays a clip once over whatever plays, at `volumeScale` times the source volume.
    void PlayOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();   // everything playing holds its position
    void Resume();  // and goes on

    // The clip plays (and is not paused).
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip playing; 0 when none plays.
    double Time() const;
    // The clip and the one-shots playing, paused ones included.
    int VoiceCount() const;

    // The gain heard: listener volume x mixer group gain (with its parents) x volume; 0 when muted.
    float EffectiveGain() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    std::string group_ = "Master";
};

}  // namespace engine

#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

// One sound playing from a source: its clip ("Play"), or a one-shot over it.
struct AudioVoice {
    int id = 0;
    Ref<AudioSource> owner;
    AudioClipPtr clip;
    bool oneShot = false;
    bool loop = false;
    float volumeScale = 1;   // a one-shot's own scale on the source volume
    double position = 0;     // seconds into the clip
    bool paused = false;
    long startFrame = 0;     // a voice does not advance in the frame it started
    float gain = 0;          // the gain last given to the backend
    bool backendLoops = false;  // how the backend was asked to play it
};

}  // namespace engine

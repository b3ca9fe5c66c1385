#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"

namespace GameTool {

// The clips of one audio-table row; each play picks one of them at random.
struct TrackAudio {
    std::vector<engine::AudioClipPtr> listAudio;
};

}  // namespace GameTool

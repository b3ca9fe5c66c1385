/*
 * Keeps one process-wide volume, starting at 1; playing voices pick up a change when AudioSystem
 * next works out their gains.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
float& ListenerVolume() {
    static float volume = 1;
    return volume;
}
}  // namespace

float AudioListener::Volume() { return ListenerVolume(); }
void AudioListener::SetVolume(float volume) {
    if (std::isfinite(volume)) ListenerVolume() = std::clamp(volume, 0.f, 1.f);
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/audio/ToneRecipe.h"

namespace engine {

// Renders generated clips: simple oscillators and noise with envelopes, glides and a low-pass
// filter. Deterministic: the same recipe and seed give the same samples (noise has its own
// generator, so rendering never disturbs the game's random draws).
class ToneSynth {
public:
    static std::vector<float> Render(const ToneRecipe& recipe, int sampleRate, uint32_t seed);
    // A stable seed from a clip name.
    static uint32_t SeedFor(const std::string& name);
};

}  // namespace engine

#include "engine/audio/ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr double kTwoPi = 2 * std::numbers::pi;

struct Noise {
    uint32_t state;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return float(state) / 2147483648.f - 1.f;
    }
};

// The envelope level at time t of a note `length` long, shaped so that it always ends at 0.
struct Envelope {
    double attack, decay, sustain, release, length;
    Envelope(const ToneLayer& l, double noteLength)
        : attack(l.attack), decay(l.decay), sustain(l.sustain), release(l.release), length(noteLength) {
        if (attack + release > length && attack + release > 0) {
            double k = length / (attack + release);
            attack *= k;
            release *= k;
        }
    }
    double BeforeRelease(double t) const {
        if (t < attack) return t / attack;
        double t2 = t - attack;
        return t2 < decay ? 1 - (1 - sustain) * t2 / decay : sustain;
    }
    double At(double t) const {
        double releaseStart = length - release;
        if (t < releaseStart) return BeforeRelease(t);
        return release > 0 ? BeforeRelease(releaseStart) * (length - t) / release : 0;
    }
};

float Wave(ToneWave wave, double phase, float duty) {
    switch (wave) {
        case ToneWave::Sine: return float(std::sin(kTwoPi * phase));
        case ToneWave::Square: return phase < duty ? 0.7f : -0.7f;
        case ToneWave::Triangle: return float(1 - 4 * std::abs(phase - 0.5));
        case ToneWave::Saw: return float(2 * phase - 1) * 0.7f;
        case ToneWave::Noise: return 0;
    }
    return 0;
}

// One tone of a note, added into `out` from sample `first` for `count` samples.
void RenderTone(const ToneLayer& layer, const ToneNote& note, std::pair<float, float> tone, float level, int rate,
                Noise& noise, std::vector<float>& out, size_t first, size_t count) {
    Envelope env(layer, note.length);
    double freq = tone.first;
    double glide = tone.first > 0 && tone.second > 0 ? std::pow(double(tone.second) / tone.first, 1.0 / count) : 1;
    double cutoff = layer.lowpassFrom;
    double sweep = cutoff > 0 ? std::pow(double(layer.lowpassTo) / layer.lowpassFrom, 1.0 / count) : 1;
    double phase = 0, filtered = 0;
    float held = noise.Next();
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        double t = double(i) / rate;
        double f = freq;
        if (layer.vibratoDepth > 0) f *= std::pow(2.0, layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12);
        float sample;
        if (layer.wave == ToneWave::Noise) {
            // White noise, or noise held for 1/f s: lower "pitches" sound rougher.
            phase += f / rate;
            if (f <= 0 || phase >= 1) held = noise.Next();
            phase -= std::floor(phase);
            sample = held;
        } else {
            sample = Wave(layer.wave, phase, layer.duty);
            phase += f / rate;
            phase -= std::floor(phase);
        }
        if (cutoff > 0) {
            filtered += (1 - std::exp(-kTwoPi * cutoff / rate)) * (sample - filtered);
            sample = float(filtered);
            cutoff *= sweep;
        }
        out[first + i] += level * float(env.At(t)) * sample;
        freq *= glide;
    }
}
}  // namespace

uint32_t ToneSynth::SeedFor(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h ? h : 1;
}

std::vector<float> ToneSynth::Render(const ToneRecipe& recipe, int sampleRate, uint32_t seed) {
    std::vector<float> out(size_t(recipe.length * sampleRate + 0.5), 0.f);
    Noise noise{seed ? seed : 1};
    for (auto& layer : recipe.layers) {
        for (auto& note : layer.notes) {
            size_t first = size_t(note.start * sampleRate + 0.5);
            size_t count = size_t(note.length * sampleRate + 0.5);
            if (first >= out.size() || count == 0) continue;
            float level = layer.gain / std::sqrt(float(note.tones.size()));
            for (auto& tone : note.tones) RenderTone(layer, note, tone, level, sampleRate, noise, out, first, count);
        }
    }
    float peak = 0;
    for (float& s : out) {
        s *= recipe.gain;
        peak = std::max(peak, std::abs(s));
    }
    if (peak > 1)
        for (float& s : out) s /= peak;
    return out;
}

}  // namespace engine

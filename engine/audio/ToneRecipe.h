#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/ContentNode.h"

namespace engine {

enum class ToneWave { Sine, Square, Triangle, Saw, Noise };

// One note of a layer: one or more tones (a chord), each gliding from one frequency to another.
// A noise note uses the frequency as its hold rate (0 is white noise); a rest has no tones.
struct ToneNote {
    double start = 0;   // seconds from the start of the clip
    double length = 0;  // seconds
    std::vector<std::pair<float, float>> tones;  // Hz at the start and at the end of the note
};

// A voice of a generated clip: a waveform playing a sequence of notes with an envelope.
struct ToneLayer {
    ToneWave wave = ToneWave::Sine;
    float gain = 0.5f;
    float duty = 0.5f;  // square waves
    // Attack, decay and release in seconds, sustain as a level; shaped to each note's length.
    float attack = 0.005f, decay = 0.04f, sustain = 0.7f, release = 0.03f;
    float lowpassFrom = 0, lowpassTo = 0;  // Hz, swept over each note; 0 is no filter
    float vibratoRate = 0, vibratoDepth = 0;  // Hz and semitones
    std::vector<ToneNote> notes;
};

// The description of a generated clip, as written in audio tables:
//
//   {"beat": 0.1, "gain": 1, "length": 0.4, "layers": [
//     {"wave": "square", "notes": "E6:1 B6:2", "gain": 0.4, "env": [0.002, 0.05, 0.6, 0.05]}]}
//
// Notes are tokens "PITCH[:BEATS]": PITCH is a note name (C5, F#3, Bb4), a frequency in Hz,
// "r" (rest) or "x" (noise hit); "A>B" glides from A to B, "A+B+C" is a chord. Layer fields:
// wave (sine, square, triangle, saw, noise), notes, gain, beat (seconds, else the clip's),
// start (seconds), repeat (times the notes play), env [attack, decay, sustain, release],
// duty, lowpass (Hz or [from, to]), vibrato [rate Hz, depth semitones]. The clip lasts `length`
// seconds, else until its last layer ends.
struct ToneRecipe {
    double length = 0;
    float gain = 1;
    std::vector<ToneLayer> layers;

    // A recipe from its description in a content file; the first fault is reported through the
    // file's reader with the field's path ("clips.Jump.layers[1].wave") and gives nothing.
    static std::optional<ToneRecipe> Parse(const ContentNode& description);
    // The frequency of a note name ("A4" is 440 Hz) or a number in Hz; empty when it is neither.
    static std::optional<float> ParsePitch(const std::string& text);
};

}  // namespace engine

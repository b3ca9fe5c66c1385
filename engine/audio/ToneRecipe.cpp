#include "engine/audio/ToneRecipe.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace engine {
namespace {
constexpr double kMaxLength = 60;  // seconds: a bad table must not ask for minutes of samples

// Thrown inside the parser only: the first fault ends the recipe, and Parse reports it.
struct RecipeError {
    std::string field;
    std::string text;
};

std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

double Number(const ContentNode& n, double lo, double hi) {
    const auto* j = n.Value();
    bool overflow = j && ContentReader::IsOverflowMarker(*j);
    if (!overflow && !(j && j->is_number())) throw RecipeError{n.Path(), "needs a number"};
    double v = overflow ? HUGE_VAL : j->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw RecipeError{n.Path(), "needs a number from " + Text(lo) + " to " + Text(hi)};
    return v;
}

// A number or a [from, to] pair.
std::pair<float, float> Range(const ContentNode& n, double lo, double hi) {
    if (n.IsArray()) {
        if (n.Size() != 2) throw RecipeError{n.Path(), "needs a number or a [from, to] pair"};
        auto items = n.Elements();
        return {float(Number(items[0], lo, hi)), float(Number(items[1], lo, hi))};
    }
    float v = float(Number(n, lo, hi));
    return {v, v};
}

// The elements of a list of exactly `count` items.
std::vector<ContentNode> Fixed(const ContentNode& n, size_t count, const char* need) {
    if (!n.IsArray() || n.Size() != count) throw RecipeError{n.Path(), need};
    return n.Elements();
}

void CheckFields(const ContentNode& n, const std::set<std::string>& known) {
    if (!n.IsObject()) throw RecipeError{n.Path(), "needs an object"};
    for (auto& [name, value] : n.Members())
        if (!known.count(name)) throw RecipeError{value.Path(), "is not a known field"};
}

ToneWave ParseWave(const ContentNode& n) {
    static const std::pair<const char*, ToneWave> waves[] = {{"sine", ToneWave::Sine},
                                                            {"square", ToneWave::Square},
                                                            {"triangle", ToneWave::Triangle},
                                                            {"saw", ToneWave::Saw},
                                                            {"noise", ToneWave::Noise}};
    if (n.IsString())
        for (auto& [name, wave] : waves)
            if (n.Value()->get_ref<const std::string&>() == name) return wave;
    throw RecipeError{n.Path(), "needs one of sine, square, triangle, saw, noise"};
}

// One "PITCH[:BEATS]" token: the tones (empty for a rest) and its length in beats.
std::pair<std::vector<std::pair<float, float>>, double> ParseToken(const std::string& token, bool noise,
                                                                   const std::string& field) {
    std::string pitches = token;
    double beats = 1;
    if (auto colon = token.find(':'); colon != std::string::npos) {
        pitches = token.substr(0, colon);
        std::string count = token.substr(colon + 1);
        auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), beats);
        if (ec != std::errc() || end != count.data() + count.size() || !(beats > 0) || beats > 1000)
            throw RecipeError{field, "note '" + token + "' needs a positive number of beats after ':'"};
    }
    std::vector<std::pair<float, float>> tones;
    if (pitches == "r") return {tones, beats};
    std::stringstream chord(pitches);
    for (std::string part; std::getline(chord, part, '+');) {
        auto glide = part.find('>');
        std::string from = part.substr(0, glide);
        std::string to = glide == std::string::npos ? from : part.substr(glide + 1);
        auto pitch = [&](const std::string& p) -> float {
            if (p == "x") {
                if (!noise) throw RecipeError{field, "note '" + token + "': 'x' is for noise layers"};
                return 0.f;
            }
            auto f = ToneRecipe::ParsePitch(p);
            if (!f) throw RecipeError{field, "note '" + token + "' has no pitch '" + p + "'"};
            return *f;
        };
        tones.emplace_back(pitch(from), pitch(to));
    }
    if (tones.empty()) throw RecipeError{field, "note '" + token + "' has no pitch"};
    return {tones, beats};
}

// Parses a layer and returns the time its notes end.
double ParseLayer(const ContentNode& j, double clipBeat, ToneLayer& layer) {
    CheckFields(j, {"wave", "notes", "gain", "beat", "start", "repeat", "env", "duty", "lowpass", "vibrato"});
    if (!j.Has("wave")) throw RecipeError{j.FieldPath("wave"), "is missing"};
    ContentNode notes = j.Member("notes");
    if (!notes.IsString()) throw RecipeError{notes.Path(), "needs a string of notes"};
    layer.wave = ParseWave(j.Member("wave"));
    if (j.Has("gain")) layer.gain = float(Number(j.Member("gain"), 0, 4));
    double beat = j.Has("beat") ? Number(j.Member("beat"), 0.001, 10) : clipBeat;
    double cursor = j.Has("start") ? Number(j.Member("start"), 0, kMaxLength) : 0;
    int repeat = j.Has("repeat") ? int(Number(j.Member("repeat"), 1, 256)) : 1;
    if (j.Has("env")) {
        auto env = Fixed(j.Member("env"), 4, "needs [attack, decay, sustain, release]");
        layer.attack = float(Number(env[0], 0, 10));
        layer.decay = float(Number(env[1], 0, 10));
        layer.sustain = float(Number(env[2], 0, 1));
        layer.release = float(Number(env[3], 0, 10));
    }
    if (j.Has("duty")) layer.duty = float(Number(j.Member("duty"), 0.01, 0.99));
    if (j.Has("lowpass")) std::tie(layer.lowpassFrom, layer.lowpassTo) = Range(j.Member("lowpass"), 20, 20000);
    if (j.Has("vibrato")) {
        auto v = Fixed(j.Member("vibrato"), 2, "needs [rate, depth]");
        layer.vibratoRate = float(Number(v[0], 0, 50));
        layer.vibratoDepth = float(Number(v[1], 0, 24));
    }
    std::vector<std::string> tokens;
    std::stringstream text(notes.Value()->get<std::string>());
    for (std::string token; text >> token;) tokens.push_back(token);
    if (tokens.empty()) throw RecipeError{notes.Path(), "has no notes"};
    bool noise = layer.wave == ToneWave::Noise;
    for (int r = 0; r < repeat; ++r) {
        for (auto& token : tokens) {
            auto [tones, beats] = ParseToken(token, noise, notes.Path());
            double length = beats * beat;
            if (!tones.empty()) layer.notes.push_back({cursor, length, std::move(tones)});
            cursor += length;
        }
    }
    return cursor;
}
}  // namespace

std::optional<float> ToneRecipe::ParsePitch(const std::string& text) {
    if (text.empty()) return std::nullopt;
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (text[0] >= 'A' && text[0] <= 'G') {
        int semi = semitones[text[0] - 'A'];
        size_t at = 1;
        if (at < text.size() && (text[at] == '#' || text[at] == 'b')) semi += text[at++] == '#' ? 1 : -1;
        int octave = 0;
        auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), octave);
        if (ec != std::errc() || end != text.data() + text.size() || octave < -1 || octave > 9) return std::nullopt;
        int midi = 12 * (octave + 1) + semi;
        return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
    }
    float hz = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), hz);
    if (ec != std::errc() || end != text.data() + text.size() || !(hz > 0) || hz > 20000) return std::nullopt;
    return hz;
}

std::optional<ToneRecipe> ToneRecipe::Parse(const ContentNode& description) {
    try {
        CheckFields(description, {"beat", "gain", "length", "layers"});
        ToneRecipe recipe;
        double beat = description.Has("beat") ? Number(description.Member("beat"), 0.001, 10) : 0.1;
        if (description.Has("gain")) recipe.gain = float(Number(description.Member("gain"), 0, 4));
        ContentNode layers = description.Member("layers");
        if (!layers.IsArray() || layers.Size() == 0)
            throw RecipeError{layers.Path(), "needs a list of one or more layers"};
        double end = 0;
        for (const ContentNode& layerNode : layers.Elements()) {
            ToneLayer layer;
            end = std::max(end, ParseLayer(layerNode, beat, layer));
            recipe.layers.push_back(std::move(layer));
        }
        recipe.length = description.Has("length") ? Number(description.Member("length"), 0.001, kMaxLength) : end;
        if (recipe.length > kMaxLength)
            throw RecipeError{description.FieldPath("length"), "the notes last longer than 60 seconds"};
        return recipe;
    } catch (const RecipeError& e) {
        description.Reader().Problem(e.field, e.text);
        return std::nullopt;
    }
}

}  // namespace engine

#include "engine/audio/ToneRecipe.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

namespace engine {
namespace {
using json = nlohmann::ordered_json;

constexpr double kMaxLength = 60;  // seconds: a bad table must not ask for minutes of samples

// Thrown inside the parser only; Parse hands it back as its error.
using RecipeError = ToneRecipe::Error;

std::string Text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

double Number(const json& j, const std::string& field, double lo, double hi) {
    if (!j.is_number()) throw RecipeError{field, "needs a number"};
    double v = j.get<double>();
    if (!std::isfinite(v) || v < lo || v > hi)
        throw RecipeError{field, "needs a number from " + Text(lo) + " to " + Text(hi)};
    return v;
}

// A number or a [from, to] pair.
std::pair<float, float> Range(const json& j, const std::string& field, double lo, double hi) {
    if (j.is_array()) {
        if (j.size() != 2) throw RecipeError{field, "needs a number or a [from, to] pair"};
        return {float(Number(j[0], field + "[0]", lo, hi)), float(Number(j[1], field + "[1]", lo, hi))};
    }
    float v = float(Number(j, field, lo, hi));
    return {v, v};
}

void CheckFields(const json& j, const std::string& where, const std::set<std::string>& known) {
    if (!j.is_object()) throw RecipeError{where, "needs an object"};
    for (auto& [name, value] : j.items())
        if (!known.count(name)) throw RecipeError{where.empty() ? name : where + "." + name, "is not a known field"};
}

ToneWave ParseWave(const json& j, const std::string& field) {
    static const std::pair<const char*, ToneWave> waves[] = {{"sine", ToneWave::Sine},
                                                            {"square", ToneWave::Square},
                                                            {"triangle", ToneWave::Triangle},
                                                            {"saw", ToneWave::Saw},
                                                            {"noise", ToneWave::Noise}};
    if (j.is_string())
        for (auto& [name, wave] : waves)
            if (j.get<std::string>() == name) return wave;
    throw RecipeError{field, "needs one of sine, square, triangle, saw, noise"};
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
double ParseLayer(const json& j, const std::string& where, double clipBeat, ToneLayer& layer) {
    CheckFields(j, where,
                {"wave", "notes", "gain", "beat", "start", "repeat", "env", "duty", "lowpass", "vibrato"});
    if (!j.contains("wave")) throw RecipeError{where + ".wave", "is missing"};
    if (!j.contains("notes") || !j["notes"].is_string()) throw RecipeError{where + ".notes", "needs a string of notes"};
    layer.wave = ParseWave(j["wave"], where + ".wave");
    if (j.contains("gain")) layer.gain = float(Number(j["gain"], where + ".gain", 0, 4));
    double beat = j.contains("beat") ? Number(j["beat"], where + ".beat", 0.001, 10) : clipBeat;
    double cursor = j.contains("start") ? Number(j["start"], where + ".start", 0, kMaxLength) : 0;
    int repeat = j.contains("repeat") ? int(Number(j["repeat"], where + ".repeat", 1, 256)) : 1;
    if (j.contains("env")) {
        const json& env = j["env"];
        if (!env.is_array() || env.size() != 4)
            throw RecipeError{where + ".env", "needs [attack, decay, sustain, release]"};
        layer.attack = float(Number(env[0], where + ".env[0]", 0, 10));
        layer.decay = float(Number(env[1], where + ".env[1]", 0, 10));
        layer.sustain = float(Number(env[2], where + ".env[2]", 0, 1));
        layer.release = float(Number(env[3], where + ".env[3]", 0, 10));
    }
    if (j.contains("duty")) layer.duty = float(Number(j["duty"], where + ".duty", 0.01, 0.99));
    if (j.contains("lowpass"))
        std::tie(layer.lowpassFrom, layer.lowpassTo) = Range(j["lowpass"], where + ".lowpass", 20, 20000);
    if (j.contains("vibrato")) {
        const json& v = j["vibrato"];
        if (!v.is_array() || v.size() != 2) throw RecipeError{where + ".vibrato", "needs [rate, depth]"};
        layer.vibratoRate = float(Number(v[0], where + ".vibrato[0]", 0, 50));
        layer.vibratoDepth = float(Number(v[1], where + ".vibrato[1]", 0, 24));
    }
    std::vector<std::string> tokens;
    std::stringstream text(j["notes"].get<std::string>());
    for (std::string token; text >> token;) tokens.push_back(token);
    if (tokens.empty()) throw RecipeError{where + ".notes", "has no notes"};
    bool noise = layer.wave == ToneWave::Noise;
    for (int r = 0; r < repeat; ++r) {
        for (auto& token : tokens) {
            auto [tones, beats] = ParseToken(token, noise, where + ".notes");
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

std::optional<ToneRecipe> ToneRecipe::Parse(const json& description, Error& error) {
    try {
        CheckFields(description, "", {"beat", "gain", "length", "layers"});
        ToneRecipe recipe;
        double beat = description.contains("beat") ? Number(description["beat"], "beat", 0.001, 10) : 0.1;
        if (description.contains("gain")) recipe.gain = float(Number(description["gain"], "gain", 0, 4));
        const json* layers = description.contains("layers") ? &description["layers"] : nullptr;
        if (!layers || !layers->is_array() || layers->empty())
            throw RecipeError{"layers", "needs a list of one or more layers"};
        double end = 0;
        for (size_t i = 0; i < layers->size(); ++i) {
            ToneLayer layer;
            end = std::max(end, ParseLayer((*layers)[i], "layers[" + std::to_string(i) + "]", beat, layer));
            recipe.layers.push_back(std::move(layer));
        }
        recipe.length = description.contains("length") ? Number(description["length"], "length", 0.001, kMaxLength)
                                                       : end;
        if (recipe.length > kMaxLength) throw RecipeError{"length", "the notes last longer than 60 seconds"};
        return recipe;
    } catch (const RecipeError& e) {
        error = e;
        return std::nullopt;
    }
}

}  // namespace engine

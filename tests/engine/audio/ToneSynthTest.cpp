/*
 * Tests the two steps that make sounds from text: ToneRecipe::Parse() reads layers of notes from
 * JSON, and ToneSynth::Render() turns them into samples at a given rate and seed. Faulty recipes
 * must name the field at fault. Rendered sound is judged by measures that need no reference
 * recording: upward zero crossings for pitch and peaks for loudness and silence.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/ToneRecipe.h"
#include "engine/audio/ToneSynth.h"
#include "engine/json/ContentReader.h"

using namespace engine;
namespace {
constexpr int kRate = 22050;

// A recipe parsed from its own little file; the problems it reports, as "field: text".
struct ParsedRecipe {
    std::optional<ToneRecipe> recipe;
    std::vector<std::pair<std::string, std::string>> problems;
};

ParsedRecipe ParseRecipe(const char* json) {
    ParsedRecipe out;
    ContentReader reader("t.json", [&](const std::string&, const std::string& field, const std::string& text) {
        out.problems.emplace_back(field, text);
    });
    // If the text is not valid JSON the recipe stays empty, just as when Parse() refuses it, and
    // the reader's callback has collected the reasons.
    if (reader.Parse(json, false)) out.recipe = ToneRecipe::Parse(reader.Root());
    return out;
}

ToneRecipe Recipe(const char* json) {
    auto parsed = ParseRecipe(json);
    // A failed parse is reported with its first problem, and the test then goes on with an empty
    // recipe instead of reading an empty optional.
    EXPECT_TRUE(parsed.recipe) << (parsed.problems.empty() ? "" : parsed.problems[0].first + ": " + parsed.problems[0].second);
    return parsed.recipe.value_or(ToneRecipe{});
}

// Upward zero crossings of samples [from, to): the frequency times the seconds.
int Crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    // Adds 1 when the sign turns from negative to zero or above, which happens once per cycle of a
    // plain tone. Starting at from + 1 keeps s[i - 1] inside the range.
    for (size_t i = from + 1; i < to && i < s.size(); ++i) n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float p = 0;
    for (size_t i = from; i < to && i < s.size(); ++i) p = std::max(p, std::abs(s[i]));
    return p;
}
}  // namespace

TEST(ToneRecipeTest, PitchNamesAndNumbers) {
    struct Case {
        const char* text;
        float hz;  // 0: not a pitch
    };
    // Names follow equal temperament around A4 = 440 Hz: C5 is three semitones up, 440 * 2^(3/12)
    // = 523.25. Plain numbers are taken as hertz and must be above 0, and anything left over after
    // the name makes it invalid.
    const Case cases[] = {{"A4", 440},     {"C5", 523.25f}, {"F#3", 185.0f}, {"Bb4", 466.16f}, {"A0", 27.5f},
                          {"880.5", 880.5f}, {"H4", 0},       {"C10", 0},     {"A", 0},         {"0", 0},
                          {"-5", 0},       {"", 0},         {"C4x", 0}};
    for (auto& c : cases) {
        auto hz = ToneRecipe::ParsePitch(c.text);
        if (c.hz == 0) EXPECT_FALSE(hz) << c.text;
        else EXPECT_NEAR(hz.value_or(0), c.hz, 0.01) << c.text;
    }
}

TEST(ToneRecipeTest, BadDescriptionsNameTheField) {
    struct Case {
        const char* json;
        const char* field;
    };
    // Each recipe has a single fault and must give exactly one problem, so an error may not set
    // off others. The 900-beat note is well formed by itself; at 10 s a beat it would last 9000 s,
    // which is refused as "length".
    const Case cases[] = {
        {R"([1])", ""},
        {R"({"layers": []})", "layers"},
        {R"({"layers": [{"wave": "sine"}]})", "layers[0].notes"},
        {R"({"layers": [{"wave": "sqare", "notes": "C5"}]})", "layers[0].wave"},
        {R"({"layers": [{"wave": "sine", "notes": "C5", "volume": 1}]})", "layers[0].volume"},
        {R"({"layers": [{"wave": "sine", "notes": "C5:0"}]})", "layers[0].notes"},
        {R"({"layers": [{"wave": "sine", "notes": "x"}]})", "layers[0].notes"},
        {R"({"layers": [{"wave": "sine", "notes": "C5>"}]})", "layers[0].notes"},
        {R"({"layers": [{"wave": "sine", "notes": "C5", "env": [1, 2]}]})", "layers[0].env"},
        {R"({"layers": [{"wave": "sine", "notes": "C5", "lowpass": [100]}]})", "layers[0].lowpass"},
        {R"({"beat": 10, "layers": [{"wave": "sine", "notes": "C5:900"}]})", "length"},
        {R"({"gain": "loud", "layers": [{"wave": "sine", "notes": "C5"}]})", "gain"},
        {R"({"gain": 1e400, "layers": [{"wave": "sine", "notes": "C5"}]})", "gain"},
    };
    for (auto& c : cases) {
        auto parsed = ParseRecipe(c.json);
        EXPECT_FALSE(parsed.recipe) << c.json;
        ASSERT_EQ(parsed.problems.size(), 1u) << c.json;
        EXPECT_EQ(parsed.problems[0].first, c.field) << c.json << " -> " << parsed.problems[0].second;
        EXPECT_FALSE(parsed.problems[0].second.empty());
    }
}

TEST(ToneSynthTest, NotesFollowTheirBeatsRestsAndRepeats) {
    auto r = Recipe(R"({"beat": 0.1, "layers": [
        {"wave": "sine", "notes": "A4:2 r:1", "repeat": 2},
        {"wave": "square", "notes": "C5:1", "start": 0.05}]})");
    // The first layer has 3 beats of 0.1 s played twice, 0.6 s in all. The second ends at 0.15 s
    // and does not extend it.
    EXPECT_DOUBLE_EQ(r.length, 0.6);
    // The rest takes time but makes no note, so the two entries are the A4 and its repeat, which
    // starts after 3 beats at 0.3 s.
    ASSERT_EQ(r.layers[0].notes.size(), 2u);
    EXPECT_DOUBLE_EQ(r.layers[0].notes[1].start, 0.3);
    EXPECT_DOUBLE_EQ(r.layers[1].notes[0].start, 0.05);

    auto s = ToneSynth::Render(r, kRate, 1);
    ASSERT_EQ(s.size(), size_t(0.6 * kRate + 0.5));
    // The rest runs from 0.2 to 0.3 s; the window stays 0.01 s inside it so that rounding at the
    // edges cannot let a note in.
    EXPECT_EQ(Peak(s, size_t(0.21 * kRate), size_t(0.29 * kRate)), 0) << "the rest is silent";
    EXPECT_GT(Peak(s, 0, size_t(0.2 * kRate)), 0.2f);
    EXPECT_LT(std::abs(s.front()) + std::abs(s[size_t(0.2 * kRate) - 1]), 0.01f) << "envelopes start and end at 0";
}

TEST(ToneSynthTest, PitchGlideAndDeterminism) {
    auto steady = ToneSynth::Render(Recipe(R"({"layers": [{"wave": "sine", "notes": "A4:10"}]})"), kRate, 1);
    // Ten beats at the default 0.1 s last one second, so the number of crossings is the frequency
    // in hertz.
    EXPECT_NEAR(Crossings(steady, 0, steady.size()), 440, 2) << "one second of A4";

    auto chirp = ToneSynth::Render(Recipe(R"({"layers": [{"wave": "triangle", "notes": "A3>A5:10"}]})"), kRate, 1);
    // Compares the first and last tenth of a second. A3 is 220 Hz and A5 is 880 Hz, and since the
    // pitch is already moving inside each window, the test asks for a factor of 3 rather than the
    // full 4.
    int low = Crossings(chirp, 0, kRate / 10), high = Crossings(chirp, kRate * 9 / 10, kRate);
    EXPECT_GT(high, 3 * low) << "rising two octaves";

    auto noise = Recipe(R"({"layers": [{"wave": "noise", "notes": "x:3", "lowpass": [500, 4000]}]})");
    auto a = ToneSynth::Render(noise, kRate, ToneSynth::SeedFor("door"));
    // Noise depends on the seed alone: the same name gives equal samples down to the last bit,
    // another name gives different ones.
    EXPECT_EQ(a, ToneSynth::Render(noise, kRate, ToneSynth::SeedFor("door")));
    EXPECT_NE(a, ToneSynth::Render(noise, kRate, ToneSynth::SeedFor("step")));
    EXPECT_GT(Peak(a, 0, a.size()), 0.05f);
    EXPECT_LE(Peak(a, 0, a.size()), 1.f);
}

TEST(ToneSynthTest, LoudMixesAreScaledIntoRange) {
    auto s = ToneSynth::Render(Recipe(R"({"gain": 4, "layers": [{"wave": "square", "notes": "C4+E4+G4:5", "gain": 4}]})"),
                               kRate, 1);
    // Three square waves with a gain of 4 on the layer and 4 on the recipe go far beyond 1. The
    // peak must land at 1, so the mix is scaled to fit.
    EXPECT_NEAR(Peak(s, 0, s.size()), 1.f, 1e-5);
}

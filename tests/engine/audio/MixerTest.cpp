/*
 * Tests the path from mixer settings to the loudness of a voice. Mixer groups hold decibels, which
 * become gain factors; a source multiplies its group, Master, its own volume and the listener's
 * volume. The first tests use the mixer alone, the later ones read the result from a source or
 * from the null device.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AudioTest.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

using namespace engine;

TEST(AudioMixerTest, DecibelsMapToGain) {
    struct Case {
        float decibels, gain, tolerance;
    };
    // The gain is 10^(dB / 20), so -20 dB gives 0.1 and 6.0206 dB doubles. At -80 dB the formula
    // still leaves 0.0001, which the tolerance accepts as 0.
    const Case cases[] = {{0, 1, 1e-6f}, {-6.0206f, 0.5f, 1e-4f}, {-20, 0.1f, 1e-6f}, {-80, 0, 1e-3f}, {6.0206f, 2, 1e-3f}};
    for (auto& c : cases) EXPECT_NEAR(AudioMixer::DecibelsToGain(c.decibels), c.gain, c.tolerance) << c.decibels;
}

TEST(AudioMixerTest, ParametersAreTheGroupNamesAndClampToTheirRange) {
    AudioMixer mixer;
    ASSERT_TRUE(mixer.AddGroup("Music"));
    EXPECT_FALSE(mixer.AddGroup("Music")) << "duplicate";
    EXPECT_FALSE(mixer.AddGroup("Voice", "NoSuchParent"));

    float db = 1;
    ASSERT_TRUE(mixer.SetFloat("Music", -200));
    ASSERT_TRUE(mixer.GetFloat("Music", db));
    EXPECT_FLOAT_EQ(db, AudioMixer::kMinDecibels);
    mixer.SetFloat("Music", 50);
    mixer.GetFloat("Music", db);
    EXPECT_FLOAT_EQ(db, AudioMixer::kMaxDecibels);

    LogCapture log;
    EXPECT_FALSE(mixer.SetFloat("Muzak", -3));
    EXPECT_FALSE(mixer.GetFloat("Muzak", db));
    // NaN compares false with both limits, so clamping by comparison would not reliably catch it.
    // It is refused and the stored value stays.
    EXPECT_FALSE(mixer.SetFloat("Music", std::nanf("")));
    mixer.GetFloat("Music", db);
    EXPECT_FLOAT_EQ(db, AudioMixer::kMaxDecibels) << "a bad value changes nothing";
    EXPECT_TRUE(log.Contains("no exposed parameter 'Muzak'"));
}

TEST(AudioMixerTest, MainMixerHasMasterMusicAndSoundFX) {
    auto names = AudioMixer::Main().GroupNames();
    EXPECT_EQ(names, (std::vector<std::string>{"Master", "Music", "SoundFX"}));
}

class SourceGainTest : public AudioTest {};

TEST_F(SourceGainTest, GainIsGroupTimesMasterTimesVolume) {
    auto& mixer = AudioMixer::Main();
    mixer.SetFloat("Master", -6.0206f);
    mixer.SetFloat("Music", -20);
    auto music = Source("Music");
    music->SetOutputGroup("Music");
    music->SetVolume(0.5f);
    // Master at -6.0206 dB is 0.5, Music at -20 dB is 0.1 and the volume is 0.5, so the product is
    // 0.025.
    EXPECT_NEAR(music->EffectiveGain(), 0.5f * 0.1f * 0.5f, 1e-5);

    auto sfx = Source("Sfx");
    sfx->SetOutputGroup("SoundFX");
    EXPECT_NEAR(sfx->EffectiveGain(), 0.5f, 1e-5) << "SoundFX at 0 dB under Master";

    mixer.SetFloat("SoundFX", -80);
    // 0.0001 for the group times 0.5 for Master is 0.00005.
    EXPECT_LT(sfx->EffectiveGain(), 1e-4f);

    AudioListener::SetVolume(0);
    EXPECT_EQ(music->EffectiveGain(), 0) << "the listener volume silences everything";
}

TEST_F(SourceGainTest, MixerChangesReachPlayingVoicesWithinTheFrameAndResetRestoresZeroDecibels) {
    auto s = Source();
    s->SetOutputGroup("Music");
    s->SetClip(Clip("song", 5));
    s->Play();
    // Set after Play(), so the voice starts at full gain and must pick up the change during the
    // next frame.
    AudioMixer::Main().SetFloat("Music", -6.0206f);
    Frames(1);
    ASSERT_EQ(Device().Voices().size(), 1u);
    EXPECT_NEAR(Device().Voices().begin()->second.gain, 0.5f, 1e-4);

    engine::Application::Reset();
    // Starts at 1 so that the 0 below can only come from GetFloat().
    float db = 1;
    AudioMixer::Main().GetFloat("Music", db);
    EXPECT_EQ(db, 0);
    EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(SourceGainTest, UnknownGroupPlaysThroughMasterWithAWarning) {
    LogCapture log;
    auto s = Source();
    s->SetOutputGroup("Ambience");
    AudioMixer::Main().SetFloat("Master", -20);
    EXPECT_NEAR(s->EffectiveGain(), 0.1f, 1e-5);
    EXPECT_TRUE(log.Contains("no group 'Ambience'"));
}

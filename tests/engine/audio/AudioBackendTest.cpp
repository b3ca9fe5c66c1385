/*
 * Checks which output the audio system ends up with: Start(false) or an SDL driver that cannot
 * open leaves the null backend, while SDL's dummy driver gives the SDL one. SDL reads its driver
 * from an environment variable, so the tests set it before they call Start. Voices are then
 * followed from the source through AudioSystem::Voices() to the channel each one holds.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "AudioTest.h"
#include "engine/audio/SdlAudioBackend.h"

using namespace engine;

namespace {
// Chooses SDL's audio driver for one test.
struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

AudioClipPtr Tone(double seconds) {
    std::vector<float> samples(size_t(seconds * 22050));
    // The sign flips every 25 samples, so a period is 50 samples and the square wave sounds at
    // 22050 / 50 = 441 Hz.
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 0.3f : -0.3f;
    return AudioClip::FromSamples("tone", std::move(samples), 22050);
}
}  // namespace

class AudioBackendTest : public AudioTest {
protected:
    void TearDown() override {
        // Reverses the set-up order: the engine came up before its backend, so audio goes down
        // before the engine.
        AudioSystem::Shutdown();
        AudioTest::TearDown();
    }
};

TEST_F(AudioBackendTest, WithoutADeviceTheNullBackendPlays) {
    AudioSystem::Start(false);
    EXPECT_EQ(AudioSystem::Backend().Name(), "null");

    AudioDriver driver("no-such-driver");
    LogCapture log;
    AudioSystem::Start(true);
    EXPECT_EQ(AudioSystem::Backend().Name(), "null");
    EXPECT_TRUE(log.Contains("No audio device opens"));
    auto s = Source();
    s->SetClip(Tone(0.5));
    s->Play();
    Frames(3);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(AudioSystem::Describe()["voices"].size(), 1u);
}

TEST_F(AudioBackendTest, SdlBackendPlaysEachVoiceOnItsOwnChannel) {
    AudioDriver driver("dummy");
    AudioSystem::Start(true);
    auto* sdl = dynamic_cast<SdlAudioBackend*>(&AudioSystem::Backend());
    ASSERT_NE(sdl, nullptr) << "the dummy driver opens";

    auto s = Source();
    auto clip = Tone(1);
    s->SetClip(clip);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(clip, 0.5f);
    ASSERT_EQ(AudioSystem::Voices().size(), 2u);
    int main = AudioSystem::Voices()[0].id, shot = AudioSystem::Voices()[1].id;
    EXPECT_GE(sdl->ChannelOf(main), 0);
    EXPECT_GE(sdl->ChannelOf(shot), 0);
    EXPECT_NE(sdl->ChannelOf(main), sdl->ChannelOf(shot));

    s->Pause();
    s->Resume();
    s->SetMute(true);
    Frames(2);
    s->Stop();
    // Both ids were copied before Stop() because the voices end with it; -1 means the id holds no
    // channel.
    EXPECT_EQ(sdl->ChannelOf(main), -1);
    EXPECT_EQ(sdl->ChannelOf(shot), -1);

    // More voices than channels: the device grows.
    std::vector<Ref<AudioSource>> many;
    // No frame passes in this loop, so all forty one-second shots are still playing when the
    // channels are checked.
    for (int i = 0; i < 40; ++i) {
        many.push_back(Source(std::to_string(i)));
        many.back()->PlayOneShot(clip);
    }
    for (auto& v : AudioSystem::Voices()) EXPECT_GE(sdl->ChannelOf(v.id), 0);
}

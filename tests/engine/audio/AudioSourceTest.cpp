/*
 * Follows an audio source from its calls to the voices on the null device. A source has one main
 * voice for its clip and any number of one-shots beside it, and the tests compare its own state
 * with what the device was told. Time moves only through Frames(), at 60 frames a second, so
 * positions can be worked out exactly. A voice ends when its clip's length has passed, unless it
 * loops.
 */
#include <gtest/gtest.h>

#include "AudioTest.h"
#include "engine/time/Time.h"

using namespace engine;

class AudioSourceTest : public AudioTest {};

TEST_F(AudioSourceTest, OneShotPlaysOverTheClipAndEndsOnItsOwn) {
    auto s = Source();
    auto music = Clip("music", 2);
    s->SetClip(music);
    s->SetLoop(true);
    s->Play();
    s->PlayOneShot(Clip("coin", 0.25), 0.5f);
    EXPECT_EQ(s->VoiceCount(), 2);
    EXPECT_EQ(Device().Voices().size(), 2u);
    EXPECT_EQ(s->Clip(), music) << "a one-shot does not replace the clip";
    // The newest voice is last in the list, so back() is the one-shot.
    EXPECT_NEAR(AudioSystem::Voices().back().gain, 0.5f, 1e-6) << "one-shot volume scale";

    Frames(15);  // the one-shot lasts 0.25 s
    EXPECT_EQ(s->VoiceCount(), 1);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(Device().Started(), (std::vector<std::string>{"music", "coin"}));

    s->PlayOneShot(Clip("coin2", 1));
    s->Play();  // restarting the clip keeps the one-shot
    EXPECT_EQ(s->VoiceCount(), 2);
    EXPECT_DOUBLE_EQ(s->Time(), 0);
}

TEST_F(AudioSourceTest, ClipEndsUnlessLoopingAndStopSilencesEverything) {
    auto s = Source();
    s->SetClip(Clip("jingle", 0.5));
    s->Play();
    Frames(29);
    EXPECT_TRUE(s->IsPlaying());
    // One frame short of the end: 29 / 60 is about 0.483 s of a 0.5 s clip, and the next frame
    // completes it.
    EXPECT_NEAR(s->Time(), 29 / 60.0, 1e-6);
    Frames(1);
    EXPECT_FALSE(s->IsPlaying()) << "0.5 s have passed";
    EXPECT_DOUBLE_EQ(s->Time(), 0);
    EXPECT_TRUE(Device().Voices().empty());

    s->SetLoop(true);
    s->Play();
    Frames(45);
    EXPECT_TRUE(s->IsPlaying());
    // 45 frames are 0.75 s, which is one full pass of 0.5 s and 0.25 s into the second.
    EXPECT_NEAR(s->Time(), 0.25, 1e-6) << "looped once";
    ASSERT_EQ(Device().Voices().size(), 1u);
    EXPECT_TRUE(Device().Voices().begin()->second.loop);

    s->PlayOneShot(Clip("coin", 1));
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(s->VoiceCount(), 0);
    EXPECT_TRUE(Device().Voices().empty());
}

TEST_F(AudioSourceTest, LoopSwitchedWhilePlayingTakesEffectAtTheEnd) {
    auto s = Source();
    s->SetClip(Clip("bar", 0.5));
    s->Play();
    s->SetLoop(true);
    // The clip ends at frame 30, after the switch. The device had started it as a plain clip, so
    // going on takes a second start there, and 40 frames leave it about 0.167 s into the new pass.
    Frames(40);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(Device().Started().size(), 2u) << "the device restarts it as a loop";
    s->SetLoop(false);
    // Another 20 frames bring the position from 0.167 s to 0.5 s, the end of the pass, where the
    // voice now stops.
    Frames(20);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndResumeGoesOn) {
    auto s = Source();
    s->SetClip(Clip("song", 3));
    s->Play();
    Frames(30);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    EXPECT_TRUE(Device().Voices().begin()->second.paused);
    Frames(60);
    // The 60 paused frames add nothing: the position stays at the 30 frames played before the
    // pause.
    EXPECT_NEAR(s->Time(), 0.5, 1e-6);
    s->Resume();
    Frames(30);
    EXPECT_NEAR(s->Time(), 1.0, 1e-6);
    EXPECT_FALSE(Device().Voices().begin()->second.paused);
}

TEST_F(AudioSourceTest, MutedSourcesPlayOnSilently) {
    auto s = Source();
    s->SetVolume(0.8f);
    s->SetClip(Clip("song", 3));
    s->Play();
    s->SetMute(true);
    // Checked without a frame in between, so muting must reach the device at once. The voice
    // itself stays alive and its position keeps moving.
    EXPECT_EQ(Device().Voices().begin()->second.gain, 0);
    EXPECT_EQ(s->EffectiveGain(), 0);
    Frames(30);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.5, 1e-6);
    s->SetMute(false);
    EXPECT_NEAR(Device().Voices().begin()->second.gain, 0.8f, 1e-6);
    // Volume is held to at most 1, so 7 is stored as 1.
    s->SetVolume(7);
    EXPECT_EQ(s->Volume(), 1);
}

namespace {
// Starts its source's clip in its first update.
class PlayOnFirstUpdate : public Behaviour {
protected:
    void Update() override {
        // Play() restarts the clip, so without this flag each frame would put the position back to
        // 0.
        if (played_) return;
        played_ = true;
        GetGameObject()->GetComponent<AudioSource>()->Play();
    }

private:
    bool played_ = false;
};
}  // namespace

TEST_F(AudioSourceTest, TimeAdvancesInRealTimeFromTheFrameAfterThePlay) {
    auto s = Source();
    s->SetClip(Clip("song", 10));
    s->Play();
    Time::SetTimeScale(0);  // a paused game (an ad) does not slow the audio clock
    Frames(90);
    EXPECT_NEAR(s->Time(), 1.5, 1e-6);

    auto late = Source("Late");
    late->SetClip(Clip("late", 10));
    late->GetGameObject()->AddComponent<PlayOnFirstUpdate>();
    Frames(1);
    EXPECT_TRUE(late->IsPlaying());
    // The voice began inside the frame's update, so that frame's time is not counted for it; the
    // two frames that follow give 2 / 60 s.
    EXPECT_DOUBLE_EQ(late->Time(), 0) << "started during this frame";
    Frames(2);
    EXPECT_NEAR(late->Time(), 2 / 60.0, 1e-6);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsTheSource) {
    auto a = Source("A"), b = Source("B"), c = Source("C");
    for (auto& s : {a, b, c}) {
        s->SetClip(Clip("loop", 1));
        s->SetLoop(true);
        s->Play();
        s->PlayOneShot(Clip("shot", 1));
    }
    // Three sources with a looping clip and a one-shot each make six voices. Both kinds have to
    // go, whichever way the source is taken out.
    EXPECT_EQ(Device().Voices().size(), 6u);
    a->SetEnabled(false);
    b->GetGameObject()->SetActive(false);
    Object::Destroy(c->GetGameObject());
    // A frame passes before the checks, so the destroyed object is covered along with the disabled
    // and the inactive one.
    Frames(1);
    EXPECT_TRUE(Device().Voices().empty());
    EXPECT_TRUE(AudioSystem::Voices().empty());

    b->Play();
    EXPECT_FALSE(b->IsPlaying()) << "an inactive source plays nothing";
    // Activating the object does not bring the old voices back; it takes a new Play().
    b->GetGameObject()->SetActive(true);
    b->Play();
    EXPECT_TRUE(b->IsPlaying());
}

TEST_F(AudioSourceTest, NoClipIsSafeEverywhere) {
    auto s = Source();
    LogCapture log;
    s->Play();
    s->PlayOneShot(nullptr);
    // A clip without samples is treated like no clip: the device never sees a start.
    s->PlayOneShot(Clip("empty", 0));
    s->Pause();
    s->Resume();
    s->SetLoop(true);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_DOUBLE_EQ(s->Time(), 0);
    EXPECT_EQ(s->VoiceCount(), 0);
    Frames(2);
    EXPECT_TRUE(Device().Started().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    s->SetClip(Clip("song", 2));
    s->Play();
    // Setting a null clip ends the voice at once, with no Stop() and no frame in between.
    s->SetClip(nullptr);
    EXPECT_FALSE(s->IsPlaying()) << "taking the clip away stops it";
    EXPECT_TRUE(Device().Voices().empty());
}

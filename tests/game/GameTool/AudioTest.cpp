/*
 * Checks the path from the player's sound settings to what is heard. AudioManager saves switches
 * and volumes in the profile and sets the decibels of the mixer groups, while its speakers play
 * clips from the music and sound tables. The fixture runs against an audio backend without output,
 * so the tests read mixer levels, voices and clip names. StartGame has to run before a test uses
 * the managers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "Boot/GameScenes.h"
#include "GameTool/PersistentRoot.h"
#include "GameTool/Audio/SetAudioEnable.h"
#include "SaveFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/Tweens.h"

using namespace GameTool;

namespace {
float Decibels(const std::string& group) {
    // Starts at 99, a level no test expects, so a group that GetFloat does not fill in fails the
    // comparison.
    float db = 99;
    engine::AudioMixer::Main().GetFloat(group, db);
    return db;
}
}  // namespace

TEST(MixerAudioManager, MapsVolumesToDecibels) {
    // The level is 20 * log10(volume): 0.5 gives about -6.02 and 0.1 gives -20. Volumes above 1
    // count as 1. 0.0001 lands exactly on the floor of -80, where zero, negative values and NaN
    // end up too, although the logarithm has no usable result for them.
    const std::pair<float, float> cases[] = {
        {1, 0},      {0.5f, -6.0206f}, {0.1f, -20},  {2, 0},  {100, 0},
        {0, -80},    {-1, -80},        {0.0001f, -80}, {std::numeric_limits<float>::quiet_NaN(), -80},
    };
    for (auto [volume, decibels] : cases) EXPECT_NEAR(MixerAudioManager::ToDecibels(volume), decibels, 1e-3) << volume;
    EXPECT_FLOAT_EQ(MixerAudioManager::Remap(-80), 0);
    EXPECT_FLOAT_EQ(MixerAudioManager::Remap(0), 1);
    // Remap is linear over the range from -80 to 0: (-20 + 80) / 80 = 0.75. It does not undo
    // ToDecibels, which reaches -20 from a volume of 0.1.
    EXPECT_FLOAT_EQ(MixerAudioManager::Remap(-20), 0.75f);
}

class AudioTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        engine::AudioSystem::NullBackend();  // the audio module joins the engine's reset, as the program's start does
    }
    // The start-up scene's long-lived managers, as a start of the program makes them.
    void StartGame() {
        // The scenes must be registered first, since LoadScene finds them by name.
        RegisterGameScenes();
        ASSERT_TRUE(engine::SceneManager::LoadScene("SplashScene"));
        Frames(1);
        audio = AudioManager::Instance();
        profile = GameData::Instance();
        // A failed assertion in a helper ends only the helper, and the calling test goes on.
        ASSERT_TRUE(audio != nullptr && profile != nullptr);
    }
    static const engine::NullAudioBackend& Backend() { return *engine::AudioSystem::NullBackend(); }

    // Both are filled by StartGame. After an engine reset they have to be fetched again by another
    // StartGame, because they refer to the managers of the earlier run.
    engine::Ref<AudioManager> audio;
    engine::Ref<GameData> profile;
};

TEST_F(AudioTest, TheManagersLiveUnderThePersistentRootAndThePlayersSwitchesSurviveARestart) {
    StartGame();
    EXPECT_TRUE(audio->GetGameObject()->GetComponentInParent<PersistentRoot>() != nullptr);
    EXPECT_EQ(Decibels("Music"), 0);

    audio->SetMusic(false);
    audio->SetSFX(false);
    audio->Mute(true);
    // Each switch stores two values, the switch itself and a volume. Mute works the other way
    // round: true goes with a master volume of 0.
    EXPECT_EQ(Plain(eData::Music), R"({"value":false})");
    EXPECT_EQ(Plain(eData::MusicVolume), R"({"value":0.0})");
    EXPECT_EQ(Plain(eData::SoundFX), R"({"value":false})");
    EXPECT_EQ(Plain(eData::SoundFXVolume), R"({"value":0.0})");
    EXPECT_EQ(Plain(eData::MuteAll), R"({"value":true})");
    EXPECT_EQ(Plain(eData::MasterVolume), R"({"value":0.0})");
    for (const char* group : {"Master", "Music", "SoundFX"}) EXPECT_EQ(Decibels(group), -80) << group;

    // A restart: the mixer comes back at 0 dB and the start-up applies the saved volumes.
    engine::Application::Reset();
    // Proves that the mixer has forgotten the old levels, so the -80 after the next start can come
    // only from the saved profile.
    EXPECT_EQ(Decibels("Music"), 0);
    StartGame();
    for (const char* group : {"Master", "Music", "SoundFX"}) EXPECT_EQ(Decibels(group), -80) << group;
    audio->PlayMusic(eMusicName::BgMenu);
    // -80 dB is a factor of 0.0001, and the music passes through two such groups, Music and
    // Master: 0.0001 * 0.0001 = 1e-8. One muted group alone would stay above this limit.
    EXPECT_LT(audio->musicSpeaker->EffectiveGain(), 1e-6f);  // plays, unheard

    audio->SetMusic(true);
    audio->Mute(false);
    EXPECT_EQ(Decibels("Music"), 0);
    EXPECT_EQ(Decibels("Master"), 0);
    EXPECT_GT(audio->musicSpeaker->EffectiveGain(), 0.99f);
    // The sound effects were not switched on again, so unmuting the master must not raise their
    // own group.
    EXPECT_EQ(Decibels("SoundFX"), -80);
}

TEST_F(AudioTest, FadeMovesTheMusicVolumeLinearlyAndDoesNothingWhileMusicIsOff) {
    StartGame();
    audio->Fade(0, 1);
    // 30 frames are half of the one-second fade, so the level is halfway from 0 to -80 dB. One
    // frame moves it by about 1.3 dB, which the tolerance of 1.5 allows for.
    Frames(30);
    EXPECT_NEAR(Decibels("Music"), -40, 1.5);
    // Makes 61 frames in all, one more than the second needs, so that the fade has surely ended.
    Frames(31);
    EXPECT_EQ(Decibels("Music"), -80);
    audio->Fade(1, 1);
    Frames(61);
    EXPECT_EQ(Decibels("Music"), 0);

    // Goes to the profile directly, because SetMusic of the audio manager would also set the
    // volume to 0 and hide whether Fade did anything.
    profile->SetMusic(false);  // the switch alone: the volume stays
    audio->Fade(0, 1);
    // No tween may be started at all; the level checked after 61 frames confirms it.
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    Frames(61);
    EXPECT_EQ(Decibels("Music"), 0);
    EXPECT_EQ(Plain(eData::MusicVolume), R"({"value":1.0})");

    bool done = false;
    audio->mixerAudioManager->FadeMasterVolume(0.5f, 0.5f, [&] { done = true; });
    Frames(31);
    EXPECT_TRUE(done);
    EXPECT_NEAR(Decibels("Master"), -6.02, 0.01);
    // Fading the master must leave the separate music volume at 1.
    EXPECT_NEAR(audio->mixerAudioManager->GetMusicVolumn(), 1, 1e-6);
}

TEST_F(AudioTest, MusicAndSoundsPlayTracksOfTheTable) {
    StartGame();
    audio->PlayMusic(eMusicName::BgMenu, true);
    ASSERT_TRUE(audio->musicSpeaker->IsPlaying());
    EXPECT_EQ(audio->musicSpeaker->Clip()->Name(), "menu_theme");
    EXPECT_TRUE(audio->musicSpeaker->Loop());
    EXPECT_TRUE(audio->IsSameMusicClip(audio->GetAudioClip(eMusicName::BgMenu)));
    EXPECT_FALSE(audio->IsSameMusicClip(audio->GetAudioClip(eMusicName::BgGameplay)));
    audio->PauseMusic();
    EXPECT_TRUE(audio->musicSpeaker->IsPaused());
    audio->ResumeMusic();
    EXPECT_TRUE(audio->musicSpeaker->IsPlaying());

    audio->Shot(eSoundName::CollectCoin, 0.5f);
    audio->Shot(eSoundName::CollectCoin);
    EXPECT_EQ(audio->soundSpeaker->VoiceCount(), 2);  // one-shots over each other
    EXPECT_EQ(Backend().Started().back(), "coin");
    audio->StopSFX();
    EXPECT_EQ(audio->soundSpeaker->VoiceCount(), 0);
    // StopSFX acts on the sound speaker only, so the music has to survive it.
    EXPECT_TRUE(audio->musicSpeaker->IsPlaying());
    audio->StopMusic();
    EXPECT_FALSE(audio->musicSpeaker->IsPlaying());

    // Every name the game plays has a row; a row picks among its clips.
    for (auto& [name, text] : engine::EnumEntries<eSoundName>())
        EXPECT_EQ(audio->SoundTracks.count(name), 1u) << text;
    EXPECT_EQ(audio->MusicTracks.size(), engine::EnumCount<eMusicName>());
    // None has a row in the table but no clips, so the answer is null without the row being
    // missing.
    EXPECT_EQ(audio->GetAudioClip(eSoundName::None), nullptr);
}

TEST_F(AudioTest, ANameWithoutARowPlaysNothingAndWarnsOncePerName) {
    StartGame();
    audio->SoundTracks.erase(eSoundName::Jump);
    audio->MusicTracks.erase(eMusicName::BgGameplayMode6);
    audio->PlayMusic(eMusicName::BgMenu);
    engine::LogCapture log;
    // Three rounds over two names make six failing calls, but only two warnings: the first for
    // each name.
    for (int i = 0; i < 3; ++i) {
        audio->Shot(eSoundName::Jump);
        audio->PlayMusic(eMusicName::BgGameplayMode6);
    }
    EXPECT_EQ(audio->soundSpeaker->VoiceCount(), 0);
    EXPECT_EQ(audio->musicSpeaker->Clip()->Name(), "menu_theme");  // the music playing goes on
    // Only this test's warnings count: the start-up scene's worker thread may log meanwhile.
    EXPECT_EQ(log.CountContaining("has no clip"), 2);
    EXPECT_TRUE(log.Contains("Audio key 'Jump' has no clip"));
    EXPECT_TRUE(log.Contains("Audio key 'BgGameplayMode6' has no clip"));
    audio->Shot(eSoundName::None);  // a row without clips: silent
    EXPECT_EQ(log.CountContaining("has no clip"), 2);
}

TEST_F(AudioTest, AnObjectsOwnSoundStartsWhenItBecomesActive) {
    StartGame();
    auto object = engine::GameObject::Create("Machine");
    object->AddComponent<engine::AudioSource>();
    auto control = object->AddComponent<AudioObjectController>();
    auto enable = object->AddComponent<SetAudioEnable>();
    enable->audioControl = control;
    enable->soundName = eSoundName::WifiProgress;
    enable->isLoop = true;
    // The component was added to an active object before its fields were set. Switching the object
    // off and on runs its activation again, now with the control, the sound and the loop in place.
    object->SetActive(false);
    object->SetActive(true);
    auto source = object->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Clip()->Name(), "wifi_rising_beeps");
    EXPECT_TRUE(source->Loop());

    control->ShotAudioClipNoAdd(eSoundName::Pop);
    // The looping clip and the one-shot play together as two voices, and StopAudioClip has to end
    // both.
    EXPECT_EQ(source->VoiceCount(), 2);
    control->StopAudioClip();
    EXPECT_EQ(source->VoiceCount(), 0);
    // Play is given no sound name, so it relies on the clip chosen before the stop.
    control->Play();
    EXPECT_TRUE(source->IsPlaying());
}

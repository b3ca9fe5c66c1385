/*
 * Checks two services that react to shared state: vibration, which obeys the switch in the
 * player's profile, and the time manager, which changes the engine's time scale and shares the
 * pause and continue events with the audio objects. The tests read the results from the engine's
 * global Haptics and Time and from the dispatcher's listener counts. Components that listen on the
 * bus need a frame to start before an event is posted.
 */
#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioObjectController.h"
#include "GameTool/Events/EventDispatcherExtension.h"
#include "GameTool/TimeManager.h"
#include "GameTool/Audio/VibrationManager.h"
#include "SaveFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Haptics.h"
#include "engine/time/Time.h"

using namespace GameTool;

class HapticsAndTimeTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // The vibration manager is not handed this object; the tests steer it just by flipping the
        // switch here.
        profile = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    }
    engine::Ref<GameData> profile;
};

TEST_F(HapticsAndTimeTest, VibrationFollowsTheProfileSwitchAndSendsUnknownPatternsAsNone) {
    auto vibration = engine::GameObject::Create("VibrationManager")->AddComponent<VibrationManager>();
    struct Case {
        HapticType asked;
        int sent;
    };
    // Values outside the known patterns, such as 12 and -3, are sent as 9, the same as None.
    const Case cases[] = {{HapticType::Selection, 0}, {HapticType::Failure, 3}, {HapticType::SoftImpact, 8},
                          {HapticType::None, 9},      {HapticType(12), 9},      {HapticType(-3), 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        // The total keeps growing over the cases, so each one compares with its own starting
        // value.
        int before = engine::Haptics::TotalCount();
        profile->SetVibrate(false);
        engine::LogCapture log;
        vibration->Vibrate(c.asked);
        EXPECT_EQ(engine::Haptics::TotalCount(), before);
        EXPECT_TRUE(log.Lines().empty());

        profile->SetVibrate(true);
        vibration->Vibrate(c.asked);
        // None counts as a request too: it is sent as pattern 9, not swallowed.
        EXPECT_EQ(engine::Haptics::TotalCount(), before + 1);
        EXPECT_EQ(engine::Haptics::LastPattern(), c.sent);
    }
    EXPECT_TRUE(engine::LogCapture().Lines().empty());
}

TEST_F(HapticsAndTimeTest, PauseAndContinueOnTheBusSetTheTimeScaleAndMuteObjectSounds) {
    auto time = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    auto object = engine::GameObject::Create("Machine");
    auto source = object->AddComponent<engine::AudioSource>();
    object->AddComponent<AudioObjectController>();
    auto other = engine::GameObject::Create("Fan");
    auto otherSource = other->AddComponent<engine::AudioSource>();
    other->AddComponent<AudioObjectController>();
    Frames(1);  // they start and listen

    PostEvent(nullptr, EventID::PauseGame);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(source->Mute());
    EXPECT_TRUE(otherSource->Mute());
    PostEvent(nullptr, EventID::ContinueGame);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(source->Mute());

    // A destroyed audio object takes exactly its own two listeners away.
    engine::Object::Destroy(other.Get());
    Frames(1);
    // Each event had three listeners: the time manager and two audio objects. Destroying the fan
    // leaves two.
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::PauseGame), 2u);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::ContinueGame), 2u);
    PostEvent(nullptr, EventID::PauseGame);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    EXPECT_TRUE(source->Mute());
    // Brings the scale back to 1 and the sound on, so the checks after the last pause can tell
    // that nothing reacted.
    PostEvent(nullptr, EventID::ContinueGame);

    // The time manager drops every listener of both events, so audio objects stop following them.
    engine::Object::Destroy(time.Get());
    Frames(1);
    EXPECT_FALSE(EventDispatcher::HasListeners(EventID::PauseGame));
    EXPECT_FALSE(EventDispatcher::HasListeners(EventID::ContinueGame));
    PostEvent(nullptr, EventID::PauseGame);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    EXPECT_FALSE(source->Mute());
}

TEST_F(HapticsAndTimeTest, SlowMotionScalesTheFixedStepAndNormalKeepsIt) {
    auto time = engine::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    time->SetPause(true);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    time->SetPause(false);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    time->Slomotion();
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.5f);
    // The fixed step follows the scale: 0.5 * 0.02 = 0.01.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    time->DoNormal();
    EXPECT_EQ(engine::Time::TimeScale(), 1);
    // DoNormal restores only the time scale; the fixed step stays at its slowed value.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.01f);
    time->Slomotion(0.25f);
    // Worked out from the 0.02 base, not from the current 0.01: 0.25 * 0.02 = 0.005, where scaling
    // the current step would give 0.0025.
    EXPECT_FLOAT_EQ(engine::Time::FixedDeltaTime(), 0.005f);
}

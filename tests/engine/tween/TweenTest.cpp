/*
 * Checks the life of a single tween: start, delay, loops, pause, completion, kill and restart, and
 * how it deals with destroyed targets and throwing callbacks. TweenValue, from the fixture, drives
 * the shared value, so a tween starts from whatever an earlier one left there. Frames steps time
 * at 60 frames to the second, and many tests stop one frame short of the end to show that nothing
 * comes early. Handles do not keep a tween alive, so they are also tried after its end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "TweenTestSupport.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenManager.h"

using namespace engine;

TEST_F(TweenTest, LinearTweenReachesTheEndInItsDuration) {
    int completes = 0;
    TweenValue(10).OnComplete([&] { ++completes; });
    Frames(15);
    EXPECT_NEAR(value, 5, 1e-3);
    // 29 frames are just short of 0.5 s, so neither the end value nor the callback may have come;
    // the 30th frame brings both.
    Frames(14);
    EXPECT_LT(value, 10);
    EXPECT_EQ(completes, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopTypesEndWhereTheyShould) {
    struct Case {
        int loops;
        LoopType type;
        // The value after the last loop. Yoyo is back at 0 after an even number of loops and at 10
        // after an odd one, Incremental adds 10 per loop, and Restart ends at 10.
        float end;
    } cases[] = {
        {2, LoopType::Yoyo, 0},         {3, LoopType::Yoyo, 10},    {3, LoopType::Incremental, 30},
        {3, LoopType::Restart, 10},     {1, LoopType::Yoyo, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type) + " x" + std::to_string(c.loops));
        // Each tween reads its start from value, so the last case's end must not carry over.
        value = 0;
        int steps = 0, completes = 0;
        TweenValue(10).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
        Frames(30 * c.loops - 1);
        EXPECT_EQ(completes, 0);
        Frames(1);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(TweenTest, YoyoAndIncrementalMidwayValues) {
    TweenValue(10).SetLoops(-1, LoopType::Yoyo);
    Frames(45);  // halfway back in the second loop
    EXPECT_NEAR(value, 5, 1e-3);
    // The endless yoyo would otherwise go on writing value alongside the next tween.
    Tweens::KillAll();
    value = 0;
    TweenValue(10).SetLoops(-1, LoopType::Incremental);
    // Two full loops have added 20 and half of the third adds 5.
    Frames(75);  // halfway through the third loop
    EXPECT_NEAR(value, 25, 1e-3);
}

TEST_F(TweenTest, SpeedBasedTweenLastsDistanceOverSpeed) {
    struct Case {
        const char* name;
        // Called inside the loop, so that the tween is made after the targets have been reset.
        std::function<Tween()> make;
    };
    auto t = MakeTransform({0, 0, 0});
    // Every case comes to 0.5 s: 1 / 2, 90 / 180 and 50 / 100, where 50 is the length of (30, 40,
    // 0).
    Case cases[] = {
        {"fill 0 to 1 at 2", [&] { return TweenValue(1, 2.f); }},
        {"angle 90 at 180", [&] { return Tweens::DOLocalRotate(t, 90, 180.f); }},
        {"vector 50 at 100", [&] { return Tweens::DOMove(t, {30, 40, 0}, 100.f); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        t->SetPosition({});
        t->SetLocalRotation(0);
        value = 0;
        Tween tween = c.make().SetSpeedBased().SetEase(Ease::Linear);
        // The duration is read after one frame, when the tween has started and its distance is
        // known.
        Frames(1);
        EXPECT_NEAR(tween.Duration(), 0.5f, 1e-6);
        Frames(28);
        EXPECT_TRUE(tween.IsActive());
        Frames(1);
        EXPECT_FALSE(tween.IsActive());
    }
    EXPECT_EQ(t->Position(), (Vector3{30, 40, 0}));
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZeroWhileScaledStops) {
    float scaled = 0, unscaled = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 0.5f);
    Tween::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 0.5f).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_FLOAT_EQ(unscaled, 1);
    // The scaled tween has stood at 0 all along and still needs its full 30 frames.
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_FLOAT_EQ(scaled, 1);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndFiresOnce) {
    int completes = 0, updates = 0;
    Tween t = TweenValue(10).OnComplete([&] { ++completes; }).OnUpdate([&] { ++updates; });
    Frames(6);
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    // The handle's tween has already ended, so neither call may fire OnComplete again.
    t.Kill(true);
    t.Complete();
    Frames(40);
    EXPECT_EQ(completes, 1);
    // One update for each of the six frames; the jump to the end adds none.
    EXPECT_EQ(updates, 6);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, KillWithoutCompleteFiresNothingAndLeavesTheValue) {
    int calls = 0;
    // Both callbacks share one counter, so a zero covers them both.
    Tween t = TweenValue(10).OnComplete([&] { ++calls; }).OnStepComplete([&] { ++calls; });
    Frames(6);
    float reached = value;
    t.Kill();
    Frames(40);
    EXPECT_FLOAT_EQ(value, reached);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteBeforeStartAndOnEndlessLoops) {
    int completes = 0;
    // Complete skips the rest of the 1 s delay and still fires OnComplete.
    TweenValue(10).SetDelay(1).OnComplete([&] { ++completes; }).Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
    // An endless yoyo completes at the end of its running loop: the second one comes back to the start.
    Tween t = TweenValue(20).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
    // The tween starts from the 10 left above. 40 frames are 10 into the second loop, which runs
    // from 20 back to 10.
    Frames(40);
    t.Complete();
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweenOnDestroyedTargetEndsSilently) {
    auto t = MakeTransform({0, 0, 0});
    int updates = 0, completes = 0;
    Tween tween = Tweens::DOMoveX(t, 10, 0.5f).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completes; });
    Frames(5);
    Object::Destroy(t->GetGameObject());
    Frames(1);  // the destroy lands at the end of this frame
    // Taken only now because the tween could still update in the frame in which the object goes.
    int updatesAtDestroy = updates;
    LogCapture log;
    Frames(40);
    EXPECT_EQ(updates, updatesAtDestroy);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, NullTargetGivesAnInactiveHandleThatIgnoresCalls) {
    Ref<Transform> none;
    // With no target there is no tween, yet the setters can still be chained; the callback would
    // fail the test if Kill(true) or Complete reached it.
    Tween t = Tweens::DOMove(none, {1, 1, 0}, 1).SetEase(Ease::InBack).OnComplete([] { FAIL(); });
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);
    t.Complete();
    Frames(2);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
    float other = 0;
    Tween victim = Tween::To([&] { return other; }, [&](float v) { other = v; }, 100.f, 10.f);
    Tween follower;
    // The callback ends one tween and starts another while the tweens are being updated. Both 0.1
    // s tweens take six frames, so the follower ends exactly six frames after this one.
    TweenValue(10, 0.1f).OnComplete([&] {
        victim.Kill();
        follower = TweenValue(20, 0.1f);  // starts on the next frame, from 10
    });
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10);
    float otherAtKill = other;
    EXPECT_TRUE(follower.IsActive());
    Frames(6);
    EXPECT_FLOAT_EQ(value, 20);
    EXPECT_FLOAT_EQ(other, otherAtKill);
    EXPECT_FALSE(victim.IsActive());
}

TEST_F(TweenTest, TweenMayKillItselfOrCompleteInsideItsOwnCallbacks) {
    int completes = 0;
    Tween self;
    // self is declared first so that the callback can hold it. The kill comes from inside the
    // tween's own update and must still complete it exactly once.
    self = TweenValue(10).OnUpdate([&] { self.Kill(true); }).OnComplete([&] { ++completes; });
    Frames(3);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheLoopGoesOn) {
    LogCapture log;
    float other = 0;
    // An exception from a callback is logged, but the tween goes on to its end, as does the one
    // beside it.
    TweenValue(10, 0.1f).OnUpdate([] { throw std::runtime_error("boom"); });
    Tween::To([&] { return other; }, [&](float v) { other = v; }, 1.f, 0.1f);
    Frames(6);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_FLOAT_EQ(other, 1);
    EXPECT_GE(log.CountContaining("Tween callback failed: boom"), 1);
}

TEST_F(TweenTest, SetterThatThrowsStopsOnlyThatTween) {
    LogCapture log;
    // Unlike a callback, a failing setter ends its tween. This one would last 1 s, so being
    // inactive after 30 frames shows that it was stopped, and the single log line that it was not
    // tried again.
    Tween bad = Tween::To([] { return 0.f; }, [](float) { throw NullReferenceError("gone"); }, 1.f, 1.f);
    TweenValue(10);
    Frames(30);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(log.CountContaining("Tween stopped: setting its value failed: gone"), 1);
}

TEST_F(TweenTest, DelayReadsTheStartValueWhenItEnds) {
    int starts = 0;
    TweenValue(10).SetDelay(0.25f).OnStart([&] { ++starts; });
    Frames(10);
    value = 4;  // changed during the delay: the tween starts from here
    // The 15th frame ends the 0.25 s delay: OnStart fires and the start value is read, but nothing
    // has moved yet.
    Frames(5);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 4, 1e-3);
    // Halfway from 4 to 10; a start read at creation would give 5.
    Frames(15);
    EXPECT_NEAR(value, 7, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenTest, RelativeAndFrom) {
    auto t = MakeTransform({2, 0, 0});
    // The 5 is added to the start, so 2 becomes 7.
    Tweens::DOMoveX(t, 5, 0.5f).SetRelative();
    Frames(30);
    EXPECT_FLOAT_EQ(t->Position().x, 7);
    // From makes -3 the start and the current 7 the end, so halfway is (-3 + 7) / 2 = 2.
    Tweens::DOMoveX(t, -3, 0.5f).SetEase(Ease::Linear).From();
    EXPECT_FLOAT_EQ(t->Position().x, -3);  // jumps to the from value at once
    Frames(15);
    EXPECT_NEAR(t->Position().x, 2, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(t->Position().x, 7);
}

TEST_F(TweenTest, RotateModes) {
    struct Case {
        float start, end;
        RotateMode mode;
        // Fast takes the shorter way: 0 to 240 becomes -120, and 350 to 10 is 20 forward, which
        // leaves 370 because the angle is not wrapped. FastBeyond360 turns all the way to the
        // given number.
        float reached;
    } cases[] = {
        {0, 240, RotateMode::Fast, -120},
        {0, 240, RotateMode::FastBeyond360, 240},
        {350, 10, RotateMode::Fast, 370},
        {0, 720, RotateMode::FastBeyond360, 720},
    };
    auto t = MakeTransform();
    for (const auto& c : cases) {
        t->SetLocalRotation(c.start);
        Tweens::DOLocalRotate(t, c.end, 0.5f, c.mode);
        Frames(30);
        EXPECT_FLOAT_EQ(t->LocalRotation(), c.reached) << c.start << " to " << c.end;
    }
}

TEST_F(TweenTest, HandlesAreWeakAndSafeAfterTheEnd) {
    Tween t = TweenValue(1, 0.1f);
    Tween copy = t;
    EXPECT_TRUE(copy.IsPlaying());
    Frames(6);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(copy.IsPlaying());
    EXPECT_EQ(t.Core(), nullptr);  // nothing keeps the finished tween alive
    copy.SetLoops(3).SetDelay(1).Pause().Restart().Kill(true);
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    empty.Complete();
}

TEST_F(TweenTest, PauseRestartAndAutoKillOff) {
    int completes = 0;
    // With auto kill off the finished tween stays active, which Restart further down depends on.
    Tween t = TweenValue(10).SetAutoKill(false).OnComplete([&] { ++completes; });
    Frames(15);
    t.Pause();
    // Longer than the 15 frames still to play, so a pause that failed to hold would show.
    Frames(30);
    EXPECT_NEAR(value, 5, 1e-3);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(15);
    EXPECT_FLOAT_EQ(value, 10);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
    // OnComplete fires at the end of each run, the restarted one included.
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, GlobalKillByIdTargetAndGameObject) {
    auto a = MakeTransform();
    auto b = MakeTransform();
    int completes = 0;
    Tween byId = TweenValue(10).SetId("pulse");
    Tween byNumber = TweenValue(10).SetId(7);
    // No frame runs in this test, so a tween can end only through one of the kill calls.
    Tween onA = Tweens::DOMoveX(a, 10, 1).OnComplete([&] { ++completes; });
    Tween onB = Tweens::DOMoveX(b, 10, 1);
    Tween onBScale = Tweens::DOScale(b, 2.f, 1);
    EXPECT_TRUE(Tweens::IsTweening(a));
    EXPECT_EQ(Tweens::KillById("7"), 0);  // a text id never matches a number
    EXPECT_EQ(Tweens::KillById(7), 1);
    EXPECT_EQ(Tweens::KillById("pulse"), 1);
    // The true asks for completion: a jumps to 10 and its callback fires.
    EXPECT_EQ(Tweens::KillByTarget(a, true), 1);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(a->Position().x, 10);
    // Finds both the move and the scale of b through the object that owns the transform.
    EXPECT_EQ(Tweens::KillByGameObject(b->GetGameObject()), 2);
    EXPECT_FALSE(byId.IsActive() || byNumber.IsActive() || onA.IsActive() || onB.IsActive() || onBScale.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
}

TEST_F(TweenTest, ApplicationResetDropsEveryTween) {
    TweenValue(10);
    TweenValue(10).SetLoops(-1);
    EXPECT_EQ(Tweens::ActiveCount(), 2);
    // Takes effect without a frame, and on the endless tween too.
    Application::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

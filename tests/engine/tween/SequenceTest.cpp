/*
 * Plays sequences step by step and checks when children and callbacks run, where loops leave the
 * values, and what a kill, a completion or a destroyed target does midway. A sequence is laid out
 * first with appended, joined, inserted and prepended parts, and is closed to changes once it has
 * started. Frames then moves it on, 30 frames to half a second, while callbacks push names into
 * calls, so that their order and their number are checked together.
 */
#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {
// a at 0, x inserted at 0.1, b when the 0.5 s tween ends, c right after it, d after a 0.25 s gap.
Sequence OrderedSequence(TweenTest& test, std::vector<std::string>& calls, std::function<Tween()> move) {
    // b is the tween's own OnComplete and c a callback of the sequence, both due at 0.5 s, so they
    // also test the order within one moment. x is added last but placed by its time. The callbacks
    // hold calls by reference, so it must outlive the sequence.
    return Sequence::Create()
        .AppendCallback([&] { calls.push_back("a"); })
        .Append(move().OnComplete([&] { calls.push_back("b"); }))
        .AppendCallback([&] { calls.push_back("c"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("d"); })
        .InsertCallback(0.1f, [&] { calls.push_back("x"); })
        .OnComplete([&] { calls.push_back("done"); });
}
}  // namespace

TEST_F(TweenTest, SequenceCallbacksRunInTimelineOrder) {
    Sequence s = OrderedSequence(*this, calls, [this] { return TweenValue(10); });
    // 0.5 s of tween plus the 0.25 s gap; callbacks take no time.
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    Frames(29);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "x", "b", "c"}));
    EXPECT_FLOAT_EQ(value, 10);
    Frames(15);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "x", "b", "c", "d", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceCallbacksKeepTheirOrderInOneLongStep) {
    OrderedSequence(*this, calls, [this] { return TweenValue(10); });
    // A single 5 s step passes the whole 0.75 s timeline, so every callback falls due in the same
    // update.
    TweenManager::Get().Update(5.f, 5.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "x", "b", "c", "d", "done"}));
}

TEST_F(TweenTest, SequencedTweensStartWhereTheEarlierOnesEnded) {
    auto t = MakeTransform();
    Sequence s = Sequence::Create()
                     .Append(Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
                     .Append(Tweens::DOMoveX(t, 20, 0.5f).SetEase(Ease::Linear))
                     .Join(Tweens::DOScale(t, 2.f, 0.5f).SetEase(Ease::Linear));
    EXPECT_EQ(Tweens::ActiveCount(), 1);  // the children belong to the sequence
    // 0.75 s is halfway through the second move and the joined scale: x is 15 between 10 and 20,
    // scale 1.5 between 1 and 2. A second move that had read its start at creation would run from
    // 0 and stand at 10.
    Frames(45);
    EXPECT_NEAR(t->Position().x, 15, 1e-3);
    EXPECT_NEAR(t->LocalScale().x, 1.5f, 1e-3);
    Frames(15);
    EXPECT_FLOAT_EQ(t->Position().x, 20);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, SequenceLoopsRestartAndYoyo) {
    struct Case {
        LoopType type;
        float midSecondLoop, end;
    } cases[] = {{LoopType::Restart, 5, 20}, {LoopType::Yoyo, 15, 0}};
    auto t = MakeTransform();
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The second case would otherwise start from 20, where the first one ends.
        t->SetPosition({});
        int steps = 0;
        Sequence::Create()
            .Append(Tweens::DOMoveX(t, 10, 0.5f).SetEase(Ease::Linear))
            .Append(Tweens::DOMoveX(t, 20, 0.5f).SetEase(Ease::Linear))
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; });
        // One loop lasts 60 frames, so this is 0.25 s into the second. Restart is halfway through
        // the first move again, at 5, while Yoyo is halfway back through the second, at 15.
        Frames(60 + 15);
        EXPECT_NEAR(t->Position().x, c.midSecondLoop, 1e-3);
        Frames(45);
        EXPECT_FLOAT_EQ(t->Position().x, c.end);
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenTest, RestartLoopsFireSequenceCallbacksEveryLoop) {
    Sequence::Create()
        .AppendCallback([&] { calls.push_back("start"); })
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("end"); })
        .SetLoops(2);
    // Two loops need 30 frames; the ten spare ones would show a third.
    Frames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "end"}));
}

TEST_F(TweenTest, SequenceDelayPrependAndInsert) {
    Sequence s = Sequence::Create()
                     .SetDelay(0.25f)
                     .Append(TweenValue(10))
                     .PrependInterval(0.25f)
                     .InsertCallback(0, [&] { calls.push_back("zero"); })
                     .Insert(1.f, TweenValue(0, 0.25f));
    // Prepending moves the first tween to 0.25 s; the later inserts count from the new start. The
    // last tween runs from 1 s to 1.25 s, and the delay is not part of the duration.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Frames(30);  // delay and prepended gap
    EXPECT_EQ(calls, (std::vector<std::string>{"zero"}));
    EXPECT_NEAR(value, 0, 1e-3);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 10);
    Frames(30);
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, KillingASequenceInsideItsCallbackStopsIt) {
    // Declared before it is assigned so that the callback can capture it; the callback runs only
    // in Frames, when s already holds the sequence.
    Sequence s;
    s = Sequence::Create()
            .AppendCallback([&] { calls.push_back("a"); s.Kill(); })
            .AppendCallback([&] { calls.push_back("b"); })
            .Append(TweenValue(10));
    Frames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, CompletingASequenceSetsEveryChildToItsEnd) {
    auto t = MakeTransform();
    Sequence s = Sequence::Create()
                     .Append(Tweens::DOMoveX(t, 10, 0.5f))
                     .Append(Tweens::DOMoveY(t, 5, 0.5f))
                     .AppendCallback([&] { calls.push_back("inner"); })
                     .OnComplete([&] { calls.push_back("done"); });
    Frames(3);
    // Completing moves both children to their ends, even the one not yet reached, but skips the
    // inner callback and fires only the sequence's own OnComplete.
    s.Kill(true);
    EXPECT_EQ(t->Position(), (Vector3{10, 5, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, SequenceRefusesStartedTweensAndLateChanges) {
    LogCapture log;
    Tween running = TweenValue(10);
    Frames(1);
    // The started tween is refused and goes on playing by itself, so only the 1 s interval counts.
    Sequence s = Sequence::Create().Append(running).AppendInterval(1);
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    EXPECT_TRUE(running.IsPlaying());
    Frames(1);
    s.Append(TweenValue(5));
    EXPECT_TRUE(log.Contains("cannot be added"));
    EXPECT_TRUE(log.Contains("cannot change once it has started"));
}

TEST_F(TweenTest, ChildWithDestroyedTargetIsSkippedSilently) {
    auto t = MakeTransform();
    Sequence s = Sequence::Create()
                     .Append(Tweens::DOMoveX(t, 10, 0.5f).OnComplete([&] { calls.push_back("child"); }))
                     .AppendCallback([&] { calls.push_back("after"); });
    Frames(5);
    Object::Destroy(t->GetGameObject());
    // The child's OnComplete is never called, yet the sequence goes on to its next callback and
    // ends.
    Frames(40);
    EXPECT_EQ(calls, (std::vector<std::string>{"after"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NestedSequencePlaysInsideItsParent) {
    auto t = MakeTransform();
    Sequence inner = Sequence::Create()
                         .Append(Tweens::DOMoveX(t, 10, 0.25f).SetEase(Ease::Linear))
                         .AppendCallback([&] { calls.push_back("inner"); });
    Sequence::Create()
        .AppendCallback([&] { calls.push_back("first"); })
        .Append(inner)
        .Append(Tweens::DOMoveX(t, 0, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("last"); });
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    // The inner sequence fills the first 0.25 s; the outer move then starts from the 10 it left.
    Frames(15);
    EXPECT_FLOAT_EQ(t->Position().x, 10);
    Frames(15);
    EXPECT_FLOAT_EQ(t->Position().x, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "inner", "last"}));
}

TEST_F(TweenTest, YoyoSequencePassesItsCallbacksBothWays) {
    Sequence::Create()
        .AppendInterval(0.25f)
        .AppendCallback([&] { calls.push_back("middle"); })
        .AppendInterval(0.25f)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { calls.push_back("turn"); });
    // The callback sits at 0.25 s of a 0.5 s loop, so it is passed at frame 15 going forward and
    // at frame 45 going back, with a turn at frames 30 and 60.
    Frames(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"middle", "turn", "middle", "turn"}));
}

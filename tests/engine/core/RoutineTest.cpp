/*
 * Checks coroutines that belong to a behaviour, along with delayed calls, queued calls and fixed
 * steps. A test starts a routine on a runner, which runs it up to its first wait, then advances
 * whole frames and reads the runner's log and counters. The cases cover what ends a routine:
 * finishing, stopping, restarting, deactivation, an exception or the loss of its owner. Sixty
 * frames make one second, which the timed cases rely on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class Runner : public Behaviour {
public:
    std::vector<std::string> log;
    int counter = 0;

    Routine Scaled(double s) {
        co_await Wait(s);
        log.push_back("scaled");
    }
    Routine Realtime(double s) {
        co_await WaitRealtime(s);
        log.push_back("real");
    }
    // Has no end of its own, so it runs until it is stopped or its owner is deactivated or
    // destroyed.
    Routine Counting() {
        for (;;) {
            ++counter;
            co_await NextFrame();
        }
    }
    Routine Steps() {
        log.push_back("first");
        co_await NextFrame();
        log.push_back("second");
        co_await EndOfFrame();
        log.push_back("end-of-frame");
        co_await WaitUntil([this] { return counter >= 5; });
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
    // Restarts itself on its second step: the running copy ends, the new one begins.
    Routine SelfRestarting(int generation) {
        log.push_back("gen" + std::to_string(generation) + "-a");
        co_await NextFrame();
        // The new copy runs its first step inside this call, so "gen1-a" is logged before the old
        // copy gets to its own "-b".
        if (generation == 0) RestartRoutine("Self", SelfRestarting(1));
        log.push_back("gen" + std::to_string(generation) + "-b");
        co_await NextFrame();
        log.push_back("gen" + std::to_string(generation) + "-c");
    }
    // A condition that owns shared state, as download polls do.
    Routine UntilShared() {
        auto flag = std::make_shared<int>(0);
        // A weak pointer lets a test see when the routine has let go of the flag without keeping
        // it alive.
        shared = flag;
        // Named first: GCC 12 never destroys a capturing lambda built inside a co_await expression.
        auto until = WaitUntil([flag] { return *flag > 0; });
        co_await until;
        log.push_back("until-shared");
    }
    std::weak_ptr<int> shared;
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }
};

class RoutineTest : public EngineTest {
protected:
    Ref<Runner> Make() {
        auto r = GameObject::Create("R")->AddComponent<Runner>();
        Frames(1);
        return r;
    }
};
}  // namespace

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallAndWaitsFollowTheFrame) {
    auto r = Make();
    // Started before Steps, so in each frame the counter rises before the condition in Steps is
    // looked at.
    r->StartRoutine("Counting", r->Counting());
    r->StartRoutine("Steps", r->Steps());
    EXPECT_EQ(r->counter, 1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"first"}));
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"first", "second", "end-of-frame"}));
    Frames(2);
    EXPECT_EQ(r->log.size(), 3u);
    // The counter was 1 after the start and gains one each frame, so the fourth frame brings it to
    // 5 and ends the wait in that same frame.
    Frames(1);
    EXPECT_EQ(r->counter, 5);
    EXPECT_EQ(r->log.back(), "until");
    EXPECT_TRUE(r->IsRoutineRunning("Counting"));
    EXPECT_FALSE(r->IsRoutineRunning("Steps"));
}

TEST_F(RoutineTest, ScaledWaitsStopAtTimeScaleZeroWhileRealtimeOnesGoOn) {
    auto r = Make();
    r->StartRoutine(r->Scaled(0.5));
    r->StartRoutine(r->Realtime(0.5));
    Time::SetTimeScale(0);
    // 40 frames are about 0.67 s of real time, enough for the 0.5 s realtime wait, while scaled
    // time stands still.
    Frames(40);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // The scaled wait still has its full 0.5 s to go, which is 30 frames: after 29 it holds, and
    // one more ends it.
    Frames(29);
    EXPECT_EQ(r->log.size(), 1u);
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, StartByNameRunsBesideARunningCopyWhileRestartStopsIt) {
    auto r = Make();
    r->StartRoutine("Count", r->Counting());
    r->StartRoutine("Count", r->Counting());
    EXPECT_EQ(r->RunningRoutineCount(), 2);
    // Stops both copies under the name before starting the new one, so the count drops from two to
    // one.
    r->RestartRoutine("Count", r->Counting());
    EXPECT_EQ(r->RunningRoutineCount(), 1);
    r->StopRoutine("Count");
    EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RestartFromInsideItselfStopsTheRunningCopy) {
    auto r = Make();
    r->StartRoutine("Self", r->SelfRestarting(0));
    Frames(3);
    // gen0 stops at its next wait: its "-b" still runs (the step was under way), "-c" never does.
    EXPECT_EQ(r->log, (std::vector<std::string>{"gen0-a", "gen1-a", "gen0-b", "gen1-b", "gen1-c"}));
    EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, NestedRoutinesRunToCompletionInsideTheirParent) {
    auto r = Make();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"child-start"}));
    // The child's end resumes the parent in the same frame; no extra frame is lost on the way
    // back.
    Frames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"child-start", "child-end", "parent-after-child"}));
}

TEST_F(RoutineTest, DeactivationStopsRoutinesAndInactiveObjectsCannotStartThem) {
    auto r = Make();
    r->StartRoutine(r->Counting());
    r->GetGameObject()->SetActive(false);
    EXPECT_EQ(r->RunningRoutineCount(), 0);
    LogCapture log;
    // The start is refused, so the handle it returns is not running and the log says why.
    EXPECT_FALSE(r->StartRoutine("Count", r->Counting()).IsRunning());
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    auto r = Make();
    LogCapture log;
    r->StartRoutine("Bad", r->Throws());
    Frames(2);
    EXPECT_TRUE(log.Contains("routine failed"));
    EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, NothingRunsForADestroyedOwner) {
    auto r = Make();
    int invoked = 0, dispatched = 0;
    r->StartRoutine(r->Counting());
    // Due after 0.1 s, or 6 frames, so the 20 frames below would be ample if the owner were alive.
    r->Invoke("Later", 0.1f, [&] { ++invoked; });
    // Tied to the owner by the reference, so the queued call is dropped once the owner is gone.
    MainThreadDispatcher::Enqueue(Ref<Object>(r), [&] { ++dispatched; });
    SceneManager::RegisterScene("Elsewhere", [](Scene&) {});
    SceneManager::LoadScene("Elsewhere");  // destroys the owner at once
    EXPECT_TRUE(r == nullptr);
    Frames(20);
    EXPECT_EQ(invoked, 0);
    EXPECT_EQ(dispatched, 0);
}

TEST_F(RoutineTest, DelayedCallsByNameInScaledTime) {
    auto r = Make();
    int calls = 0;
    r->RegisterMethod("Ping", [&] { ++calls; });
    r->Invoke("Ping", 0.5f);
    // Adds 100 where Ping adds 1, so a single number tells how often each has fired.
    r->InvokeRepeating("Tick", 0, 0.25f, [&] { calls += 100; });
    EXPECT_TRUE(r->IsInvoking("Ping"));
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(calls, 100) << "a zero delay fires in the next routine step; scaled time then stops";
    Time::SetTimeScale(1);
    Frames(30);
    // Half a second of scaled time brings two more ticks, at 0.25 and 0.5 s, and one ping: 100 +
    // 200 + 1 = 301.
    EXPECT_EQ(calls, 301);
    r->CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(calls, 301);
    EXPECT_FALSE(r->IsInvoking("Ping"));
}

TEST_F(RoutineTest, FixedStepsFollowScaledTime) {
    struct Fixed : Behaviour {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto f = GameObject::Create("F")->AddComponent<Fixed>();
    Frames(60);
    // 60 frames are one second, so 50 steps mean 0.02 s for each.
    EXPECT_EQ(f->steps, 50);
    Time::SetTimeScale(0);
    Frames(60);
    EXPECT_EQ(f->steps, 50);
}

TEST_F(RoutineTest, AThrowingWaitConditionIsLoggedAndStopsItsRoutine) {
    auto r = Make();
    LogCapture log;
    bool after = false;
    // The captures live in the lambda, not in the routine it makes, so the lambda has to be kept
    // in a variable for as long as the routine runs.
    auto waits = [&after]() -> Routine {
        auto broken = WaitUntil([]() -> bool { throw std::runtime_error("condition broke"); });
        co_await broken;
        after = true;
    };
    r->StartRoutine("Cond", waits());
    Frames(3);
    EXPECT_FALSE(after);
    // One line over three frames shows that the routine is dropped at the first throw and its
    // condition is not tried again.
    EXPECT_EQ(log.CountContaining("condition broke"), 1);
    EXPECT_EQ(r->RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, ANamedAwaiterCanBeAwaitedTwiceAndRoutinesStartedInAStepWaitForTheNextFrame) {
    auto r = Make();
    auto other = Make();
    int gate = 0, passes = 0;
    auto twice = [&]() -> Routine {
        auto open = WaitUntil([&gate] { return gate > 0; });
        co_await open;
        ++passes;
        // Closes the gate again, so that the second wait on the same awaiter has to test the
        // condition afresh instead of passing on its earlier result.
        gate = 0;
        auto next = NextFrame();
        co_await next;
        co_await open;
        ++passes;
    };
    auto starter = [&]() -> Routine {
        auto next = NextFrame();
        co_await next;
        other->StartRoutine("Counting", other->Counting());
    };
    r->StartRoutine("Twice", twice());
    r->StartRoutine("Starter", starter());
    // Starter resumes in this frame and starts Counting on the other object; the new routine takes
    // its second step only in the next frame.
    Frames(1);
    EXPECT_EQ(other->counter, 1) << "its first step ran inside the start call only";
    Frames(1);
    EXPECT_EQ(other->counter, 2);
    gate = 1;
    Frames(1);
    EXPECT_EQ(passes, 1);
    Frames(3);
    EXPECT_EQ(passes, 1) << "the second wait holds again";
    gate = 1;
    Frames(1);
    EXPECT_EQ(passes, 2);
}

namespace {
TEST_F(RoutineTest, AConditionOwningSharedStateEndsCleanly) {
    auto r = Make();
    r->StartRoutine("U", r->UntilShared());
    Frames(2);
    // The waiting routine holds the flag through its local variable and its condition, so the flag
    // must still be there two frames later.
    ASSERT_FALSE(r->shared.expired());
    *r->shared.lock() = 1;
    Frames(2);
    EXPECT_EQ(r->log, std::vector<std::string>{"until-shared"});
    // Copied out because the runner, and its own weak pointer with it, is gone after the
    // destruction below.
    std::weak_ptr<int> held = r->shared;
    Object::Destroy(r->GetGameObject());
    Frames(2);
    // Expired means that no copy of the flag is left, neither in the routine nor in its condition.
    EXPECT_TRUE(held.expired());
}
}  // namespace

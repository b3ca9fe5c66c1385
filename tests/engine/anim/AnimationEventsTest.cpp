/*
 * Checks when animation events fire, what arguments they carry and what silences them. The tests
 * drive a looping and a one-shot clip, mostly by direct updates, whose first call enters the state
 * and fires the events at time 0. A recorder on the same object collects the calls, and the tests
 * compare them with the times the updates crossed. The later tests stop and restart the animator
 * in several ways, and run one on unscaled time.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

using namespace engine;

namespace {
// The Walk events are listed latest first, so a correct firing order cannot come from the file
// order.
const char* kWalk = R"({
  "parameters": [{"name": "Stop", "type": "trigger"}],
  "defaultState": "Walk",
  "states": [{"name": "Walk", "clip": "Walk"}, {"name": "Once", "clip": "Once"}, {"name": "Still"}],
  "transitions": [{"from": "*", "to": "Still", "conditions": [{"parameter": "Stop"}]}],
  "clips": {
    "Walk": {"duration": 1, "loop": true, "events": [
      {"time": 1, "method": "End", "string": "done"},
      {"time": 0.5, "method": "Mid", "float": 0.5},
      {"time": 0, "method": "Step", "int": 1}
    ]},
    "Once": {"duration": 0.5, "events": [{"time": 0, "method": "Step"}, {"time": 0.5, "method": "End"}]}
  }
})";

class AnimationEvents : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        animator = MakeAnimator(kWalk);
        // Listening has to wait until here, because MakeAnimator creates the recorder.
        for (const char* m : {"Step", "Mid", "End"}) recorder->Listen(m);
    }
    // Returns the calls since the previous Take and forgets them, so a check sees just the updates
    // in between.
    std::vector<std::string> Take() {
        auto methods = recorder->Methods();
        recorder->calls.clear();
        return methods;
    }
    Ref<Animator> animator;
};

using Calls = std::vector<std::string>;

// Takes a float the way game code does, to see the value arrive unrounded.
class FloatTaker : public Behaviour {
public:
    FloatTaker() {
        RegisterMethod("Mid", [this](float v) { values.push_back(v); });
    }
    std::vector<float> values;
};
}  // namespace

TEST_F(AnimationEvents, EventsFireOncePerPassAtTheirTimesInTimeOrder) {
    // A second behaviour on the object registers Mid too; both it and the recorder must receive
    // the call.
    auto floats = actor->AddComponent<FloatTaker>();
    animator->Update(0);
    EXPECT_EQ(Take(), Calls{"Step"});
    animator->Update(0.25f);
    EXPECT_EQ(Take(), Calls{});
    animator->Update(0.25f);
    EXPECT_EQ(Take(), Calls{"Mid"});
    animator->Update(0.5f);
    EXPECT_EQ(Take(), (Calls{"End", "Step"})) << "the end of one pass, then the start of the next";
    // Runs from 1 to 3.25 in one step, crossing Mid at 1.5 and 2.5 and the end and restart at 2
    // and 3. With the Mid at 0.5 that makes three floats in all.
    animator->Update(2.25f);
    EXPECT_EQ(Take(), (Calls{"Mid", "End", "Step", "Mid", "End", "Step"})) << "a long step runs every pass";
    animator->Update(0);
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(floats->values, (std::vector<float>{0.5f, 0.5f, 0.5f}));
}

TEST_F(AnimationEvents, ArgumentsArriveWithTheirTypes) {
    animator->Update(0);
    animator->Update(1);
    // Step at the start, then Mid, End and the next pass's Step from the one-second update.
    ASSERT_EQ(recorder->calls.size(), 4u);
    EXPECT_EQ(std::get<int>(recorder->calls[0].arg), 1);
    EXPECT_EQ(std::get<float>(recorder->calls[1].arg), 0.5f);
    EXPECT_EQ(std::get<std::string>(recorder->calls[2].arg), "done");
}

TEST_F(AnimationEvents, AOneShotClipFiresItsStartAndEndOnce) {
    animator->Play("Once");
    animator->Update(0);
    EXPECT_EQ(Take(), Calls{"Step"});
    animator->Update(0.25f);
    animator->Update(0.25f);
    EXPECT_EQ(Take(), Calls{"End"});
    // The clip has already ended at 0.5, so a long further step must not fire End again.
    animator->Update(5);
    EXPECT_EQ(Take(), Calls{});
}

TEST_F(AnimationEvents, AHandlerThatStopsTheObjectStopsTheRemainingEvents) {
    // Replaces the recorder's own End handler, which is why End is absent from the list below.
    recorder->RegisterMethod("End", [this] { actor->SetActive(false); });
    animator->Update(0);
    animator->Update(1);
    EXPECT_EQ(Take(), (Calls{"Step", "Mid"})) << "the next pass's Step must not reach an inactive object";
}

TEST_F(AnimationEvents, AMissingReceiverIsWarnedOnce) {
    auto other = MakeAnimator(kWalk);  // a fresh object whose behaviours handle nothing
    LogCapture log;
    // Step comes due three times, at the start and at two loop points, but is reported once.
    other->Update(0);
    other->Update(1);
    other->Update(1);
    EXPECT_EQ(log.CountContaining("calls 'Step', which nothing on the object handles"), 1);
}

namespace {
enum class Stopper { DeactivateObject, DeactivateParent, DisableAnimator };
class AnimationEventsStopped : public AnimationEvents, public ::testing::WithParamInterface<Stopper> {
protected:
    // Applies or undoes the way of stopping under test; the parent must already be created and
    // attached for the DeactivateParent case.
    void Stop(bool stopped) {
        switch (GetParam()) {
            case Stopper::DeactivateObject: actor->SetActive(!stopped); break;
            case Stopper::DeactivateParent: parent->SetActive(!stopped); break;
            case Stopper::DisableAnimator: animator->SetEnabled(!stopped); break;
        }
    }
    Ref<GameObject> parent;
};
}  // namespace

TEST_P(AnimationEventsStopped, AStoppedAnimatorNeitherAdvancesNorFiresEvents) {
    parent = GameObject::Create("Parent");
    actor->GetTransform()->SetParent(parent->GetTransform());
    animator->SetKeepStateOnDisable(true);
    Frames(10);
    Take();
    // Taken after ten frames, so a restart from zero could not pass for a kept state.
    float time = animator->StateTime();

    Stop(true);
    Frames(120);
    animator->Update(1);  // a direct call does nothing either
    EXPECT_EQ(Take(), Calls{});
    EXPECT_EQ(animator->StateTime(), time);

    Stop(false);
    Frames(1);
    // A single frame is added, so the two seconds spent stopped are not caught up.
    EXPECT_NEAR(animator->StateTime(), time + 1 / 60.f, 1e-5);
}

TEST_P(AnimationEventsStopped, WithoutKeepStateARestartBeginsAgainFromTheDefaultState) {
    parent = GameObject::Create("Parent");
    actor->GetTransform()->SetParent(parent->GetTransform());
    Frames(40);
    Take();
    // Stopping and restarting with no frame between is enough to lose the state. Walk was well
    // under way after 40 frames, yet the next frame enters it at 0 and fires Step again.
    Stop(true);
    Stop(false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Walk"));
    EXPECT_EQ(animator->StateTime(), 0.f);
    EXPECT_EQ(Take(), Calls{"Step"});
}

INSTANTIATE_TEST_SUITE_P(Ways, AnimationEventsStopped,
                         ::testing::Values(Stopper::DeactivateObject, Stopper::DeactivateParent,
                                           Stopper::DisableAnimator));

TEST_F(AnimationEvents, UnscaledAnimatorsAdvanceAtTimeScaleZero) {
    // From here actor and recorder belong to the unscaled animator, while the fixture's animator
    // stays on scaled time for comparison.
    auto unscaled = MakeAnimator(kWalk);
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    auto unscaledRecorder = recorder;
    unscaledRecorder->Listen("Mid");
    Time::SetTimeScale(0);
    Frames(31);  // the first frame enters the state, thirty more are half a second
    EXPECT_EQ(animator->StateTime(), 0.f);
    EXPECT_NEAR(unscaled->StateTime(), 0.5f, 1e-5);
    EXPECT_EQ(unscaledRecorder->Methods(), Calls{"Mid"});
}

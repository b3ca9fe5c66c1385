/*
 * Checks how an animator moves between states: by triggers, bools, number comparisons and exit
 * times, and by Play and Rebind from code. Most tests share one machine and advance it either with
 * whole frames or with direct updates of chosen length. The first update enters a state at time 0
 * and later ones advance it, so tests begin with a frame or a zero-length update before they
 * expect time to pass. Entering a state also clears pending triggers, which several tests depend
 * on.
 */
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

using namespace engine;

namespace {
// A crew-like machine: triggers from any state, a bool pair, a one-shot clip with an exit time
// and a looping state left at a loop point.
const char* kCrew = R"({
  "parameters": [
    {"name": "Run", "type": "trigger"}, {"name": "Idle", "type": "trigger"},
    {"name": "Win", "type": "trigger"}, {"name": "Jump", "type": "trigger"},
    {"name": "Carry", "type": "bool"}, {"name": "Go", "type": "bool"},
    {"name": "Level", "type": "int", "default": 2}
  ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "clip": "Idle"}, {"name": "Run"}, {"name": "Win"}, {"name": "Jump"},
    {"name": "Carry"}, {"name": "Hit", "clip": "Hit"}, {"name": "After"},
    {"name": "Loop", "clip": "Loop"}, {"name": "LoopDone"}
  ],
  "transitions": [
    {"from": "*", "to": "Run", "conditions": [{"parameter": "Run"}]},
    {"from": "*", "to": "Idle", "conditions": [{"parameter": "Idle"}]},
    {"from": "*", "to": "Win", "conditions": [{"parameter": "Win", "mode": "set"}]},
    {"from": "Idle", "to": "Jump", "conditions": [{"parameter": "Jump"}]},
    {"from": "Idle", "to": "Carry", "conditions": [{"parameter": "Carry", "mode": "true"}]},
    {"from": "Carry", "to": "Idle", "conditions": [{"parameter": "Carry", "mode": "false"}]},
    {"from": "Hit", "to": "After", "exitTime": 1},
    {"from": "Loop", "to": "LoopDone", "exitTime": 0.5, "conditions": [{"parameter": "Go"}]}
  ],
  "clips": {
    "Idle": {"duration": 1, "loop": true, "events": [{"time": 0, "method": "StartAnimEvent", "int": 0}]},
    "Hit": {"duration": 0.5},
    "Loop": {"duration": 1, "loop": true}
  }
})";

class AnimatorTransitions : public AnimatorTest {
protected:
    void SetUp() override {
        AnimatorTest::SetUp();
        animator = MakeAnimator(kCrew);
        recorder->Listen("StartAnimEvent");
    }
    Ref<Animator> animator;
};
}  // namespace

TEST_F(AnimatorTransitions, TriggerLeadsFromAnyStateAndIsConsumedOnEntering) {
    Frames(1);
    ASSERT_TRUE(animator->IsInState("Idle"));
    // The trigger stays set until an update takes the transition, and is used up by it.
    animator->SetTrigger("Run");
    EXPECT_TRUE(animator->IsTriggerSet("Run"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_FALSE(animator->IsTriggerSet("Run"));

    // Without a self-transition the running state keeps going instead of restarting.
    Frames(10);
    // The comparison after the frame tells a state that kept running from one that was entered
    // again, whose time would be back at 0.
    float before = animator->StateTime();
    animator->SetTrigger("Run");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Run"));
    EXPECT_GT(animator->StateTime(), before);
}

TEST_F(AnimatorTransitions, TheLastTriggerOfAFrameWins) {
    Frames(1);
    animator->SetTrigger("Run");
    animator->SetTrigger("Win");
    // Setting Win clears Run at once, before an update. The machine lists Run's transition before
    // Win's, so with both triggers set the order of the list could decide.
    EXPECT_FALSE(animator->IsTriggerSet("Run"));
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Win"));
    Frames(3);
    EXPECT_TRUE(animator->IsInState("Win"));
}

TEST_F(AnimatorTransitions, EnteringAStateClearsTriggersNobodyUsed) {
    animator->SetBool("Carry", true);
    // One frame to enter Idle, one to follow the bool to Carry.
    Frames(2);
    ASSERT_TRUE(animator->IsInState("Carry"));
    // Jump leads out of Idle, and the next frame returns to Idle. If the trigger survived the way
    // there, the machine would go straight on to Jump.
    animator->SetTrigger("Jump");  // no way from Carry to Jump
    animator->SetBool("Carry", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_FALSE(animator->IsTriggerSet("Jump"));
    Frames(2);
    EXPECT_TRUE(animator->IsInState("Idle")) << "a stale trigger must not fire later";
}

TEST_F(AnimatorTransitions, BoolTransitionsFollowTheValue) {
    Frames(1);
    animator->SetBool("Carry", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Carry"));
    Frames(5);
    EXPECT_TRUE(animator->IsInState("Carry")) << "a bool stays set, unlike a trigger";
    // Carry and Idle are joined by a pair of transitions on the same bool, so clearing it is what
    // leads back.
    animator->SetBool("Carry", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorTransitions, ExitTimeLeavesAOneShotClipAtItsEndScaledBySpeed) {
    animator->Play("Hit");
    // Play asks for the state and this update enters it, still at time 0.
    animator->Update(0);
    ASSERT_TRUE(animator->IsInState("Hit"));
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInState("Hit"));
    // Hit lasts 0.5, so 0.25 seconds is half of it; the next quarter second reaches 1, its exit
    // time.
    EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0.5f);
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInState("After"));

    animator->SetSpeed(2);
    // Play needs no transition: none leads from After to Hit.
    animator->Play("Hit");
    animator->Update(0);
    // At speed 2, a quarter of a second covers the clip's whole 0.5, so one update is enough.
    animator->Update(0.25f);
    EXPECT_TRUE(animator->IsInState("After"));
}

// An exit time of 0.5 on a one-second loop can be taken at 0.5, 1.5, 2.5 and so on, and the
// condition must hold at that moment. Go becomes true just after the first of these. A plain test
// for being past 0.5 would leave at 0.75, which is why the state is checked again at 1.25.
TEST_F(AnimatorTransitions, ExitTimeOnALoopWaitsForTheNextLoopPoint) {
    animator->Play("Loop");
    animator->Update(0);
    animator->Update(0.5f);  // crosses 0.5 while "Go" is false
    animator->SetBool("Go", true);
    animator->Update(0.25f);  // 0.75
    animator->Update(0.5f);   // 1.25
    EXPECT_TRUE(animator->IsInState("Loop"));
    animator->Update(0.25f);  // 1.5: the next crossing
    EXPECT_TRUE(animator->IsInState("LoopDone"));
}

TEST_F(AnimatorTransitions, RebindThenUpdateZeroEntersTheDefaultStateAtOnce) {
    // Level has 2 as its default in the file and Carry has none, so the values after Rebind show
    // both a declared default and the false a bool falls back to.
    animator->SetInteger("Level", 5);
    animator->SetBool("Carry", true);
    animator->SetTrigger("Run");
    // Idle has open ways to both Run and Carry here; the machine must end in Run, which has no way
    // back that depends on Carry.
    Frames(3);
    ASSERT_TRUE(animator->IsInState("Run"));
    // Drops the event from the first entry into Idle, so the check below sees just the one fired
    // after Rebind.
    recorder->calls.clear();

    animator->Rebind();
    // Rebind alone enters nothing; the name stays empty until the next update, which is why
    // callers who need the pose at once follow it with Update(0).
    EXPECT_EQ(animator->CurrentStateName(), "");
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    EXPECT_FALSE(animator->GetBool("Carry"));
    animator->Update(0);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->NormalizedTime(), 0.f);
    ASSERT_EQ(recorder->Methods(), std::vector<std::string>{"StartAnimEvent"}) << "the first frame's event runs at once";
    EXPECT_EQ(std::get<int>(recorder->calls[0].arg), 0);
}

TEST_F(AnimatorTransitions, PlayRestartsAStateAndUnknownNamesAreWarnedOnce) {
    Frames(20);
    LogCapture log;
    // Idle is already running and 20 frames in, so a time of 0 after the next frame proves a
    // restart. The unknown names that follow must not cancel this request.
    animator->Play("Idle");
    animator->Play("Nowhere");
    animator->Play("Nowhere");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_EQ(animator->StateTime(), 0.f);
    EXPECT_EQ(log.CountContaining("no state named 'Nowhere'"), 1);
    animator->SetBool("Missing", true);
    EXPECT_EQ(log.CountContaining("no parameter named 'Missing'"), 1);
    // Run exists but has another type, which gets its own message, different from that of an
    // unknown name.
    animator->SetBool("Run", true);
    EXPECT_TRUE(log.Contains("parameter 'Run' is a trigger, not a bool"));
}

namespace {
// The threshold is what the transition compares with, the value is what the test sets, and moves
// tells whether the machine should reach B.
struct ComparisonCase {
    const char* type;
    const char* mode;
    float threshold;
    float value;
    bool moves;
};

class AnimatorComparisons : public AnimatorTest, public ::testing::WithParamInterface<ComparisonCase> {};
}  // namespace

TEST_P(AnimatorComparisons, NumberConditionsCompareWithTheThreshold) {
    const ComparisonCase& c = GetParam();
    // std::to_string writes six decimals, so an int case has its threshold as 2.000000 in the JSON
    // and the loader must accept that for an int parameter.
    std::string json = std::string(R"({"parameters": [{"name": "p", "type": ")") + c.type +
                       R"("}], "defaultState": "A", "states": [{"name": "A"}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B", "conditions": [{"parameter": "p", "mode": ")" + c.mode +
                       R"(", "threshold": )" + std::to_string(c.threshold) + "}]}]}";
    auto animator = MakeAnimator(json);
    if (std::string(c.type) == "int")
        animator->SetInteger("p", int(c.value));
    else
        animator->SetFloat("p", c.value);
    // Two zero-length updates give room to enter A and then to take the transition. No time
    // passes, so the comparison alone decides.
    animator->Update(0);
    animator->Update(0);
    EXPECT_EQ(animator->IsInState("B"), c.moves);
}

// The cases with equal numbers fix the limits: greater and less are strict, so 2 against 2 does
// not move. The float values 0.25, 0.5 and 0.75 are exact in binary, so the test at the limit is
// not blurred by rounding.
INSTANTIATE_TEST_SUITE_P(Cases, AnimatorComparisons,
                         ::testing::Values(ComparisonCase{"int", "greater", 2, 3, true},
                                           ComparisonCase{"int", "greater", 2, 2, false},
                                           ComparisonCase{"int", "less", 2, 1, true},
                                           ComparisonCase{"int", "less", 2, 2, false},
                                           ComparisonCase{"int", "equals", 4, 4, true},
                                           ComparisonCase{"int", "equals", 4, 5, false},
                                           ComparisonCase{"int", "notEquals", 4, 5, true},
                                           ComparisonCase{"int", "notEquals", 4, 4, false},
                                           ComparisonCase{"float", "greater", 0.5f, 0.75f, true},
                                           ComparisonCase{"float", "greater", 0.5f, 0.5f, false},
                                           ComparisonCase{"float", "less", 0.5f, 0.25f, true},
                                           ComparisonCase{"float", "less", 0.5f, 0.5f, false}));

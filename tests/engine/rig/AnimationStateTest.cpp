/*
 * Drives animation playback with hand-fed clock steps and checks the order and time of the events
 * and completions that come out. A Recorder ties an AnimationState to a text log, so a whole run
 * can be compared as one list of strings. Time goes in through Update, in sixteenths of a second
 * or in one large delta, and the log is complete when that call returns. The last test carries the
 * result on to a Skeleton, where Update moves the time and Apply writes the pose.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RigFixture.h"
#include "engine/core/GameObject.h"
#include "engine/rig/AnimationState.h"

using namespace engine;

namespace {
// Steps a state on a fixed clock and writes down what it raises.
struct Recorder {
    // Both handlers capture this, so a Recorder has to stay where it was built; a copy or move
    // would leave them writing to the old object.
    explicit Recorder(SkeletonDataPtr data) : state(data) {
        state.AddEventHandler([this](TrackEntry& e, const RigEvent& ev) {
            // lround takes halves away from zero, so 0.125 gives 12.5 and is logged as 13. Track
            // time runs on across loops, which is why a footstep of the second loop shows as 63
            // for 0.625.
            log.push_back(ev.name + "@" + std::to_string(int(std::lround(e.TrackTime() * 100))));
        });
        state.AddCompleteHandler([this](TrackEntry& e) { log.push_back("complete:" + e.AnimationName()); });
    }
    void Step(int frames, float dt = 0.0625f) {
        for (int i = 0; i < frames; ++i) state.Update(dt);
    }
    AnimationState state;
    std::vector<std::string> log;
};
}  // namespace

class AnimationStateTest : public RigFixture {};

TEST_F(AnimationStateTest, ALoopCompletesAtTheEndOfEveryLoopWithItsEventsBefore) {
    Recorder r(Figure());
    int completions = 0;
    r.state.SetAnimation(0, "run", true)->AddCompleteHandler([&](TrackEntry&) { ++completions; });
    r.Step(16);  // 1 s: two loops of 0.5 s
    EXPECT_EQ(completions, 2);
    // Stamped with the track time of the step that raised them: each lands on its own time.
    std::vector<std::string> expected = {"footstep@13", "footstep@38", "complete:run",
                                         "footstep@63", "footstep@88", "complete:run"};
    EXPECT_EQ(r.log, expected);
}

TEST_F(AnimationStateTest, AOneShotCompletesOnceAndItsEventFiresAtItsTime) {
    Recorder r(Figure());
    int completions = 0;
    auto entry = r.state.SetAnimation(0, "hit", false);
    entry->AddCompleteHandler([&](TrackEntry&) { ++completions; });
    r.Step(3);  // 0.1875 s: before the event at 0.25
    EXPECT_TRUE(r.log.empty());
    r.Step(1);  // 0.25 s
    EXPECT_EQ(r.log, (std::vector<std::string>{"hit@25"}));
    // 24 steps in all make 1.5 s, far past the 0.375 s length; the animation time stays at the end
    // and nothing is raised again.
    r.Step(20);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(r.log.back(), "complete:hit");
    EXPECT_EQ(r.log.size(), 2u);
    EXPECT_EQ(entry->AnimationTime(), 0.375f);
}

TEST_F(AnimationStateTest, AMissingAnimationPlaysNothingAndNeverCompletes) {
    Recorder r(Figure());
    auto entry = r.state.SetAnimation(0, "fly", true);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Animation(), nullptr);
    bool completed = false;
    entry->AddCompleteHandler([&](TrackEntry&) { completed = true; });
    r.state.AddAnimation(0, "run", true);  // waits behind the missing one for ever
    r.Step(100);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(r.log.empty());
    EXPECT_EQ(r.state.GetCurrent(0), entry);
}

TEST_F(AnimationStateTest, AQueuedAnimationStartsWhenTheCurrentOneEndsAndEndsItsCallbacks) {
    Recorder r(Figure());
    int hitCompletions = 0;
    r.state.SetAnimation(0, "hit", true)->AddCompleteHandler([&](TrackEntry&) { ++hitCompletions; });
    // A looping hit never ends by itself, so the queued entry waits for the end of a loop at 0.375
    // s plus its own delay of 0.125 s.
    auto queued = r.state.AddAnimation(0, "run", true, 0.125f);
    r.Step(7);  // 0.4375 s: hit completed once at 0.375, run starts at 0.5
    EXPECT_EQ(hitCompletions, 1);
    EXPECT_NE(r.state.GetCurrent(0), queued);
    r.Step(1);
    EXPECT_EQ(r.state.GetCurrent(0), queued);
    r.Step(40);
    EXPECT_EQ(hitCompletions, 1);  // its subscription ended with the entry
}

TEST_F(AnimationStateTest, ACallbackMayReplaceTheAnimationAndTheOldEntryRaisesNoMore) {
    Recorder r(Figure());
    auto run = r.state.SetAnimation(0, "run", true);
    run->AddCompleteHandler([&](TrackEntry&) { r.state.SetAnimation(0, "hit", false); });
    // 1.2 s passes the loop ends at 0.5 and 1.0, so run would complete twice if it stayed. Its
    // handler replaces it at the first, and the rest of the step must raise nothing more for it.
    r.Step(1, 1.2f);  // two loops and more in one step
    EXPECT_EQ(std::count(r.log.begin(), r.log.end(), "complete:run"), 1);
    EXPECT_EQ(r.state.GetCurrent(0)->AnimationName(), "hit");
    EXPECT_FALSE(run->IsActive());
}

TEST_F(AnimationStateTest, AnOwnedEventHandlerEndsWithItsOwnerAndIsAddedOncePerKey) {
    AnimationState state(Figure());
    auto owner = GameObject::Create("Owner");
    int calls = 0;
    auto handler = [&](TrackEntry&, const RigEvent&) { ++calls; };
    EXPECT_TRUE(state.AddEventHandler(handler, owner, "Handle"));
    // Owner and key together identify a subscription. If this second add were kept, one 0.5 s
    // update would give four calls instead of two.
    EXPECT_FALSE(state.AddEventHandler(handler, owner, "Handle"));
    EXPECT_EQ(state.EventHandlerCount(), 1u);
    state.SetAnimation(0, "run", true);
    state.Update(0.5f);
    EXPECT_EQ(calls, 2);  // footsteps at 0.125 and 0.375
    Object::Destroy(owner);
    Frames(1);
    state.Update(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(state.EventHandlerCount(), 0u);
}

TEST_F(AnimationStateTest, ApplyPosesFromTheSetupPoseAndLeavesThePoseWithoutEntries) {
    auto data = Figure();
    Skeleton skeleton(data);
    AnimationState state(data);
    state.SetAnimation(0, "run", true);
    state.Update(0.25f);
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 30);
    // run has no timeline for y, so 0.3 has to come from the setup pose.
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].y, 0.3f);
    state.ClearTracks();
    state.Apply(skeleton);
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 30);  // no entry: the last pose stays
    skeleton.SetToSetupPose();
    EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotation, 0);
}

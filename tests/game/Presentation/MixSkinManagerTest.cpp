/*
 * Checks a manager that applies skins, animations, fades and event handlers to skeletons which may
 * not exist yet. A request for a missing skeleton is queued and carried out in order once the
 * skeleton appears; for an existing one, a skin is applied at once. MakeFigure controls which path
 * a test takes through its delay in frames. The queue length is read through PendingCount, which
 * must fall back to 0 when requests finish, are stopped or lose their figure.
 */
#include <gtest/gtest.h>

#include "Presentation/Rig/MixSkinManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/rig/RigFixture.h"

using namespace engine;
using namespace GameTool;

namespace {
class MixSkinManagerTest : public RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        manager = GameObject::Create("MixSkinManager")->AddComponent<MixSkinManager>();
    }
    // A world figure that initialises `delay` frames from now.
    Ref<SkeletonAnimation> MakeFigure(int delay) {
        auto skeleton = GameObject::Create("Figure")->AddComponent<SkeletonAnimation>();
        skeleton->Instance().SetDataAsset(Figure());
        skeleton->Instance().SetInitDelayFrames(delay);
        return skeleton;
    }
    // Needs an initialised skeleton; an empty string means that nothing plays on track 0.
    static std::string Current(const Ref<SkeletonAnimation>& s) {
        auto entry = s->GetState()->GetCurrent(0);
        return entry ? entry->AnimationName() : "";
    }
    // The sprite in the item slot tells which skin part supplied it, and an empty string means
    // that the slot holds nothing.
    static std::string ItemSprite(const Ref<SkeletonAnimation>& s) {
        const RigAttachment* a = s->GetSkeleton()->AttachmentOf(s->GetSkeleton()->Data().FindSlot("item"));
        return a ? a->sprite : "";
    }
    Ref<MixSkinManager> manager;
};
}  // namespace

TEST_F(MixSkinManagerTest, OperationsIssuedBeforeTheSkeletonExistsApplyWhenItAppearsInRequestOrder) {
    auto figure = MakeFigure(2);
    manager->SetSkinSkeleton(figure, {"Char/B1", "Bird/I3"});
    manager->SetAnimation(figure, "hit", false, 1);
    manager->SetAnimation(figure, "run", true, 1);
    EXPECT_EQ(manager->PendingCount(), 3);
    Frames(2);  // the skeleton appears at the end of the second frame
    ASSERT_TRUE(figure->IsValid());
    // The skeleton is valid but the queue has not run yet; the requests are applied one frame
    // later.
    EXPECT_EQ(Current(figure), "");
    Frames(1);
    EXPECT_EQ(manager->PendingCount(), 0);
    EXPECT_EQ(figure->GetSkeleton()->GetSkin()->Name(), "Char/B1");
    EXPECT_EQ(ItemSprite(figure), "Triangle");  // the later part overrides the item slot
    EXPECT_EQ(Current(figure), "run");          // the later request wins
}

TEST_F(MixSkinManagerTest, AnOperationOnAnExistingSkeletonActsBeforeTheCallReturns) {
    auto figure = MakeFigure(0);
    Frames(1);
    ASSERT_TRUE(figure->IsValid());
    manager->SetSkinSkeleton(figure, {"Char/B1"});
    EXPECT_EQ(ItemSprite(figure), "Square");
    // Nothing may stay queued, or the skin would be applied a second time later.
    EXPECT_EQ(manager->PendingCount(), 0);
}

// Two ways to lose a request: StopAllPending empties the queue while the figure lives on, and
// destroying the figure takes its own request with it. Four frames pass, more than the delay of 2,
// so a surviving request would have shown itself.
TEST_F(MixSkinManagerTest, DroppedOrOrphanedRequestsAreNeverPerformed) {
    auto stopped = MakeFigure(2);
    manager->SetAnimation(stopped, "run", true, 1);
    manager->StopAllPending();
    auto orphan = MakeFigure(2);
    manager->SetAnimation(orphan, "run", true, 1);
    Object::Destroy(orphan->GetGameObject());
    Frames(4);
    EXPECT_EQ(Current(stopped), "");
    EXPECT_EQ(manager->PendingCount(), 0);  // the orphan's request dropped itself
}

TEST_F(MixSkinManagerTest, AMissingPartFailsTheBuildAndTheWornSkinStays) {
    auto figure = MakeFigure(0);
    Frames(1);
    manager->SetSkinSkeleton(figure, {"Char/B1"});
    // The skin object itself is kept for comparison, because a rebuilt skin has the same name.
    auto worn = figure->GetSkeleton()->GetSkin();
    LogCapture log;
    manager->SetSkinSkeleton(figure, {"Char/B1", "Bird/I9"});
    // An empty list is also an error, and it does not undress the figure; together with the
    // missing part this makes two errors.
    manager->SetSkinSkeleton(figure, {});
    EXPECT_EQ(figure->GetSkeleton()->GetSkin(), worn);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("no skin Bird/I9"));
    // The same list twice builds two distinct skins with the same look.
    manager->SetSkinSkeleton(figure, {"Char/B1"});
    EXPECT_NE(figure->GetSkeleton()->GetSkin(), worn);
    EXPECT_EQ(figure->GetSkeleton()->GetSkin()->Name(), worn->Name());
}

// A loop of run takes 0.5 s, or 30 frames. SetAnimation calls back after every loop, while
// SetAnimationLoopCount stays silent until the given count is reached and then calls back after
// that loop and each later one.
TEST_F(MixSkinManagerTest, CompletionCallbacksFollowEveryLoopAndTheLoopCount) {
    auto figure = MakeFigure(0);
    Frames(1);
    int everyLoop = 0, counted = 0, missing = 0;
    manager->SetAnimation(figure, "run", true, 1, [&] { ++everyLoop; });
    Frames(61);  // a little over 1 s: two loops of 0.5 s
    EXPECT_EQ(everyLoop, 2);
    manager->SetAnimationLoopCount(figure, "run", 3, 1, [&] { ++counted; });
    // Two loops and one frame: one loop short of the count of 3.
    Frames(2 * 30 + 1);
    EXPECT_EQ(counted, 0);
    Frames(3 * 30);  // loops 3, 4 and 5
    EXPECT_EQ(counted, 3);
    // The name does not exist, so the callback never fires; code that waits for it would wait
    // forever.
    manager->SetAnimation(figure, "fly", true, 1, [&] { ++missing; });
    Frames(120);
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(Current(figure), "run");  // a missing name changes nothing
}

TEST_F(MixSkinManagerTest, AFadeLandsExactlyOnItsTargetAndCallsBackOnce) {
    auto figure = MakeFigure(0);
    Frames(1);
    int calls = 0;
    manager->SetFadeOpacity(figure, 1.f, 2, [&] { ++calls; });  // already there: ends silently
    // This is the one fade that has to travel, so it alone accounts for the single callback.
    manager->SetFadeOpacity(figure, 0.f, 2, [&] { ++calls; });
    Frames(120);
    EXPECT_EQ(calls, 1);
    // Compared without tolerance: the fade must end on 0 itself, not on a tiny remainder.
    EXPECT_EQ(figure->GetSkeleton()->GetColor().a, 0.f);
    EXPECT_EQ(manager->PendingCount(), 0);
}

// The same owner and handler are passed twice while the skeleton is still missing, so duplicates
// must be dropped for queued requests too.
TEST_F(MixSkinManagerTest, AKeyframeHandlerIsSubscribedOncePerOwnerAndEndsWithIt) {
    auto figure = MakeFigure(2);
    auto owner = GameObject::Create("Owner");
    int events = 0;
    auto handler = [&](TrackEntry&, const RigEvent&) { ++events; };
    manager->SetAnimationStateEvent(figure, owner, handler);
    manager->SetAnimationStateEvent(figure, owner, handler);
    manager->SetAnimation(figure, "run", true, 1);
    // Three frames let the skeleton appear and the queue run, and thirty more play one loop.
    Frames(3 + 30);
    EXPECT_EQ(figure->GetState()->EventHandlerCount(), 1u);
    EXPECT_EQ(events, 2);  // two footsteps in one loop, heard once each
    Object::Destroy(owner);
    // The figure keeps running for another loop, so an unchanged count shows that the handler went
    // with its owner.
    Frames(30);
    EXPECT_EQ(events, 2);
}

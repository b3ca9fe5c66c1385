/*
 * Checks a number grid pressed in ascending order and two lever tasks that share the same pull.
 * Input mostly goes through the pointer, with positions taken from the live objects, so the hit
 * areas and drag rules are tested as well. Success is reported some time after the deciding input,
 * and the tests look at recorder->posts on both sides of that delay. They also cover a night lost
 * inside it: the finished grid reports at its next showing, while an interrupted bin has to be
 * pulled again.
 */
#include "Services/APIExtention.h"
#include "Tasks/Memory/CameraTaskPopup.h"
#include "Tasks/Levers/ConveyorBeltPopup.h"
#include "Tasks/Levers/EmptyGarbageTaskPopup.h"
#include "TaskTest.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {
class NumberOrderTest : public TaskTest {
protected:
    // The button holding a number.
    Ref<Tasks::ButtonCameraTask> Holding(int number) {
        for (auto& b : grid->listBtn)
            if (b->id == number) return b;
        // An empty Ref means that no button holds the number, so Press must be given a number that
        // was dealt.
        return {};
    }
    void Press(int number) { Tap(At(Holding(number))); }
    static float Glow(const Ref<Tasks::ButtonCameraTask>& b) { return b->turnOnImg->GetColor().a; }
    Ref<Tasks::CameraTaskPopup> grid;
};
class LeverTasksTest : public TaskTest {
protected:
    // Drags the handle by dy canvas units and lets go.
    void Pull(Tasks::LeverTaskPopup& popup, float dy) {
        Vector2 from = At(popup.lever);
        Drag(from, from + Vector2{0, dy});
    }
};
}  // namespace

TEST_F(NumberOrderTest, TheDealLeavesNoNumberInItsPlace) {
    grid = Open<Tasks::CameraTaskPopup>(eUIName::CameraTaskPopup);
    ASSERT_EQ(grid->listBtn.size(), 9u);
    // A plain shuffle leaves no number in its place about 37 times in 100, so a single deal would
    // prove little. Over 40 deals a broken rule is almost certain to show.
    for (int deal = 0; deal < 40; ++deal) {
        if (deal > 0) {
            // The first pass checks the deal made at the showing; the other 39 put the full set
            // back into listId before dealing again.
            grid->listId = {1, 2, 3, 4, 5, 6, 7, 8, 9};
            grid->SetupStart();
        }
        std::vector<int> held;
        for (size_t i = 0; i < 9; ++i) {
            EXPECT_NE(grid->listBtn[i]->id, int(i) + 1) << "deal " << deal;
            held.push_back(grid->listBtn[i]->id);
        }
        // Sorting drops the positions and leaves the set, so a number dealt twice or left out
        // shows up here.
        std::sort(held.begin(), held.end());
        EXPECT_EQ(held, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
        EXPECT_EQ(grid->listBtn[0]->numberTxt->GetText(), std::to_string(grid->listBtn[0]->id));
    }
}

TEST_F(NumberOrderTest, AWrongPressClearsTheBoardAndOnePulsesAgain) {
    grid = Open<Tasks::CameraTaskPopup>(eUIName::CameraTaskPopup);
    EXPECT_TRUE(Tweens::IsTweening(Holding(1)->turnOnImg)) << "1 pulses";
    for (int n : {1, 2, 3}) Press(n);
    EXPECT_EQ(grid->count, 3);
    for (int n : {1, 2, 3}) EXPECT_FLOAT_EQ(Glow(Holding(n)), 1);
    EXPECT_TRUE(Tweens::IsTweening(Holding(4)->turnOnImg));
    Press(2);  // already lit: ignored, not wrong
    EXPECT_EQ(grid->count, 3);
    // With 1, 2 and 3 lit, 4 is due, so 5 is wrong and undoes the whole run, not just the last
    // press.
    Press(5);
    EXPECT_EQ(grid->count, 0);
    for (auto& b : grid->listBtn) {
        EXPECT_FLOAT_EQ(Glow(b), 0);
        EXPECT_FALSE(b->clicked);
    }
    EXPECT_TRUE(Tweens::IsTweening(Holding(1)->turnOnImg)) << "1 pulses again from the next frame";
    for (int n = 1; n <= 9; ++n) Press(n);
    EXPECT_TRUE(recorder->posts.empty()) << "0.25 s after the ninth";
    Seconds(0.3);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::Camera});
}

TEST_F(NumberOrderTest, TheNinthPressAsTheNightIsLostFinishesAtTheNextShowing) {
    grid = Open<Tasks::CameraTaskPopup>(eUIName::CameraTaskPopup);
    for (int n = 1; n <= 9; ++n) Press(n);
    // Nothing may wait between the ninth press and this call, or the report would go out before
    // the night is lost.
    ExpectHeldBackSuccessFinishes(eUIName::CameraTaskPopup, MissionIngameName::Camera);  // lost within the 0.25 s
}

TEST_F(NumberOrderTest, AGridOfAnotherSizeIsLoggedAndPlayedWithTheButtonsThereAre) {
    // Built by hand and not through Open, because the ninth button has to be gone before Init
    // deals the numbers.
    auto node = Templates::Instantiate("Screens/CameraTaskPopup", canvasNode);
    grid = node->GetComponent<Tasks::CameraTaskPopup>();
    Object::Destroy(grid->buttonHolder->GetTransform()->GetChild(8)->GetGameObject());
    Frames(1);
    // Has to exist before Init, which is where the mismatch is logged.
    LogCapture log;
    grid->Init({});  // the first showing deals
    Frames(kOpenFrames);
    EXPECT_TRUE(log.Contains("8 buttons for 9 numbers"));
    ASSERT_EQ(grid->Numbers(), 8);
    for (int n = 1; n <= 8; ++n) Press(n);
    Seconds(0.3);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::Camera});
}

TEST_F(LeverTasksTest, AReleaseAtOrBelowTheMarkPullsAndTheTaskEndsAfterTheShake) {
    auto belt = Show<Tasks::ConveyorBeltPopup>(eUIName::ConveyorBeltTaskPopup);
    Vector2 rest = At(belt->lever);
    float mark = At(belt->lever->switchFake2).y;
    // Show returns before the opening frames have run, which is what lets this drag arrive too
    // early. It goes 50 units past the mark, so distance is not the reason it fails.
    Drag(rest, {rest.x, mark - 50});  // during the open animation: ignored
    EXPECT_FALSE(belt->switched);
    Frames(kOpenFrames);
    // One move after the start only arms the handle; the next one moves it.
    PointerDown(rest);
    PointerMove(rest + Vector2{0, -40});
    EXPECT_NEAR(At(belt->lever).y, rest.y, 0.5f);
    // The handle follows the pointer from the arming move, not from the press: the pointer goes
    // from -40 to -80, so the handle stands 40 below its rest.
    PointerMove(rest + Vector2{0, -80});
    EXPECT_NEAR(At(belt->lever).y, rest.y - 40, 0.5f);
    PointerMove(rest + Vector2{0, 60});  // upward, then let go above the mark
    PointerUp(rest + Vector2{0, 60});
    EXPECT_NEAR(At(belt->lever).y, rest.y, 0.5f) << "back in its place";
    EXPECT_FALSE(belt->switched);
    EXPECT_TRUE(belt->lever->canCheck);
    // Let go exactly level with the mark: a pull.
    PointerDown(rest);
    PointerMove(rest + Vector2{0, -20});
    PointerMove(rest + Vector2{0, -30});
    // The arming move was at rest - 20, so a pointer at mark - 20 has moved the handle by mark -
    // rest, which puts it exactly on the mark.
    PointerMove({rest.x, mark - 20});
    PointerUp({rest.x, mark - 20});
    EXPECT_TRUE(belt->switched);
    EXPECT_FALSE(belt->lever->canCheck);
    EXPECT_NEAR(At(belt->lever).y, rest.y, 0.5f);
    Seconds(0.26);
    EXPECT_FLOAT_EQ(belt->switch1->GetTransform()->LocalScale().y, -1);
    EXPECT_NEAR(At(belt->switch2->GetTransform()).y, At(belt->pos).y, 0.5f);
    // Together with the 0.26 s above this is 2.16 s after the release, and the next step makes it
    // 2.31 s. The report falls between the two.
    Seconds(1.9);
    EXPECT_TRUE(recorder->posts.empty()) << "still shaking";
    Seconds(0.15);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ConveyorBelt});
}

TEST_F(LeverTasksTest, TheSwitchButtonPullsWithoutADragAndALaterPullOnlyHidesHands) {
    auto belt = Open<Tasks::ConveyorBeltPopup>(eUIName::ConveyorBeltTaskPopup);
    int doneTuts = 0;
    // The callback holds a reference to the local doneTuts, so it must be removed before the test
    // returns. An ASSERT placed before the removal could leave it registered.
    auto listener = GameTool::EventCallback::Of(nullptr, [&](Component*, const std::any&) { ++doneTuts; });
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::DoneTutMiniTask, listener);
    Tap(At(belt->switchBtn));
    EXPECT_TRUE(belt->switched);
    Pull(*belt, -500);
    EXPECT_EQ(doneTuts, 1);
    // A second switch press after the task is already switched; the single post below shows that
    // it starts no second run.
    Tap(At(belt->switchBtn));
    Seconds(2.4);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ConveyorBelt});
    GameTool::EventDispatcher::RemoveListener(GameTool::EventID::DoneTutMiniTask, listener);
}

TEST_F(LeverTasksTest, TheBinFillsAtEveryShowingAndALostNightStopsEverythingAndPutsItBack) {
    auto bin = Open<Tasks::EmptyGarbageTaskPopup>(eUIName::EmptyGarbageTaskPopup);
    const size_t places = size_t(bin->leavesPosPar->ChildCount());
    ASSERT_EQ(bin->listLeaves.size(), places);
    for (auto& leaf : bin->listLeaves) EXPECT_TRUE(leaf->ActiveSelf());
    Seconds(2);
    // Taken before the shake starts, as the place the content must return to when the shake is cut
    // off.
    Vector3 contentAt = bin->content->GetTransform()->LocalPosition();
    bin->CheckSuccess();
    Seconds(1);  // mid-shake, the leaves flying out
    LoseNight();
    EXPECT_FALSE(Showing(eUIName::EmptyGarbageTaskPopup));
    EXPECT_FALSE(Tweens::IsTweening(Ref<Transform>(bin->content->GetTransform())));
    EXPECT_EQ(bin->content->GetTransform()->LocalPosition(), contentAt);
    EXPECT_FLOAT_EQ(bin->switch1->GetTransform()->LocalScale().y, 1);
    Vector3 pointer = bin->switch2->GetTransform()->LocalPosition();
    EXPECT_FLOAT_EQ(pointer.x, bin->switch2OriginPos.x);
    EXPECT_FLOAT_EQ(pointer.y, bin->switch2OriginPos.y);
    for (auto& leaf : bin->listLeaves) EXPECT_FALSE(leaf->ActiveSelf()) << "back in the pool";
    // With the second before the loss this makes 4 s, well beyond the time a pull needs to report,
    // so a shake still running would have posted by now.
    Seconds(3);
    EXPECT_TRUE(recorder->posts.empty()) << "the killed shake never completes";
    lost = false;
    Open<Tasks::EmptyGarbageTaskPopup>(eUIName::EmptyGarbageTaskPopup);
    EXPECT_FALSE(bin->switched);
    EXPECT_EQ(bin->listLeaves.size(), places);
    // The earlier success is not kept, so a new pull is needed for the one report.
    Pull(*bin, -600);
    Seconds(2.4);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::EmptyGarbage});
}

TEST_F(LeverTasksTest, ALeverWithoutItsMarkIsLoggedAndTheSwitchStillWorks) {
    auto belt = Open<Tasks::ConveyorBeltPopup>(eUIName::ConveyorBeltTaskPopup);
    belt->lever->switchFake2 = {};
    LogCapture log;
    Pull(*belt, -500);
    EXPECT_TRUE(log.Contains("no mark to pull past"));
    EXPECT_FALSE(belt->switched);
    // Calls directly what a pull past the mark would lead to, since the handle has no mark to be
    // measured against.
    belt->CheckSuccess();
    Seconds(2.4);
    EXPECT_EQ(Posts(MissionIngameName::ConveyorBelt), 1u);
}

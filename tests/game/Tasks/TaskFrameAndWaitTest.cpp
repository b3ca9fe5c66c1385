/*
 * Takes four task popups through opening, gesture, wait, lost night and close on a frame clock of
 * 60 frames a second, and judges them by the posts in `recorder` and the state of their views.
 * `Show` leaves a popup at the start of its opening, while `Open` also runs the kOpenFrames that
 * finish it. LoseNight sets `lost` before posting Lose, and a test clears `lost` itself before it
 * shows the popup again. A popup shown again is the same object, so a Ref taken at the first
 * showing stays in use.
 */
#include "Tasks/Memory/CameraTiviManager.h"
#include "Tasks/Tap/ReplaceWaterJug.h"
#include "Tasks/Tap/TemperatureManager.h"
#include "Tasks/Tap/UploadManager.h"
#include "TaskTest.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {
class TaskFrameTest : public TaskTest {};
class WaitTasksTest : public TaskTest {};
}  // namespace

TEST_F(TaskFrameTest, HandShowsOnTheFirstOpeningOnly) {
    auto jug = Show<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    EXPECT_FALSE(jug->handTut->ActiveSelf()) << "hidden until the open animation ends";
    Frames(kOpenFrames);
    EXPECT_TRUE(jug->handTut->ActiveSelf());
    jug->ShowTut(false);  // as the first gesture does
    jug->Pop();
    Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    // Open has run past the moment at which the hand first came up, so a hand that returned would
    // be seen here.
    EXPECT_FALSE(jug->handTut->ActiveSelf()) << "never shown again by this popup";
    EXPECT_FALSE(jug->showTut);
}

TEST_F(TaskFrameTest, AFirstGestureThatPostsHidesTheHandsOfOtherPopups) {
    auto jug = Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    auto tivi = Open<Tasks::CameraTiviManager>(eUIName::CameraTivi);
    // Both hands must be up first, or the checks after the click would prove nothing. The jug gets
    // no call of its own, so its hand goes down only if word reaches it from the other popup.
    ASSERT_TRUE(jug->handTut->ActiveSelf());
    ASSERT_TRUE(tivi->handTut->ActiveSelf());
    tivi->OnClickButton(0);
    EXPECT_FALSE(jug->handTut->ActiveSelf());
    EXPECT_FALSE(tivi->handTut->ActiveSelf());
}

TEST_F(TaskFrameTest, OneShowingReportsOnceAndTheCloseAnimationPopsIt) {
    auto thermostat = Open<Tasks::TemperatureManager>(eUIName::ChangeTemperaturePopup);
    // One step from solved: the first tap up takes 19 to 20. The two taps after it fall in the
    // close and must neither report again nor undo the success.
    thermostat->SetPuzzle(20, 19);
    thermostat->OnClickButtonUp();
    thermostat->OnClickButtonUp();  // a second tap while it closes
    thermostat->OnClickButtonDown();
    EXPECT_TRUE(Showing(eUIName::ChangeTemperaturePopup)) << "closing";
    Frames(20);
    EXPECT_FALSE(Showing(eUIName::ChangeTemperaturePopup));
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ChangeTemperature});
}

TEST_F(TaskFrameTest, LostNightHidesAtOnceAndTheSuccessWaitsForTheNextShowing) {
    auto jug = Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    jug->ClickReplaceButton();
    // The fill takes about 3 s. The night is lost at 2 s, and the 2 s waited afterwards carry the
    // fill past its end while the popup is hidden.
    Seconds(2);
    LoseNight();
    EXPECT_FALSE(Showing(eUIName::ReplaceWaterJug));
    LoseNight();  // a second post leaves the hidden popup alone
    Seconds(2);   // the fill runs on and finishes while the night is lost
    EXPECT_TRUE(recorder->posts.empty());
    EXPECT_TRUE(jug->HasPendingCompletion());
    lost = false;
    Show(eUIName::ReplaceWaterJug);
    // No new gesture is made: 24 frames cover the opening, and 20 more let the held success report
    // and the popup close.
    Frames(kOpenFrames + 20);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ReplaceWaterJug});
    EXPECT_FALSE(Showing(eUIName::ReplaceWaterJug));
}

TEST_F(TaskFrameTest, WithoutANightControllerTheNightIsNotLost) {
    Tasks::TaskNight::SetLostQuery(nullptr);
    EXPECT_FALSE(Tasks::TaskNight::IsLost());
    auto jug = Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    jug->ClickReplaceButton();
    Seconds(3.1);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ReplaceWaterJug});
}

TEST_F(WaitTasksTest, UploadCountsDownAndCompletesAtItsTime) {
    // Shown once just to get the object, so that the 5 s are in place before the showing that is
    // tested.
    auto upload = Show<Tasks::UploadManager>(eUIName::UploadFilePopup);
    upload->timeMaxEstimate = 5;
    upload->Pop();
    Open<Tasks::UploadManager>(eUIName::UploadFilePopup);
    upload->OnClickUpload();
    EXPECT_FALSE(upload->uploadView->ActiveSelf());
    EXPECT_TRUE(upload->progressView->ActiveSelf());
    // Half a second of offset puts each reading mid-second, away from the change of the text. At
    // 1.5 s there are 3.5 s left, shown as "4s"; at 4.5 s it is "1s", and the last wait ends at
    // 5.5 s, past the 5 s.
    Seconds(0.5);
    for (int left = 4; left >= 1; --left) {
        Seconds(1);
        EXPECT_EQ(upload->timeText->GetText(), std::to_string(left) + "s");
    }
    EXPECT_TRUE(recorder->posts.empty());
    Seconds(1);
    EXPECT_EQ(upload->infoProgressText->GetText(), "Complete");
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::UploadFile});
}

TEST_F(WaitTasksTest, UploadShownAgainAfterALostNightStartsOver) {
    auto upload = Open<Tasks::UploadManager>(eUIName::UploadFilePopup);
    upload->OnClickUpload();
    Seconds(1.5);
    LoseNight();
    lost = false;
    Open<Tasks::UploadManager>(eUIName::UploadFilePopup);
    EXPECT_TRUE(upload->uploadView->ActiveSelf());
    EXPECT_FALSE(upload->progressView->ActiveSelf());
    EXPECT_TRUE(upload->timeView->ActiveSelf());
    // Long enough for a tween left over from the first upload to move the bar or finish the task.
    Seconds(3);
    EXPECT_EQ(upload->pointerTranslate->GetFillAmount(), 0) << "the old bar tween is gone";
    upload->OnClickUpload();
    Seconds(3.1);
    EXPECT_EQ(Posts(MissionIngameName::UploadFile), 1u);
}

TEST_F(WaitTasksTest, JugFillsInItsTimeAndASecondTapIsBlocked) {
    auto jug = Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    // Tapped through the event system, not by calling ClickReplaceButton, so that blockClick can
    // stop the second tap.
    Tap(kJugButton);
    EXPECT_TRUE(jug->blockClick->ActiveSelf());
    Seconds(1.5);
    EXPECT_NEAR(jug->fill1->GetFillAmount(), 0.5f, 0.03f);
    EXPECT_NEAR(jug->fill2->GetFillAmount(), 0.5f, 0.03f);
    Tap(kJugButton);
    // Now about 2.9 s in, just short of the end. Had the second tap restarted the fill at 1.5 s,
    // it would end near 4.5 s and the post expected at 3.1 s would be missing.
    Seconds(1.4);
    EXPECT_TRUE(recorder->posts.empty());
    Seconds(0.2);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ReplaceWaterJug});
}

TEST_F(WaitTasksTest, JugShownAgainAfterAnInterruptedFillIsUsable) {
    auto jug = Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    jug->ClickReplaceButton();
    Seconds(1);
    LoseNight();
    lost = false;
    Open<Tasks::ReplaceWaterJug>(eUIName::ReplaceWaterJug);
    EXPECT_FALSE(jug->blockClick->ActiveSelf());
    // fill2 is full at rest and half empty midway, so 1 means the jug was reset.
    EXPECT_EQ(jug->fill2->GetFillAmount(), 1);
    Seconds(3);
    EXPECT_TRUE(recorder->posts.empty()) << "the interrupted fill was thrown away";
    Tap(kJugButton);
    Seconds(3.1);
    EXPECT_EQ(Posts(MissionIngameName::ReplaceWaterJug), 1u);
}

TEST_F(TaskFrameTest, ADestroyedPopupLeavesNoListenerBehind) {
    // Compared as differences, because other objects may listen to the same events.
    const size_t lose = GameTool::EventDispatcher::ListenerCount(GameTool::EventID::Lose);
    const size_t doneTut = GameTool::EventDispatcher::ListenerCount(GameTool::EventID::DoneTutMiniTask);
    auto tivi = Open<Tasks::CameraTiviManager>(eUIName::CameraTivi);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::Lose), lose + 1);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::DoneTutMiniTask), doneTut + 1);
    Object::Destroy(tivi->GetGameObject());
    Frames(1);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::Lose), lose);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::DoneTutMiniTask), doneTut);
}

/*
 * Drives two hold-to-finish tasks and checks what they show and what they report. A test opens a
 * popup, presses through MouseDown or the pointer, steps time, then reads the popup's own fields
 * and recorder->posts. The count moves in one-second ticks, so samples are taken a little before
 * or after a whole second, such as 2.9 s and 3.1 s, where it is settled which ticks have passed.
 */
#include <array>

#include "Tasks/Tap/CharcoalDiscManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "Tasks/Tap/WifiManager.h"
#include "TaskTest.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {

class HoldTasksTest : public TaskTest {
protected:
    static bool Green(const Ref<Image>& image) { return image->GetColor() == Tasks::Art::Green; }
};

}  // namespace

TEST_F(HoldTasksTest, WifiHeldThreeSecondsLightsEachThirdAndReportsOnce) {
    auto wifi = Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    ASSERT_NE(wifi, nullptr);
    EXPECT_EQ(wifi->infoMissionText->GetText(), "HOLD THE BUTTON IN 3S");
    wifi->MouseDown();
    // Row n is the state at n + 0.9 s: one tick has passed at 1.9 s and one image is green, and at
    // 3.9 s all three are. The no-post check stops after 2.9 s, because the third tick finishes
    // the hold.
    const std::vector<std::array<bool, 3>> expected = {{false, false, false}, {true, false, false},
                                                       {true, true, false}, {true, true, true}};
    Seconds(0.9);
    for (int second = 0; second <= 3; ++second) {
        EXPECT_EQ(Green(wifi->vach1Image), expected[second][0]) << "at " << second + 0.9 << " s";
        EXPECT_EQ(Green(wifi->vach2Image), expected[second][1]) << "at " << second + 0.9 << " s";
        EXPECT_EQ(Green(wifi->vach3Image), expected[second][2]) << "at " << second + 0.9 << " s";
        if (second < 3) {
            EXPECT_TRUE(recorder->posts.empty());
            Seconds(1);
        }
    }
    EXPECT_EQ(wifi->infoMissionText->GetText(), "SUCCESSFULLY!!!");
    EXPECT_NEAR(wifi->pointerTranslate->SizeDelta().x, Tasks::WifiManager::kBarWidth, 1);
    Seconds(1);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::RebootWifi});
    EXPECT_FALSE(Showing(eUIName::RebootWifiPopup));
}

TEST_F(HoldTasksTest, WifiEarlyReleaseShowsErrorAndNeedsAFullHoldAgain) {
    auto wifi = Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    wifi->MouseDown();
    Seconds(2.5);
    wifi->MouseUp();
    EXPECT_EQ(wifi->infoMissionText->GetText(), "ERROR!!!!");
    EXPECT_EQ(wifi->secondMouseDown, 0);
    EXPECT_FALSE(Green(wifi->vach1Image) || Green(wifi->vach2Image) || Green(wifi->vach3Image));
    EXPECT_EQ(wifi->pointerTranslate->SizeDelta().x, 0);
    Seconds(1);
    EXPECT_EQ(wifi->pointerTranslate->SizeDelta().x, 0) << "the bar tween was killed";
    // The second hold counts from zero, with nothing at 2.9 s and a report by 3.1 s. Had the two
    // ticks of the first hold been kept, it would have finished after about one second.
    wifi->MouseDown();
    Seconds(2.9);
    EXPECT_TRUE(recorder->posts.empty());
    Seconds(0.2);
    EXPECT_EQ(Posts(MissionIngameName::RebootWifi), 1u);
}

TEST_F(HoldTasksTest, WifiPressedThroughThePointerAndReshownWithItsInstruction) {
    auto wifi = Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    const Vector2 button = kWifiButton;
    PointerDown(button);
    EXPECT_EQ(wifi->buttonImage->SpriteName(), wifi->buttonOn);
    Seconds(1.5);
    PointerUp(button);
    EXPECT_EQ(wifi->infoMissionText->GetText(), "ERROR!!!!");
    EXPECT_EQ(wifi->buttonImage->SpriteName(), wifi->buttonOff);
    wifi->Pop();
    // The returned Ref is dropped and wifi is read instead, so this relies on the second showing
    // reusing the same popup object.
    Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    EXPECT_EQ(wifi->infoMissionText->GetText(), "HOLD THE BUTTON IN 3S");
}

TEST_F(HoldTasksTest, CharcoalDiscSucceedsOneTickAfterTheCountAndResetsOnEarlyRelease) {
    auto disc = Show<Tasks::CharcoalDiscManager>(eUIName::CharcoalDisc);
    disc->maxTimeRepare = 5;
    Frames(kOpenFrames);
    disc->MouseDown();
    EXPECT_EQ(disc->leverRotate->AnchoredPosition(), Tasks::CharcoalDiscManager::kLeverDown);
    EXPECT_FLOAT_EQ(disc->leverRotate->LocalRotation(), -25);
    Seconds(4.5);
    disc->MouseUp();
    EXPECT_EQ(disc->secondMouseDown, 0);
    EXPECT_EQ(disc->leverRotate->AnchoredPosition(), Tasks::CharcoalDiscManager::kLeverUp);
    EXPECT_FLOAT_EQ(disc->leverRotate->LocalRotation(), 0);

    disc->MouseDown();
    // With a limit of 5 the fifth tick only brings the count to 5 and success takes one tick more:
    // nothing at 5.9 s, a report by 6.1 s.
    Seconds(5.9);
    EXPECT_EQ(disc->secondMouseDown, 5);
    EXPECT_TRUE(recorder->posts.empty());
    Seconds(0.2);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::CharcoalDisc});
    EXPECT_FALSE(disc->check);
}

TEST_F(HoldTasksTest, HoldHiddenByALostNightFinishesWhenShownAgain) {
    auto wifi = Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    wifi->MouseDown();
    // Just short of the third tick, so the count stands at 2 when the popup is hidden.
    Seconds(2.98);
    LoseNight();
    EXPECT_FALSE(Showing(eUIName::RebootWifiPopup));
    Seconds(2);
    EXPECT_TRUE(recorder->posts.empty());
    EXPECT_EQ(wifi->secondMouseDown, 2) << "the ticks stopped with the popup";
    lost = false;  // revived
    Open<Tasks::WifiManager>(eUIName::RebootWifiPopup);
    wifi->MouseDown();
    // The two earlier ticks still count and one more makes three, so 1.1 s is enough where a fresh
    // hold needs 3 s.
    Seconds(1.1);
    EXPECT_EQ(Posts(MissionIngameName::RebootWifi), 1u);
}

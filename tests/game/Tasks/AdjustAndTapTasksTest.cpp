/*
 * Plays the adjusting and tapping tasks through the same handlers their buttons and sliders call,
 * and checks what each reports. The recorder collects the missions posted as complete, so most
 * tests end by expecting exactly one post, made at the last needed step and not before. The
 * thermostat's start range and rating are pure calculations, tested first without a popup. Other
 * tests roll or reopen a popup to check that its puzzle starts unsolved and stays the same.
 */
#include <cmath>

#include "Tasks/Memory/CameraTiviManager.h"
#include "Tasks/Tap/FindBearManager.h"
#include "Tasks/Tap/MonitorTreeManager.h"
#include "Tasks/Tap/TemperatureManager.h"
#include "Tasks/Frame/TaskArt.h"
#include "TaskTest.h"
#include "engine/ui/Image.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;

namespace {
class AdjustTasksTest : public TaskTest {};
class TapTasksTest : public TaskTest {};
}  // namespace

TEST(TemperatureDrawTest, StartBoundsStayOnTheirSideAndNeverEmpty) {
    struct Case {
        int min, max, t, side, lo, hi;
    };
    // Side 1 starts 15 to 6 below the target, side 2 starts 5 to 15 above it. For target 12 the
    // lower band is -3 to 6, cut to 0 to 6. For target 25 the upper band is 30 to 40, cut to 35.
    // When the cut would leave nothing, as for 3 or 38, the whole band is kept even though it lies
    // outside 0 to 40.
    const Case cases[] = {
        {0, 40, 30, 1, 15, 24},  // room below
        {0, 40, 12, 1, 0, 6},    // near the bottom: from the range's low end
        {0, 40, 3, 1, -12, -3},  // no room below: the full band below
        {0, 40, 10, 2, 15, 25},  // room above
        {0, 40, 25, 2, 30, 35},  // near the top: up to 5 under it
        {0, 40, 38, 2, 43, 53},  // no room above: the full band above
    };
    for (const Case& c : cases) {
        auto [lo, hi] = Tasks::TemperatureDraw{c.min, c.max}.StartBounds(c.t, c.side);
        EXPECT_EQ(lo, c.lo) << "t " << c.t << " side " << c.side;
        EXPECT_EQ(hi, c.hi) << "t " << c.t << " side " << c.side;
        // An inverted pair could not be drawn from, so the order is checked for every case.
        EXPECT_LE(lo, hi);
    }
}

TEST(TemperatureDrawTest, RatingByTarget) {
    // The values sit on both sides of each limit: 9 and 10, then 24 and 25.
    EXPECT_STREQ(Tasks::TemperatureDraw::Rating(9), "MODE COLD");
    EXPECT_STREQ(Tasks::TemperatureDraw::Rating(10), "MODE COOL");
    EXPECT_STREQ(Tasks::TemperatureDraw::Rating(24), "MODE COOL");
    EXPECT_STREQ(Tasks::TemperatureDraw::Rating(25), "MODE HOT");
}

TEST_F(AdjustTasksTest, TemperatureDrawnStartIsAwayFromTheTarget) {
    auto thermostat = Open<Tasks::TemperatureManager>(eUIName::ChangeTemperaturePopup);
    int t = thermostat->temperatureRandom, s = thermostat->progressTemperatureRandom;
    EXPECT_GE(t, 0);
    EXPECT_LE(t, 40);
    // The gap is never smaller than 6 below or 5 above, so the task cannot open already solved.
    EXPECT_TRUE((s >= t - 15 && s <= t - 6) || (s >= t + 5 && s <= t + 15)) << "t " << t << " s " << s;
    EXPECT_EQ(thermostat->temperatureText->GetText(), std::to_string(t));
    // rfind from position 0 tests the prefix only, so the time after it may be anything.
    EXPECT_EQ(thermostat->timeText->GetText().rfind("TIME  ", 0), 0u);
}

TEST_F(AdjustTasksTest, TemperatureTapsReachTheTarget) {
    auto thermostat = Open<Tasks::TemperatureManager>(eUIName::ChangeTemperaturePopup);
    // Target 30, start 22: eight taps are needed, so after seven the value is 29 and nothing may
    // be posted.
    thermostat->SetPuzzle(30, 22);
    EXPECT_EQ(thermostat->temperatureRatingText->GetText(), "MODE HOT");
    for (int i = 0; i < 7; ++i) thermostat->OnClickButtonUp();
    EXPECT_TRUE(recorder->posts.empty());
    thermostat->OnClickButtonUp();
    EXPECT_EQ(thermostat->progressTemperatureText->GetText(), "30");
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ChangeTemperature});
}

TEST_F(AdjustTasksTest, TemperatureHeldStepsEveryFifthOfASecond) {
    auto thermostat = Open<Tasks::TemperatureManager>(eUIName::ChangeTemperaturePopup);
    thermostat->SetPuzzle(20, 17);
    thermostat->ButtonDown2();
    const int expected[] = {17, 18, 19};
    for (int step = 0; step < 3; ++step) {
        EXPECT_EQ(thermostat->progressTemperatureRandom, expected[step]) << "at " << 0.1 + 0.2 * step << " s";
        // The first wait is 0.05 s longer, so each later reading falls just after a step: steps at
        // 0.2, 0.4 and 0.6 s are read at 0.25, 0.45 and 0.65 s.
        Seconds(step == 0 ? 0.25 : 0.2);
    }
    EXPECT_EQ(thermostat->progressTemperatureRandom, 20);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::ChangeTemperature});
    // Reaching the target ends the hold by itself, before the button is let go.
    EXPECT_FALSE(thermostat->check2);
    thermostat->ButtonUp2();
    thermostat->OnClickButtonUp();  // the click that ends the hold: no second report
    EXPECT_EQ(recorder->posts.size(), 1u);
}

TEST_F(AdjustTasksTest, MonitorSlidersLockOnTheirMarkersAndTheFourthCompletes) {
    auto monitors = Open<Tasks::MonitorTreeManager>(eUIName::MonitorTreePopup);
    ASSERT_EQ(monitors->listSlide.size(), 4u);
    auto target = [&](int i) { return monitors->listProgressNeededTransforms[i]->AnchoredPosition().y; };
    for (int i = 0; i < 4; ++i)  // every slider off its marker, from code: nothing is checked
        monitors->listSlide[i]->SetValueWithoutNotify(target(i) > 200 ? target(i) - 50 : target(i) + 50);
    monitors->listSlide[0]->SetValueWithoutNotify(target(0));
    // The slider is exactly on its marker, yet nothing counts, because a value set without
    // notifying does not run the check.
    EXPECT_EQ(monitors->progressNumber, 0);
    monitors->listSlide[0]->SetValueWithoutNotify(target(0) > 200 ? target(0) - 50 : target(0) + 50);
    for (int i = 0; i < 4; ++i) {
        float off = target(i) > 200 ? -20.f : 20.f;
        monitors->listSlide[i]->SetValue(target(i) + off);  // off the marker: stays free
        EXPECT_TRUE(monitors->listSlide[i]->IsInteractable());
        // Comes back to 3 from the marker on the same side. That is close enough to lock, while 20
        // was not.
        monitors->listSlide[i]->SetValue(target(i) + (off > 0 ? 3.f : -3.f));
        EXPECT_FALSE(monitors->listSlide[i]->IsInteractable()) << "slider " << i;
        EXPECT_EQ(monitors->progressNumber, i + 1);
        EXPECT_EQ(monitors->listLiningColorImage[i]->GetColor(), Tasks::Art::Green);
    }
    // Exactly one post for four locked sliders.
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::MonitorTree});
}

TEST_F(AdjustTasksTest, MonitorRollNeverStartsSolved) {
    auto monitors = Show<Tasks::MonitorTreeManager>(eUIName::MonitorTreePopup);
    for (int roll = 0; roll < 50; ++roll) {
        monitors->Roll();
        int on = 0;
        for (int i = 0; i < 4; ++i)
            on += std::fabs(monitors->listSlide[i]->Value() -
                            monitors->listProgressNeededTransforms[i]->AnchoredPosition().y) <= 3;
        // Some sliders may start within 3 of their markers, but not all four, or there would be
        // nothing left to do.
        EXPECT_LT(on, 4);
        // The size stays at four after every roll, so a roll replaces the old values and does not
        // add to them.
        EXPECT_EQ(monitors->listValue.size(), 4u);
    }
}

TEST_F(TapTasksTest, CameraScreensCompleteOnTheEighthDistinctScreen) {
    auto tivi = Open<Tasks::CameraTiviManager>(eUIName::CameraTivi);
    // Ten taps on one screen count once.
    for (int i = 0; i < 10; ++i) tivi->OnClickButton(3);
    EXPECT_EQ(tivi->progressButtonOpen, 1);
    const int order[] = {7, 0, 5, 1, 6, 2, 4};
    for (int id : order) {
        // Checked before each of the seven remaining screens, so a post after the seventh distinct
        // one would be caught here.
        EXPECT_TRUE(recorder->posts.empty());
        tivi->OnClickButton(id);
    }
    EXPECT_EQ(tivi->progressButtonOpen, 8);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::CameraTivi});
}

TEST_F(TapTasksTest, CabinetsOpenOneAtATimeAndABearCompletes) {
    auto bears = Open<Tasks::FindBearManager>(eUIName::FindBear);
    std::vector<int> empty, full;
    // Where the bears are is drawn by the popup, so the test sorts the cabinets by their flags
    // first. The asserts below protect the fixed indices used later.
    for (int i = 0; i < int(bears->listButton.size()); ++i) (bears->listButtonHaveBear[i] ? full : empty).push_back(i);
    ASSERT_EQ(full.size(), 3u);
    ASSERT_GE(empty.size(), 2u);
    auto size = [&](int i) { return bears->listButton[i]->GetGameObject()->GetComponent<RectTransform>()->SizeDelta(); };
    bears->OnClickButton(empty[0]);
    EXPECT_EQ(size(empty[0]), Tasks::FindBearManager::kEmptySize);
    bears->OnClickButton(empty[1]);
    EXPECT_EQ(size(empty[1]), Tasks::FindBearManager::kEmptySize);
    // Opening a second cabinet closes the first. The button's size is what tells closed, empty and
    // bear apart.
    EXPECT_EQ(size(empty[0]), Tasks::FindBearManager::kClosedSize);
    bears->OnClickButton(empty[1]);  // already open: nothing
    EXPECT_TRUE(bears->listButtonOnOrOff[empty[1]]);
    EXPECT_TRUE(recorder->posts.empty());
    bears->OnClickButton(full[0]);
    EXPECT_EQ(size(full[0]), Tasks::FindBearManager::kBearSize);
    // Finding a bear also closes the empty cabinet left open before it.
    EXPECT_EQ(size(empty[1]), Tasks::FindBearManager::kClosedSize);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::FindBear});
}

TEST_F(TapTasksTest, BearsStayInTheirCabinetsAcrossShowings) {
    auto bears = Open<Tasks::FindBearManager>(eUIName::FindBear);
    // A copy, so that the comparison after reopening is with the first placement.
    auto placed = bears->listButtonHaveBear;
    bears->Pop();
    Open<Tasks::FindBearManager>(eUIName::FindBear);
    // Read through the first handle, so the popup itself must survive being closed, not only its
    // placement.
    EXPECT_EQ(bears->listButtonHaveBear, placed);
    EXPECT_EQ(bears->listIDCabinet.size(), bears->listButton.size());
}

TEST_F(TapTasksTest, FewerCabinetsThanBearsAreLoggedAndEachHoldsOne) {
    auto bears = Show<Tasks::FindBearManager>(eUIName::FindBear);
    // Two cabinets for three bears. The flags are cut to the same length, because the two lists
    // are read by the same index.
    bears->listButton.resize(2);
    bears->listButtonHaveBear.assign(2, false);
    LogCapture log;
    bears->HideBears();
    EXPECT_EQ(bears->listButtonHaveBear, (std::vector<bool>{true, true}));
    // One warning for the whole shortfall. The capture starts after the popup is shown, so only
    // this call to HideBears is counted.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"
#include "engine/platform/Window.h"

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {
const FramePacer::Clock::time_point t0 = FramePacer::Clock::time_point{} + 10s;

double Seconds(FramePacer::Clock::duration d) { return std::chrono::duration<double>(d).count(); }
}  // namespace

TEST(FramePacer, DeadlinesFollowByWholePeriodsAndALateFrameStartsANewCount) {
    // A frame that ends early waits for the deadline one period after the last.
    EXPECT_NEAR(Seconds(FramePacer::NextDeadline(t0, t0 + 5ms, 60, false) - t0), 1.0 / 60, 1e-6);
    EXPECT_NEAR(Seconds(FramePacer::NextDeadline(t0, t0, 60, true) - t0), 0.9 / 60, 1e-6)
        << "with vsync the deadline never holds a frame past its refresh";
    EXPECT_NEAR(Seconds(FramePacer::NextDeadline(t0, t0, 0, false) - t0), 1.0, 1e-6) << "a rate below 1 counts as 1";
    // A little late: the deadline stays on the grid, so the next frame starts at once and the rate holds.
    EXPECT_NEAR(Seconds(FramePacer::NextDeadline(t0, t0 + 20ms, 60, false) - t0), 1.0 / 60, 1e-6);
    // Far behind (a pause, a slow load): a new count, with no burst of catch-up frames.
    EXPECT_EQ(FramePacer::NextDeadline(t0, t0 + 1s, 60, false), t0 + 1s);
}

TEST(Window, OffscreenAndDummyDriversShowNothingUnlessAskedFor) {
    struct Case {
        const char* driver;
        const char* requested;
        bool shows;
    };
    const Case cases[] = {
        {"x11", "", true},           {"wayland", "", true},           {"offscreen", "", false},
        {"dummy", "", false},        {"offscreen", "offscreen", true}, {"dummy", "x11,DUMMY", true},
        {"offscreen", "dummy", false},
    };
    for (auto& c : cases)
        EXPECT_EQ(engine::Window::DriverShowsWindows(c.driver, c.requested), c.shows) << c.driver << " / " << c.requested;
}

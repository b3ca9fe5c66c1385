/*
 * Runs the app without a window for a fixed length, given in seconds or in frames, and checks the
 * dump it leaves. Options it cannot use must end it with status 2 and be named in the output.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include "support/RunApp.h"

TEST(HeadlessRun, RunsTheSplashSceneForTwoSecondsAndDumpsItsState) {
    TempFolder dir;
    auto run = RunApp("--headless --seconds 2 --data-dir " + dir.Path() + " --dump-state " + (dir / "out.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    auto dump = ReadJson(dir / "out.json");
    ASSERT_FALSE(dump.is_discarded());
    EXPECT_EQ(dump["scene"], "SplashScene");
    // The run stops on a whole frame, so the time may be off by one frame of 1/60 s.
    EXPECT_NEAR(dump["time"].get<double>(), 2.0, 1.0 / 60);
    EXPECT_TRUE(dump["log"].is_array());
}

TEST(HeadlessRun, FramesOptionAndBadOptionsExitWithStatusTwo) {
    TempFolder dir;
    auto run = RunApp("--headless --frames 3 --data-dir " + dir.Path() + " --dump-state " + (dir / "out.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "out.json")["frames"], 3);

    auto bad = RunApp("--headless --wat");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("--wat"), std::string::npos);
    auto noScene = RunApp("--headless --frames 1 --scene NoSuchScene");
    EXPECT_EQ(noScene.status, 2);
    EXPECT_NE(noScene.output.find("--scene"), std::string::npos);
}

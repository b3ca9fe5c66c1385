/*
 * Runs the app three times over one data folder and one dump file, and reads from each dump which
 * audio backend was picked. The SDL driver is set through this process's environment, which the
 * app inherits.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/RunApp.h"

TEST(AudioRun, HeadlessIsSilentUnlessAudioIsAskedFor) {
    TempFolder dir;
    std::string common = "--headless --frames 3 --data-dir " + dir.Path() + " --dump-state " + (dir / "out.json");
    auto quiet = RunApp(common);
    ASSERT_EQ(quiet.status, 0) << quiet.output;
    auto dump = ReadJson(dir / "out.json");
    EXPECT_EQ(dump["audio"]["backend"], "null");
    EXPECT_EQ(dump["audio"]["mixer"]["Music"], 0);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto loud = RunApp(common + " --audio");
    ASSERT_EQ(loud.status, 0) << loud.output;
    EXPECT_EQ(ReadJson(dir / "out.json")["audio"]["backend"], "sdl");

    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto fallback = RunApp(common + " --audio");
    // Cleared before the asserts, so a failure of this run cannot leave the bad driver set for
    // later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(fallback.status, 0) << fallback.output;
    EXPECT_EQ(ReadJson(dir / "out.json")["audio"]["backend"], "null");
    EXPECT_NE(fallback.output.find("No audio device opens"), std::string::npos) << fallback.output;
}

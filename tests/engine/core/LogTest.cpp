/*
 * Logs one line at each of four levels under several shown levels, and compares what reaches
 * stderr, the kept history and a capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/SettingsGuard.h"

using engine::Log;
using engine::LogLevel;

// What a run prints (stderr) and keeps (the state dump's last lines) at each shown level; a
// capture, as tests use, sees every line whatever the level.
TEST(LogLevels, LinesBelowTheShownLevelReachOnlyTheCaptures) {
    SettingsGuard settings;
    settings.LogEnabled(true);
    settings.LogEcho(true);
    struct Case {
        LogLevel shown;
        std::vector<std::string> printed;
    };
    const Case cases[] = {
        {LogLevel::Info, {"[info] step", "[warning] odd", "[error] bad"}},
        {LogLevel::Debug, {"[debug] chatter", "[info] step", "[warning] odd", "[error] bad"}},
        {LogLevel::Warning, {"[warning] odd", "[error] bad"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Log::LevelName(c.shown)));
        settings.LogLevel(c.shown);
        // The history outlasts a case, so without this the lines of the case before would be
        // counted too.
        Log::ClearHistory();
        // Made anew for each case, so it holds only this case's four lines.
        engine::LogCapture capture;
        testing::internal::CaptureStderr();
        Log::Debug("chatter");
        Log::Info("step");
        Log::Warning("odd");
        Log::Error("bad");
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Log::History(), c.printed);
        // What is printed must match the history line for line, each with a newline; at Warning
        // that is two lines, while the capture still has four.
        std::string expected;
        for (auto& line : c.printed) expected += line + "\n";
        EXPECT_EQ(printed, expected);
        EXPECT_EQ(capture.Lines().size(), 4u);
        EXPECT_TRUE(capture.Contains("chatter"));
    }
}

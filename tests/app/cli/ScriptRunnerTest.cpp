/*
 * Drives the script runner directly with a clock the test owns: text is loaded, handlers are
 * registered by command name, and BeforeFrame is called with the current time. Malformed text is
 * refused by Load, while a failing or unknown command comes to light only when a frame reaches it.
 */
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

using app::ScriptRunner;

TEST(ScriptRunnerTest, WaitsSpaceOutCommandsInTime) {
    ScriptRunner s;
    std::string err;
    // The text includes a comment, a blank line and a CRLF ending; the last mark must arrive as
    // "c" without the carriage return.
    ASSERT_TRUE(s.Load("# demo\nmark a\nwait 0.5\n\nmark b\nwait 1\nmark c\r\n", err)) << err;
    std::vector<std::string> seen;
    s.SetHandler("mark", [&](const std::vector<std::string>& a) {
        seen.push_back(a.at(0));
        return std::string();
    });
    double t = 0;
    // The cap of 100 frames, about 1.67 s, makes a script that never finishes fail the checks
    // instead of hanging.
    for (int i = 0; i < 100 && !s.Finished(); ++i, t += 1.0 / 60) {
        ASSERT_TRUE(s.BeforeFrame(t));
        if (seen.size() == 2) {
            EXPECT_GE(t, 0.5 - 1e-6);
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_NEAR(t, 1.5, 2.0 / 60);
}

TEST(ScriptRunnerTest, BadLinesAndFailingCommandsSayWhy) {
    ScriptRunner s;
    std::string err;
    EXPECT_FALSE(s.Load("wait soon\n", err));
    EXPECT_NE(err.find("line 1"), std::string::npos);

    ASSERT_TRUE(s.Load("click Missing\nquit\n", err));
    s.SetHandler("click", [](const std::vector<std::string>& a) { return "nothing clickable named " + a.at(0); });
    EXPECT_FALSE(s.BeforeFrame(0));
    EXPECT_TRUE(s.Failed());
    EXPECT_EQ(s.Error(), "line 1 (click): nothing clickable named Missing");

    ScriptRunner q;
    ASSERT_TRUE(q.Load("frobnicate\n", err));
    EXPECT_FALSE(q.BeforeFrame(0));
    EXPECT_NE(q.Error().find("unknown command frobnicate"), std::string::npos);

    ScriptRunner r;
    ASSERT_TRUE(r.Load("quit\n", err));
    EXPECT_TRUE(r.BeforeFrame(0));
    EXPECT_TRUE(r.QuitRequested());
}

// A wait too small for a normal double is still a number: loaded once, it runs without aborting.
TEST(ScriptRunnerTest, TinyWaitsAreParsedOnceAndRun) {
    ScriptRunner s;
    std::string err;
    ASSERT_TRUE(s.Load("wait 1e-310\nwait 22e-322\nquit\n", err)) << err;
    EXPECT_TRUE(s.BeforeFrame(0));
    EXPECT_TRUE(s.QuitRequested());
}

#include <gtest/gtest.h>

#include "app/ScriptRunner.h"

using app::ScriptRunner;

TEST(ScriptRunnerTest, WaitsSpaceOutCommandsInTime) {
    ScriptRunner s;
    std::string err;
    ASSERT_TRUE(s.Load("# demo\nmark a\nwait 0.5\n\nmark b\nwait 1\nmark c\r\n", err)) << err;
    std::vector<std::string> seen;
    s.SetHandler("mark", [&](const std::vector<std::string>& a) {
        seen.push_back(a.at(0));
        return std::string();
    });
    double t = 0;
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

TEST(ScriptRunnerTest, WaitsAreFiniteNumbersReadOnceAndQuitTakesNoWords) {
    struct Case {
        const char* script;
        bool loads;
    };
    const Case cases[] = {
        {"wait 1e-310\n", true}, {"wait 0\n", true},      {"wait inf\n", false},   {"wait nan\n", false},
        {"wait -0.5\n", false},  {"wait 1e400\n", false}, {"wait 1 2\n", false},  {"wait\n", false},
        {"quit\n", true},        {"quit now\n", false},
    };
    for (auto& c : cases) {
        ScriptRunner s;
        std::string err;
        EXPECT_EQ(s.Load(c.script, err), c.loads) << c.script << err;
        if (!c.loads) {
            EXPECT_NE(err.find("line 1: "), std::string::npos) << err;
        }
    }
    ScriptRunner s;
    std::string err;
    ASSERT_TRUE(s.Load("wait 1e-310\nmark\n", err)) << err;
    int marks = 0;
    s.SetHandler("mark", [&](const std::vector<std::string>&) { return ++marks, std::string(); });
    EXPECT_TRUE(s.BeforeFrame(0));
    EXPECT_TRUE(s.BeforeFrame(1.0 / 60));
    EXPECT_EQ(marks, 1);
}

TEST(ScriptRunnerTest, AGatedCommandAndEverythingAfterItWaitForTheirFrame) {
    ScriptRunner s;
    std::string err;
    ASSERT_TRUE(s.Load("mark a\ngated b\nmark c\n", err)) << err;
    std::vector<std::string> seen;
    bool open = false;
    auto mark = [&](const std::vector<std::string>& a) { return seen.push_back(a.at(0)), std::string(); };
    s.SetHandler("mark", mark);
    s.SetHandler("gated", mark, [&](const std::vector<std::string>&) { return open; });
    EXPECT_TRUE(s.BeforeFrame(0));
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(s.Finished());
    open = true;
    EXPECT_TRUE(s.BeforeFrame(1.0 / 60));
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(s.Finished());
}

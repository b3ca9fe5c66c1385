#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"

namespace {
// Runs a script headless in a scene; the script may name files in `dir` with "DIR/".
AppRun RunScript(const TempFolder& dir, const std::string& scene, std::string script) {
    for (size_t at; (at = script.find("DIR/")) != std::string::npos;) script.replace(at, 4, dir.Path() + "/");
    std::ofstream(dir / "script.txt") << script;
    return RunApp("--headless --scene " + scene + " --data-dir " + (dir / "data") + " --script " + (dir / "script.txt"));
}
}  // namespace

TEST(ScriptCommands, BadValuesAndCoveredButtonsFailTheirLineWithStatusThree) {
    struct Case {
        std::string script, fragment;
    };
    const Case cases[] = {
        {"axis inf 0\n", "line 1 (axis): needs two finite numbers"},
        {"axis 0 nan\n", "line 1 (axis): needs two finite numbers"},
        {"pointer down 1e999 5\n", "line 1 (pointer): needs down, move or up and two finite numbers"},
        {"pointer move nan 5\n", "line 1 (pointer)"},
        {"key Esc tap\n", "no key named Esc; the keys are Escape, Space, Return"},
        {"key Escape tap now\n", "line 1 (key): needs a key name and down, up or tap"},
        {"axis 1 0 0\n", "line 1 (axis)"},
        {"dump DIR/a.json DIR/b.json\n", "line 1 (dump): needs one file name"},
        {"wait 0.2\nclick OpenPopup\nwait 0.6\nclick ShowToast\n", "line 4 (click): ShowToast is covered by"},
        // While the popup opens, its click blocker takes every touch.
        {"wait 0.2\nclick OpenPopup\nwait 0.05\nclick Close\n", "line 4 (click): Close is covered by BlockClick"},
        {"wait 0.2\nscreenshot DIR/missing/shot.png\n", "line 2 (screenshot): cannot write the screenshot"},
    };
    for (auto& c : cases) {
        TempFolder dir;
        auto run = RunScript(dir, "DemoScene", c.script);
        EXPECT_EQ(run.status, 3) << c.script << run.output;
        EXPECT_NE(run.output.find(c.fragment), std::string::npos) << c.script << run.output;
    }
}

TEST(ScriptCommands, MalformedWaitsAndQuitsAreRefusedBeforeTheRunAndTinyWaitsWork) {
    for (const char* script : {"wait inf\n", "wait nan\n", "wait -1\n", "wait 1e400\n", "wait 1 2\n", "quit now\n"}) {
        TempFolder dir;
        auto run = RunScript(dir, "DemoScene", script);
        EXPECT_EQ(run.status, 2) << script << run.output;
        EXPECT_NE(run.output.find("--script line 1"), std::string::npos) << script << run.output;
    }
    TempFolder dir;
    auto run = RunScript(dir, "DemoScene", "wait 1e-310\nwait 0.1\ndump DIR/out.json\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "out.json")["scene"], "DemoScene");
}

TEST(ScriptCommands, AClickBeforeTheFirstFrameWaitsForTheLayout) {
    TempFolder dir;
    auto run = RunScript(dir, "DemoScene", "click OpenPopup\nwait 0.6\ndump DIR/open.json\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "open.json")["screens"]["Popup"], nlohmann::json::array({"DemoPopup"}));
}

TEST(ScriptCommands, APointerPressAndMoveInOneFrameBothCount) {
    // The stick's ring spans canvas x 260..620 around (440, 510): pressed at its centre and dragged
    // out past its right edge in the same script step, it must read a push to the right (were the
    // two latched together, the press would land outside the ring and nothing would move).
    TempFolder dir;
    auto run = RunScript(dir, "ControlsDemoScene",
                         "wait 0.1\ndump DIR/before.json\npointer down 440 510\npointer move 800 510\nwait 0.5\n"
                         "pointer up 800 510\nwait 0.1\ndump DIR/after.json\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    double moved = ReadJson(dir / "after.json")["marker"]["x"].get<double>() -
                   ReadJson(dir / "before.json")["marker"]["x"].get<double>();
    EXPECT_GT(moved, 1.0) << "half a second of the stick pushed right";
}

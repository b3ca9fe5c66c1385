/*
 * Runs click scripts against a small menu and checks which button callbacks fire and which errors
 * come back. Scripts go through the real runner and command handlers, with a UI frame after each
 * step; other tests call the automation directly to see the route a click takes, or start the
 * whole app to see its exit status. The callbacks append to one shared list, so its order is the
 * order of the clicks.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "UiTest.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiAutomation.h"
#include "support/RunApp.h"

using namespace engine;

namespace {
class ClickCommandTest : public UiTest {
protected:
    // Two buttons share the name Play, so a bare name has to pick one (Menu's, which comes first)
    // and a path is needed to reach the other.
    void SetUp() override {
        UiTest::SetUp();
        UiNode menu = ui::Group(canvas, "Menu");
        ui::MakeButton(menu, "Play", "PLAY", "Button", [this] { clicks.push_back("Menu/Play"); }).At({0, 400});
        UiNode locked = ui::MakeButton(menu, "Locked", "", "Button", [this] { clicks.push_back("Locked"); });
        locked.Get<Button>()->SetInteractable(false);
        UiNode popup = ui::Group(canvas, "Popup");
        ui::MakeButton(popup, "Play", "AGAIN", "Button", [this] { clicks.push_back("Popup/Play"); }).At({0, -400});
    }

    // Runs a script through the real command handlers, one frame at a time.
    std::string Run(const std::string& script) {
        app::ScriptRunner runner;
        std::string error;
        if (!runner.Load(script, error)) return error;
        app::ScriptCommands::Install(runner);
        // A script has 20 frames of 1/60 s, so its waits must add up to less than about a third of
        // a second; what is left after that does not run.
        for (int frame = 0; frame < 20 && !runner.Finished(); ++frame) {
            if (!runner.BeforeFrame(frame / 60.0)) return runner.Error();
            Frames(1);
        }
        // A click sent through the pointer lands over later frames, so the last command needs
        // these before the list is read.
        Frames(3);
        return runner.Error();
    }

    std::vector<std::string> clicks;
};
}  // namespace

TEST_F(ClickCommandTest, ClicksTheFirstUsableButtonByNameOrPath) {
    EXPECT_EQ(Run("click Play\nwait 0.05\nclick Popup/Play\n"), "");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Menu/Play", "Popup/Play"}));

    EXPECT_EQ(Run("click Locked\n"), "line 1 (click): nothing clickable named Locked");
    EXPECT_EQ(Run("click Menu/Missing\n"), "line 1 (click): nothing clickable named Menu/Missing");
    EXPECT_EQ(Run("click Canvas/Play\n"), "line 1 (click): nothing clickable named Canvas/Play")
        << "a path names direct parents";
    // Still the two clicks from the first script: the failed commands pressed nothing.
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ClickCommandTest, ClickGoesThroughTheEventSystemUnlessTheButtonIsCovered) {
    UiAutomation::Route route;
    EXPECT_EQ(UiAutomation::Click("Menu/Play", &route), "");
    EXPECT_EQ(route, UiAutomation::Route::Pointer);
    EXPECT_TRUE(clicks.empty()) << "the pointer has yet to go down and up";
    Frames(2);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Menu/Play"}));

    // With the blocker on top, a pointer press would no longer reach the button, so the click
    // takes the direct route and needs no frames.
    ui::Blocker(canvas, "Blocker");
    EXPECT_EQ(UiAutomation::Click("Menu/Play", &route), "");
    EXPECT_EQ(route, UiAutomation::Route::Direct);
    EXPECT_EQ(clicks.size(), 2u) << "a covered button is clicked at once";
}

TEST(ClickCommandRun, NothingClickableFailsTheRunWithStatusThree) {
    TempFolder dir;
    // The name runs to the end of the line, spaces included.
    std::ofstream(dir / "script.txt") << "wait 0.1\nclick No Such Button\n";
    auto run = RunApp("--headless --data-dir " + dir.Path() + " --script " + (dir / "script.txt"));
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_NE(run.output.find("line 2 (click): nothing clickable named No Such Button"), std::string::npos) << run.output;
}

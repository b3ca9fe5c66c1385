#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

namespace {

// The desktop program headless in the runner's scene, on a profile prepared on the runner's
// night, seed 7: level 1 with the first-play tutorial, then the run.
class RunnerAppTest : public SaveFixture {
protected:
    void Prepare() {
        WritePlain(GameTool::eData::CurrentNight, "{\"value\":4}");
        WritePlain(GameTool::eData::Coin, "{\"value\":100}");
    }
    AppRun Run(const std::string& script) {
        {
            std::ofstream out(folder / "run.script");
            out << script;
        }
        return RunApp("--headless --seed 7 --scene RunModeScene --device-id " + std::string(kDevice) + " --data-dir " +
                      folder.Path() + " --script " + (folder / "run.script"));
    }
    // The tutorial talks for 11 s before the tap to play shows.
    static constexpr const char* kTap = "wait 11.2\nclick TapToPlay\n";
};

TEST_F(RunnerAppTest, TimedPressesFinishTheFirstLevelAndThePurseTakesTheAwardAndTheTallies) {
    Prepare();
    std::string script = kTap;
    // The chaser runs in (1.1 s), then the map scrolls at 8 units a second: a wall at 16, a wood
    // bar at 34, a wall at 52, the gate at 70.
    script += "wait 2.9\nclick JumpButton\nwait 2.35\nclick SlideButton\nwait 2.35\nclick JumpButton\n";
    script += "wait 7\ndump " + (folder / "victory.json") + "\nwait 9\nclick NoThanks\nwait 3\ndump " +
              (folder / "paid.json") + "\nquit\n";
    auto run = Run(script);
    ASSERT_EQ(run.status, 0) << run.output;
    auto victory = ReadJson(folder / "victory.json");
    auto runner = victory["runner"];
    EXPECT_EQ(runner["status"], "Victory") << runner.dump();
    EXPECT_EQ(runner["level"], 1);
    int tallies = runner["coins"].get<int>();
    EXPECT_GT(tallies, 0);
    auto shown = victory["screens"].dump();
    EXPECT_NE(shown.find("VictoryPopup"), std::string::npos) << shown;
    auto paid = ReadJson(folder / "paid.json");
    EXPECT_EQ(paid["profile"]["CurrentLevelRunMode"], 1);
    const char* content = std::getenv("NC_CONTENT_DIR");
    ASSERT_NE(content, nullptr);
    auto remote = ReadJson(std::string(content) + "/remote_defaults.json")["GameRemote"];
    int award = remote["CoinWinMode"][4].get<int>();
    EXPECT_EQ(paid["profile"]["Coin"].get<int>(), 100 + award + tallies) << paid["profile"].dump();
}

// The next two levels teach the knives and the laser gate: the script presses just before each,
// at the times a reader of the way ahead would.
TEST_F(RunnerAppTest, TimedPressesFinishTheLevelsThatTeachTheFirstHazards) {
    struct Case {
        int saved;  // the saved counter: the level played is one more
        const char* presses;
        float finish;  // seconds from the tap to past the gate
    };
    const Case cases[] = {
        // level 2: a wood bar, a wall, the knives (springing 4.5 before the runner), a wall, a bar
        {1, "wait 2.9\nclick SlideButton\nwait 2\nclick JumpButton\nwait 1.7833\nclick JumpButton\nwait 1\n"
            "click JumpButton\nwait 1.8167\nclick SlideButton\n", 12},
        // level 3: two walls, the laser gate (slide through its last stretch), two walls
        {2, "wait 2.9\nclick JumpButton\nwait 1.9333\nclick JumpButton\nwait 2.15\nclick SlideButton\nwait 0.9333\n"
            "click JumpButton\nwait 1.9333\nclick JumpButton\n", 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.saved + 1));
        Prepare();
        WritePlain(GameTool::eData::CurrentLevelRunMode, "{\"value\":" + std::to_string(c.saved) + "}");
        auto run = Run(std::string(kTap) + c.presses + "wait " + std::to_string(c.finish - 8) + "\ndump " +
                       (folder / "end.json") + "\nquit\n");
        ASSERT_EQ(run.status, 0) << run.output;
        auto runner = ReadJson(folder / "end.json")["runner"];
        EXPECT_EQ(runner["level"], c.saved + 1);
        EXPECT_EQ(runner["status"], "Victory") << runner.dump();
    }
}

TEST_F(RunnerAppTest, WithoutInputTheRunEndsInTheReviveOffer) {
    Prepare();
    auto run = Run(std::string(kTap) + "wait 6\ndump " + (folder / "end.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto end = ReadJson(folder / "end.json");
    EXPECT_EQ(end["runner"]["status"], "Lose") << end["runner"].dump();
    auto shown = end["screens"].dump();
    EXPECT_NE(shown.find("RevivePopup"), std::string::npos) << shown;
}

}  // namespace

#include <gtest/gtest.h>

#include <fstream>

#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

namespace {

// The desktop program headless from the splash, seed 21, over a purse of 50 diamonds: the reels
// draw the runner, the blood night and the red-light race. The runner's own timed presses win the
// first step; the blood night is then lost standing still (the revive offer runs out), which ends
// the chain at home. The blood night was played once before, so its step opens the night itself,
// not the first-play lesson (and offers its booster popup, closed by the script).
class ChallengeAppTest : public SaveFixture {
protected:
    AppRun Run(const std::string& script) {
        {
            std::ofstream out(folder / "run.script");
            out << script;
        }
        return RunApp("--headless --seed 21 --ads nofill --device-id " + std::string(kDevice) + " --data-dir " +
                      folder.Path() + " --script " + (folder / "run.script"));
    }
    std::string Dump(const char* name) { return "dump " + (folder / name) + "\n"; }
};

TEST_F(ChallengeAppTest, AChainFromHomeWinsItsRunThenALossEndsItAtHome) {
    WritePlain(GameTool::eData::Diamond, "{\"value\":50}");
    std::string list = "[";
    for (int night = 0; night < 10; ++night) {
        if (night) list += ",";
        list += "{\"levelUnlocked\":" + std::string(night == 0 ? "true" : "false") + ",\"levelId\":" + std::to_string(night) +
                ",\"playCount\":" + (night == 2 ? "1" : "0") +
                ",\"victoryCount\":0,\"loseCount\":0,\"deadCount\":0,\"reviveCount\":0,\"skipCount\":0,\"score\":0}";
    }
    WritePlain(GameTool::eData::ListLevelPlayInfoData, "{\"value\":" + list + "]}");
    std::string script = "wait 8\nclick OkButton\nwait 1\nclick ChallengeButton\nwait 12\n" + Dump("drawn.json");
    // The runner's first level: its tutorial talks while the scene opens, then the tap to play and
    // the presses over its wall, bar and wall.
    script += "click PlayButton\nwait 13.5\nclick TapToPlay\n";
    script += "wait 2.9\nclick JumpButton\nwait 2.35\nclick SlideButton\nwait 2.35\nclick JumpButton\n";
    script += "wait 11\n" + Dump("won.json") + "click NextButton\nwait 3\n" + Dump("next.json");
    script += "click Close\nwait 60\n" + Dump("lost.json") + "click Continue\nwait 4\n" + Dump("home.json") + "quit\n";
    auto run = Run(script);
    ASSERT_EQ(run.status, 0) << run.output;

    auto drawn = ReadJson(folder / "drawn.json");
    EXPECT_EQ(drawn["challenge"]["drawn"], nlohmann::json::array({4, 2, 5})) << drawn["challenge"].dump();
    EXPECT_EQ(drawn["challenge"]["drawing"], false);

    auto won = ReadJson(folder / "won.json");
    EXPECT_EQ(won["scene"], "RunModeScene");
    EXPECT_EQ(won["runner"]["status"], "Victory");
    EXPECT_EQ(won["screens"]["Popup"], nlohmann::json::array({"VictoryChallengePopup"}));
    EXPECT_EQ(won["challenge"]["running"], true);
    EXPECT_EQ(won["challenge"]["modes"], nlohmann::json::array({4, 2, 5}));
    EXPECT_EQ(won["profile"]["Diamond"], 50 - 10) << "the remote price, paid once";
    EXPECT_EQ(won["profile"]["CurrentLevelRunMode"], 0) << "a chain's run does not advance the runner";
    EXPECT_EQ(won["profile"]["ListLevelPlayInfoData"][4]["victoryCount"], 0);

    auto next = ReadJson(folder / "next.json");
    EXPECT_EQ(next["scene"], "GamePlayMenu") << "no interstitial filled, and the chain went on";
    EXPECT_EQ(next["challenge"]["index"], 1);
    EXPECT_EQ(next["profile"]["CurrentNight"], 2);
    EXPECT_EQ(next["profile"]["ListLevelPlayInfoData"][2]["playCount"], 2);

    auto lost = ReadJson(folder / "lost.json");
    EXPECT_EQ(lost["screens"]["Popup"], nlohmann::json::array({"LosePopup"})) << lost["screens"].dump();
    auto home = ReadJson(folder / "home.json");
    EXPECT_EQ(home["scene"], "HomeScene");
    EXPECT_EQ(home["challenge"]["running"], false);
    EXPECT_EQ(home["profile"]["ListLevelPlayInfoData"][2]["loseCount"], 0) << "a chain's loss leaves the statistics";
}

}  // namespace

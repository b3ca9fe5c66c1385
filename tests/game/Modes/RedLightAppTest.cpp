#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

namespace {

// The desktop program headless in the red-light scene, on a profile prepared on the mode's night
// (its first play: the introduction talks for 16 s), seed 7. The doll looks away for 0.5 s and
// its song (4 s for the first 20 s of play, then 3 s), turns in 0.6 s, and only then watches; it
// turns back a second after its last attack. Space held runs.
class RedLightAppTest : public SaveFixture {
protected:
    void Prepare() { WritePlain(GameTool::eData::CurrentNight, "{\"value\":5}"); }
    AppRun Run(const std::string& script) {
        {
            std::ofstream out(folder / "run.script");
            out << script;
        }
        return RunApp("--headless --seed 7 --scene RedGreenLightModeScene --device-id " + std::string(kDevice) +
                      " --data-dir " + folder.Path() + " --script " + (folder / "run.script"));
    }
    // Holds between the given times (seconds since the start), then waits `after` seconds.
    static std::string Holds(const std::vector<std::pair<double, double>>& holds) {
        std::ostringstream script;
        double now = 0;
        for (auto [from, to] : holds) {
            script << "wait " << from - now << "\nkey Space down\nwait " << to - from << "\nkey Space up\n";
            now = to;
        }
        return script.str();
    }
};

TEST_F(RedLightAppTest, HoldingOnlyWhileTheDollLooksAwayReachesTheFinishAndTheVictoryPopup) {
    Prepare();
    // The first press ends the introduction's wait at 16.2 s; each later one starts as the doll
    // turns back and ends before it watches again.
    std::string script = Holds({{16.2, 21.0}, {23.35, 28.65}, {30.0, 35.3}, {36.65, 40.95}});
    script += "wait 4\ndump " + (folder / "victory.json") + "\nquit\n";
    auto run = Run(script);
    ASSERT_EQ(run.status, 0) << run.output;
    auto victory = ReadJson(folder / "victory.json");
    auto race = victory["redlight"];
    EXPECT_EQ(race["status"], "win") << race.dump();
    auto shown = victory["screens"].dump();
    EXPECT_NE(shown.find("VictoryPopup"), std::string::npos) << shown;
    bool finished = false;
    for (const auto& walker : race["walkers"])
        if (!walker["bot"].get<bool>()) finished = walker["finished"].get<bool>() && walker["toFinish"].get<float>() < 0;
    EXPECT_TRUE(finished) << race.dump();
}

TEST_F(RedLightAppTest, HoldingThroughTheTurnDiesAndOffersTheRevive) {
    Prepare();
    auto run = Run("wait 16.2\nkey Space down\nwait 6\ndump " + (folder / "dead.json") + "\nquit\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto dead = ReadJson(folder / "dead.json");
    auto race = dead["redlight"];
    EXPECT_EQ(race["status"], "lose") << race.dump();
    for (const auto& walker : race["walkers"])
        if (!walker["bot"].get<bool>()) EXPECT_FALSE(walker["alive"].get<bool>()) << walker.dump();
    auto shown = dead["screens"].dump();
    EXPECT_NE(shown.find("RevivePopup"), std::string::npos) << shown;
}

}  // namespace

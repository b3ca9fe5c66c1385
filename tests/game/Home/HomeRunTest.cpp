#include <gtest/gtest.h>

#include "support/RunApp.h"
#include "support/TempFolder.h"

namespace {

// The program from a fresh data folder in `dir`: the splash, the first-run name popup, home, then
// the script's body.
AppRun RunHome(const TempFolder& dir, const std::string& body) {
    dir.Write("script.txt", "wait 8\nclick OkButton\nwait 1\n" + body + "quit\n");
    return RunApp("--headless --data-dir " + (dir / "data") + " --script " + (dir / "script.txt"));
}

bool Has(const std::string& output, const std::string& fragment) { return output.find(fragment) != std::string::npos; }

// The first play goes to the key lesson of the tutorial.
TEST(HomeRun, TheKeyNightsCardStartsNightZero) {
    TempFolder dir;
    auto run = RunHome(dir, "dump " + (dir / "home.json") + "\nclick ModeNight1\nwait 4\ndump " + (dir / "night.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto home = ReadJson(dir / "home.json");
    EXPECT_EQ(home["scene"], "HomeScene");
    EXPECT_EQ(home["screens"]["Menu"], nlohmann::json::array({"HomeMenu"}));
    auto night = ReadJson(dir / "night.json");
    EXPECT_EQ(night["scene"], "TutorialScene");
    EXPECT_EQ(night["tutorial"]["lesson"], "keys");
    EXPECT_EQ(night["profile"]["CurrentNight"], 0);
    EXPECT_EQ(night["profile"]["ListLevelPlayInfoData"][0]["playCount"], 1);
    EXPECT_TRUE(Has(run.output, "Scene TutorialScene is loading...")) << run.output;
}

TEST(HomeRun, TheMusicSwitchOffAndOnAgainIsSavedEachTime) {
    TempFolder dir;
    // The music switch of the settings popup, in canvas units.
    const std::string tap = "pointer down 810 880\npointer up 810 880\nwait 0.5\n";
    auto run = RunHome(dir, "click SettingButton\nwait 1\n" + tap + "dump " + (dir / "off.json") + "\n" + tap + "dump " +
                                  (dir / "on.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto off = ReadJson(dir / "off.json");
    EXPECT_EQ(off["screens"]["Popup"], nlohmann::json::array({"SettingPopup"}));
    EXPECT_EQ(off["profile"]["Music"], false);
    EXPECT_EQ(off["profile"]["SoundFX"], true);
    EXPECT_EQ(ReadJson(dir / "on.json")["profile"]["Music"], true);
}

// The first play of the key night is its lesson in the tutorial scene.
TEST(HomeRun, TheSettingsHomeButtonLeavesANightForHome) {
    TempFolder dir;
    auto run = RunHome(dir, "click ModeNight1\nwait 5\nclick SettingButton\nwait 1\ndump " + (dir / "paused.json") +
                                 "\nclick HomeButton\nwait 5\ndump " + (dir / "home.json") + "\n");
    ASSERT_EQ(run.status, 0) << run.output;
    auto paused = ReadJson(dir / "paused.json");
    EXPECT_EQ(paused["scene"], "TutorialScene");
    EXPECT_EQ(paused["screens"]["Popup"], nlohmann::json::array({"SettingPopup"}));
    auto home = ReadJson(dir / "home.json");
    EXPECT_EQ(home["scene"], "HomeScene");
    EXPECT_EQ(home["screens"]["Popup"], nlohmann::json::array());
    EXPECT_EQ(home["profile"]["ListLevelPlayInfoData"][0]["playCount"], 1);
}

}  // namespace

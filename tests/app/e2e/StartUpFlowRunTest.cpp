/*
 * Plays whole launches on fresh data folders and follows the way out of the splash: straight to
 * home, through the offline panel, or through the consent screen. Scripts press the buttons and
 * change the network, and state dumps taken midway show where the app was waiting. The final dump,
 * the printed log and the analytics file show where it went.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "support/RunApp.h"
#include "support/TempFolder.h"

namespace {

// Repeated events collapse into one name, so callers can test presence but not counts or order. A
// missing file gives an empty set.
std::set<std::string> AnalyticsEvents(const std::string& file) {
    std::set<std::string> names;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a broken line parses to a discarded value, which is not an object
        // and is skipped.
        auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_object() && json.contains("event")) names.insert(json["event"].get<std::string>());
    }
    return names;
}

bool Has(const std::string& output, const std::string& fragment) { return output.find(fragment) != std::string::npos; }

// A fresh install with a network: about 5 s of splash, the curtain, then the home scene.
TEST(StartUpFlowRun, AFreshStartReachesHomeWithItsEventsAndTheProfilePopupAskedFor) {
    TempFolder dir;
    auto run = RunApp("--headless --seconds 7 --data-dir " + (dir / "data") + " --dump-state " + (dir / "out.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    auto state = ReadJson(dir / "out.json");
    EXPECT_EQ(state["scene"], "HomeScene");
    EXPECT_TRUE(Has(run.output, "Scene HomeScene is loading...")) << run.output;
    EXPECT_EQ(state["screens"]["Popup"], nlohmann::json::array({"FirstEditProfilePopup"}));
    auto events = AnalyticsEvents(dir / "data/analytics.jsonl");
    EXPECT_TRUE(events.count("game_screen"));
    EXPECT_TRUE(events.count("splash_to_home"));
}

// Offline the splash stops on its panel; a script brings the network back and presses retry. A
// fresh player has no level yet, so the retry goes for the night scene.
TEST(StartUpFlowRun, OfflineTheRetryOnceTheNetworkIsBackLeavesTheSplash) {
    TempFolder dir;
    // The first retry is pressed while still offline and must change nothing, which the dump half
    // a second later confirms. Only the second press, after the network is on, may leave the
    // splash.
    dir.Write("retry.txt", "wait 4\nclick RetryButton\nwait 0.5\ndump " + (dir / "still.json") +
                               "\nnetwork on\nclick RetryButton\nwait 2\nquit\n");
    auto run = RunApp("--headless --offline --data-dir " + (dir / "data") + " --script " + (dir / "retry.txt") +
                      " --dump-state " + (dir / "out.json"));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(ReadJson(dir / "still.json")["scene"], "SplashScene");
    EXPECT_TRUE(Has(run.output, "NetworkManager: no internet connection")) << run.output;
    EXPECT_TRUE(Has(run.output, "Scene GamePlayMenu is loading...")) << run.output;
    EXPECT_FALSE(Has(run.output, "asking for consent")) << run.output;
}

TEST(StartUpFlowRun, TheNetworkCommandTakesOnlyOnOrOff) {
    TempFolder dir;
    dir.Write("bad.txt", "network maybe\n");
    auto run = RunApp("--headless --data-dir " + (dir / "data") + " --script " + (dir / "bad.txt"));
    // The word is checked when the line runs, not when the script loads, so the status is 3.
    EXPECT_EQ(run.status, 3) << run.output;
    EXPECT_TRUE(Has(run.output, "needs on or off")) << run.output;
}

// Consent asked for by the remote services record: the screen waits for an answer, which is saved.
TEST(StartUpFlowRun, AnsweringTheConsentScreenSavesTheAnswerAndGoesHome) {
    for (const char* button : {"AcceptButton", "DeclineButton"}) {
        SCOPED_TRACE(button);
        TempFolder dir;
        // The record's value is itself JSON held as text, hence the escaped quotes inside it.
        dir.Write("remote.json", R"({"api_infor": "{\"UseGDPR\": true, \"IsEnableDebug\": true}"})");
        // Eight seconds is longer than the 7 s in which a fresh start without this record reaches
        // home, so a splash still showing then is waiting for the answer.
        dir.Write("consent.txt", "wait 8\ndump " + (dir / "waiting.json") + "\nclick " + button + "\nwait 0.5\nquit\n");
        auto run = RunApp("--headless --data-dir " + (dir / "data") + " --remote-config " + (dir / "remote.json") +
                          " --script " + (dir / "consent.txt") + " --dump-state " + (dir / "out.json"));
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(ReadJson(dir / "waiting.json")["scene"], "SplashScene");
        auto out = ReadJson(dir / "out.json");
        EXPECT_EQ(out["scene"], "HomeScene");
        // Either button marks the question as asked; the second field holds the choice itself.
        EXPECT_EQ(out["profile"]["GDPRShowed"], true);
        EXPECT_EQ(out["profile"]["GDPR"], std::string(button) == "AcceptButton");
    }
}

}  // namespace

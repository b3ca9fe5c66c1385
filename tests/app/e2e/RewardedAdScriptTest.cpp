#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"
#include "support/TempFolder.h"

namespace {

// A player on the demo menu (a first start: no splash ad) watches a rewarded ad to its end and
// closes it: with every ad filling as on a phone, and with the desktop's own mode, where only the
// ads a player asks for fill.
TEST(RewardedAdScript, TheRewardToastShowsAndTheAdsEventsArriveInOrder) {
    for (std::string mode : {"fill", "asked"}) {
        SCOPED_TRACE(mode);
        TempFolder dir;
        dir.Write("ad.script",
                  "wait 1.5\nclick WatchAd\nwait 7\nclick AdClose\nwait 1\ndump " +
                      (dir / "state.json") + "\nquit\n");
        auto run = RunApp("--headless --ads " + mode + " --scene DemoScene --data-dir " + (dir / "data") + " --script " +
                          (dir / "ad.script"));
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_NE(run.output.find("Toast: Success Reward"), std::string::npos) << run.output;

        std::ifstream in(dir / "data/analytics.jsonl");
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::ordered_json::parse(line);
            std::string name = json["event"];
            if (name == "ads") name += ":" + json["params"][1]["value"].get<std::string>();
            if (name.starts_with("ads:") || name == "Reward_Impression" || name == "applovin_revenue") names.push_back(name);
        }
        std::vector<std::string> expected = {"ads:request", "Reward_Impression", "ads:show_success", "applovin_revenue",
                                             "ads:completed", "ads:close"};
        EXPECT_EQ(names, expected);
    }
}

}  // namespace

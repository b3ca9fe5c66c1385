#include <gtest/gtest.h>

#include <fstream>

#include "support/RunApp.h"
#include "support/TempFolder.h"

namespace {
// Runs a launch over the install in `dir` with every ad filling, as a phone build sees them, and
// returns its state dump after `seconds`.
nlohmann::json Launch(const TempFolder& dir, const std::string& name, double seconds) {
    std::ofstream(dir / (name + ".txt")) << "wait " << seconds << "\ndump " << (dir / (name + ".json")) << "\nquit\n";
    auto run = RunApp("--headless --ads fill --data-dir " + (dir / "data") + " --script " + (dir / (name + ".txt")));
    EXPECT_EQ(run.status, 0) << run.output;
    return ReadJson(dir / (name + ".json"));
}
}  // namespace

// A first start opens on the title and home, not on an ad: the app-open manager skips the first
// session's splash ad. The next launch of the same install gets its splash ad.
TEST(FirstStartAds, AFreshStartReachesHomeWithoutAFullScreenAdAndTheNextLaunchShowsTheSplashAd) {
    TempFolder dir;
    auto first = Launch(dir, "first", 7);
    EXPECT_EQ(first["scene"], "HomeScene");
    ASSERT_TRUE(first["ads"].contains("MobileAds")) << first["ads"].dump();
    for (auto& [network, ads] : first["ads"].items()) {
        EXPECT_TRUE(ads["onScreen"].is_null()) << network;
        for (auto& [format, count] : ads["shown"].items()) EXPECT_EQ(count, 0) << network << " " << format;
    }

    auto second = Launch(dir, "second", 3);
    EXPECT_EQ(second["ads"]["MobileAds"]["onScreen"], "App open") << second["ads"].dump();
}

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/RunApp.h"

namespace {

// A small key level: one hall with a few pillars and two cabinets, the start in its middle and
// the bird's spawn point in a far corner. Every normal template is this one, so any seed plays it.
const char* kSmallKeyLevel = R"({
  "number": NUMBER, "kind": "normal",
  "rows": [
    "############################",
    "#..........................#",
    "#..........................#",
    "#...##..............##.....#",
    "#...##..............##.....#",
    "#..........................#",
    "#..........................#",
    "#..........................#",
    "#..........................#",
    "#..........................#",
    "#..........................#",
    "#...##..............##.....#",
    "#...##..............##.....#",
    "#..........................#",
    "#..........................#",
    "############################"
  ],
  "markers": [
    {"kind": "start", "at": [14, 8]},
    {"kind": "cabinet", "at": [1, 1]},
    {"kind": "cabinet", "at": [26, 14]},
    {"kind": "monster", "at": [26, 1]}
  ],
  "spawn": {"0": ["BossQuilloBirdAI"]},
  "rooms": [],
  "furniture": []
})";

// The game's content with the small level in place of every normal template.
std::string SmallLevelContent(const TempFolder& dir) {
    const char* shipped = std::getenv("NC_CONTENT_DIR");
    std::filesystem::path content = dir / "content";
    std::filesystem::copy(shipped ? shipped : "content", content, std::filesystem::copy_options::recursive);
    for (int number : {1, 2, 4, 5}) {
        std::string text = kSmallKeyLevel;
        text.replace(text.find("NUMBER"), 6, std::to_string(number));
        std::ofstream(content / "levels" / ("Level_" + std::to_string(number) + ".json")) << text;
    }
    return content.string();
}

nlohmann::json PlayKeyNight(const TempFolder& dir, const std::string& content, const std::string& mode) {
    std::string data = dir / ("data-" + mode), dump = dir / ("night-" + mode + ".json");
    auto run = RunApp("--headless --scene GamePlayMenu --seed 4 --seconds 90 --autoplay " + mode + " --data-dir " +
                          data + " --dump-state " + dump,
                      "NC_CONTENT_DIR=" + content);
    EXPECT_EQ(run.status, 0) << run.output;
    return ReadJson(dump)["night"];
}

}  // namespace

// On the small key level, seed 4, the automatic player gathers the keys and wins; the same night
// with its steering switched off (it still presses buttons) is lost.
TEST(AutoPlayer, WinsTheSmallKeyNightAndLosesItWithoutSteering) {
    TempFolder dir;
    std::string content = SmallLevelContent(dir);
    auto played = PlayKeyNight(dir, content, "on");
    ASSERT_EQ(played["night"], 0) << played.dump();
    EXPECT_TRUE(played["isWin"]) << played.dump();
    EXPECT_EQ(played["objective"], played["target"]);
    auto still = PlayKeyNight(dir, content, "nosteer");
    EXPECT_TRUE(still["isLose"]) << still.dump();
    EXPECT_FALSE(still["isWin"]);
}

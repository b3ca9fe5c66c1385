#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TaskScriptPath.h"
#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

namespace {

// The save's file names and scramble, as the save tests write them.
struct SaveFile : SaveFixture {
    using SaveFixture::kDevice;
    using SaveFixture::NameOf;
    using SaveFixture::Xor;
};

}  // namespace

// The task night (CurrentNight 1 saved), seed 5: the player starts just above the MonitorTree
// station, walks down into it with the stick, presses the mission button and drags the sliders
// with the pointer (the gesture of tasks/MonitorTree.script, without its demo-scene opening).
TEST(TaskNightScript, WalkingIntoAStationAndPerformingItsTaskCountsIt) {
    TempFolder dir;
    std::filesystem::create_directories(dir / "data");
    dir.Write("data/" + SaveFile::NameOf(GameTool::eData::CurrentNight),
              SaveFile::Xor(R"({"value":1})", SaveFile::kDevice));
    {
        std::ofstream script(dir / "task.script");
        // 8 units a second for 1.1 s from (-0.5, -3.5) down to the station at (-1.5, -12.5).
        script << "wait 1\naxis 0 -1\nwait 1.1\naxis 0 0\nwait 0.4\n"
               << "dump " << (dir / "arrived.json") << "\n"
               << "click MissionButton\nwait 0.6\n";
        std::ifstream gesture(TaskScriptPath("MonitorTree"));
        ASSERT_TRUE(gesture) << TaskScriptPath("MonitorTree");
        bool opened = false;
        for (std::string line; std::getline(gesture, line);) {
            if (line.starts_with("click")) opened = true;
            else if (opened && (line.starts_with("pointer") || line.starts_with("wait"))) script << line << "\n";
        }
        script << "dump " << (dir / "done.json") << "\nquit\n";
    }
    auto run = RunApp("--headless --scene GamePlayMenu --seed 5 --device-id " + std::string(SaveFile::kDevice) +
                      " --data-dir " + (dir / "data") + " --script " + (dir / "task.script"));
    ASSERT_EQ(run.status, 0) << run.output;
    auto arrived = ReadJson(dir / "arrived.json")["night"];
    ASSERT_EQ(arrived["night"], 1);
    ASSERT_EQ(arrived["template"], 2);
    int station = -1;
    for (size_t i = 0; i < arrived["stations"].size(); ++i)
        if (arrived["stations"][i]["task"] == "MonitorTree") station = int(i);
    ASSERT_GE(station, 0) << arrived["stations"].dump();
    EXPECT_NE(arrived["stations"][size_t(station)]["state"], "done");
    EXPECT_NE(run.output.find("Task completed: MonitorTree"), std::string::npos) << run.output;
    auto done = ReadJson(dir / "done.json");
    EXPECT_TRUE(done["night"]["crew"][0]["alive"]);
    EXPECT_EQ(done["night"]["stations"][size_t(station)]["state"], "done") << done["night"]["stations"].dump();
    EXPECT_GE(done["night"]["objective"], 1);
    EXPECT_EQ(done["screens"]["Popup"], nlohmann::json::array());
}

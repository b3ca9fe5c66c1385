#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TaskScriptPath.h"
#include "support/RunApp.h"

namespace {

class TaskScripts : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Each script opens its popup from the task demo scene, performs the gesture with the pointer
// and dumps: the completion is in the log and no popup is left.
TEST_P(TaskScripts, TheGestureCompletesTheTaskAndThePopupCloses) {
    const std::string task = GetParam();
    TempFolder dir;
    auto run = RunApp("--headless --seed 7 --scene TaskDemoScene --data-dir " + (dir / "data") + " --script " +
                          TaskScriptPath(task),
                      "cd " + dir.Path() + " &&");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Task completed: " + task), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("TaskDemo: MissionCompleled " + task), std::string::npos);
    auto dump = ReadJson(dir / ("task-" + task + ".json"));
    EXPECT_EQ(dump["screens"]["Popup"], nlohmann::json::array());
    EXPECT_TRUE(std::filesystem::file_size(dir / ("task-" + task + ".png")) > 0);
}

INSTANTIATE_TEST_SUITE_P(Tasks, TaskScripts,
                         ::testing::Values("RebootWifi", "CharcoalDisc", "UploadFile", "ReplaceWaterJug",
                                           "ChangeTemperature", "MonitorTree", "CameraTivi", "FindBear",
                                           "WashingMachine", "Beverage", "PutBox", "CloseBox", "Wiring",
                                           "MemoryButton", "Memory2Button", "PianoMemory", "Camera",
                                           "EmptyGarbage", "ConveyorBelt"));

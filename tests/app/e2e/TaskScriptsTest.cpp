#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/RunApp.h"

namespace {

// The task scripts live beside this test, in tests/app/e2e/tasks: found from the content folder
// the test run names (the source path of this file may be relative to the build folder).
std::string ScriptPath(const std::string& task) {
    std::filesystem::path here = std::filesystem::absolute(std::filesystem::path(__FILE__).parent_path());
    if (const char* content = std::getenv("NC_CONTENT_DIR"))
        here = std::filesystem::path(content).parent_path() / "tests" / "app" / "e2e";
    return (here / "tasks" / (task + ".script")).string();
}

class TaskScripts : public ::testing::TestWithParam<const char*> {};

}  // namespace

// Each script opens its popup from the task demo scene, performs the gesture with the pointer
// and dumps: the completion is in the log and no popup is left.
TEST_P(TaskScripts, TheGestureCompletesTheTaskAndThePopupCloses) {
    const std::string task = GetParam();
    TempFolder dir;
    auto run = RunApp("--headless --seed 7 --scene TaskDemoScene --data-dir " + (dir / "data") + " --script " +
                          ScriptPath(task),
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

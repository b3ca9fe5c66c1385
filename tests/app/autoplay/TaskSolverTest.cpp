#include <string>
#include <tuple>

#include "app/autoplay/TaskSolver.h"
#include "game/Tasks/TaskTest.h"

using GameTool::eUIName;

namespace {

// A popup and the seed its puzzle is drawn with.
using Case = std::tuple<eUIName, uint32_t>;

class TaskSolverTest : public TaskTest, public ::testing::WithParamInterface<Case> {
protected:
    static constexpr int kMaxFrames = 60 * 60;  // a minute of play for any task
    static constexpr int kGoneFrames = 120;     // the close animation

    // Steps the solver once a frame until the task reports, then until no popup shows.
    void Solve(eUIName name, GameTool::MissionIngameName mission) {
        int frame = 0;
        for (; frame < kMaxFrames && Posts(mission) == 0; ++frame) {
            EXPECT_TRUE(solver.Step()) << "while the popup shows, frame " << frame;
            Frames(1);
        }
        ASSERT_EQ(Posts(mission), 1u) << "solved within " << kMaxFrames << " frames";
        bool gone = false;
        for (int i = 0; i < kGoneFrames && !gone; ++i) {
            gone = !solver.Step();
            if (!gone) Frames(1);
        }
        EXPECT_TRUE(gone) << "Step() reports no popup once it has closed";
        EXPECT_FALSE(Showing(name));
        EXPECT_EQ(Posts(mission), 1u);
    }

    app::autoplay::TaskSolver solver;
};

TEST_P(TaskSolverTest, SolvesThePopupByPointerAloneOnAnySeedAndAfterAnInterruptedShowing) {
    auto [name, seed] = GetParam();
    settings.Seed(seed);
    EXPECT_FALSE(solver.Step()) << "no popup yet";
    auto popup = Show<Tasks::TaskPopup>(name);
    ASSERT_NE(popup, nullptr);
    const auto mission = popup->mission;

    // The first showing is cut short part way (a popup closed half done), with the solver at work.
    const int before = 20 + int(seed) * 25;
    for (int frame = 0; frame < before && Posts(mission) == 0; ++frame) {
        solver.Step();
        Frames(1);
    }
    if (Posts(mission) == 0) {
        screens->Pop(name);
        solver.Step();  // lets go of a held press
        Frames(1);
        EXPECT_FALSE(solver.Step()) << "no popup while it is hidden";
        Frames(1);
        ASSERT_NE(Show(name), nullptr);
    }
    Solve(name, mission);
}

const eUIName kPopups[] = {
    eUIName::RebootWifiPopup,  eUIName::CharcoalDisc,         eUIName::UploadFilePopup,
    eUIName::ReplaceWaterJug,  eUIName::ChangeTemperaturePopup, eUIName::MonitorTreePopup,
    eUIName::CameraTivi,       eUIName::FindBear,             eUIName::WashingMachinePopup,
    eUIName::BeverageTaskPopup, eUIName::PutBox,              eUIName::CloseBox,
    eUIName::WiringTask,       eUIName::MemoButtonPopup,      eUIName::MemoButtonPopup2,
    eUIName::PianoMemory,      eUIName::CameraTaskPopup,      eUIName::EmptyGarbageTaskPopup,
    eUIName::ConveyorBeltTaskPopup,
};

INSTANTIATE_TEST_SUITE_P(EveryTaskPopup, TaskSolverTest,
                         ::testing::Combine(::testing::ValuesIn(kPopups), ::testing::Range(uint32_t{1}, uint32_t{6})),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return engine::EnumName(std::get<0>(info.param)) + "_seed" +
                                    std::to_string(std::get<1>(info.param));
                         });

}  // namespace

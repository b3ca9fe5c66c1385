/*
 * Works the task popup on screen through a solver made for its kind. A table pairs popup names
 * with factories; Step takes the first listed popup that is showing, builds its solver or keeps
 * the one at work, and passes the frame on unless the popup is animating or closing. Its result
 * tells AutoPlayer whether to leave the joystick alone this frame. One popup and its solver are
 * remembered between frames, and Step has the solver let go of its press before dropping it.
 */
#include "app/autoplay/TaskSolver.h"

#include <functional>
#include <iterator>

#include "GameTool/Screens/CanvasManager.h"
#include "Tasks/Frame/TaskPopup.h"
#include "app/autoplay/tasks/BeverageSolver.h"
#include "app/autoplay/tasks/ButtonSolver.h"
#include "app/autoplay/tasks/CameraCodeSolver.h"
#include "app/autoplay/tasks/CameraTiviSolver.h"
#include "app/autoplay/tasks/CloseBoxSolver.h"
#include "app/autoplay/tasks/FindBearSolver.h"
#include "app/autoplay/tasks/FlashMemorySolver.h"
#include "app/autoplay/tasks/LampMemorySolver.h"
#include "app/autoplay/tasks/LeverSolver.h"
#include "app/autoplay/tasks/MonitorTreeSolver.h"
#include "app/autoplay/tasks/PianoMemorySolver.h"
#include "app/autoplay/tasks/PutBoxSolver.h"
#include "app/autoplay/tasks/TemperatureSolver.h"
#include "app/autoplay/tasks/WashingMachineSolver.h"
#include "app/autoplay/tasks/WiringSolver.h"
#include "engine/core/GameObject.h"

namespace app::autoplay {

using GameTool::eUIName;
using engine::Ref;

namespace {

using MakeSolver = std::function<std::unique_ptr<PopupSolver>(const Ref<GameTool::BaseUI>&)>;

// Builds a factory that casts the screen to the popup type its solver needs. A screen of another
// type gives null, which Step has to handle.
template <class Solver, class Popup>
MakeSolver Make() {
    return [](const Ref<GameTool::BaseUI>& ui) -> std::unique_ptr<PopupSolver> {
        auto popup = ui.As<Popup>();
        if (popup == nullptr) return nullptr;
        return std::make_unique<Solver>(popup);
    };
}

// A one-button task: its button by name, held that many frames.
MakeSolver OnButton(const char* button, int holdFrames) {
    // Only the pointer to the button's name is captured, so the name must live as long as the
    // table; the string literals in Rows do.
    return [button, holdFrames](const Ref<GameTool::BaseUI>& ui) -> std::unique_ptr<PopupSolver> {
        auto popup = ui.As<Tasks::TaskPopup>();
        if (popup == nullptr) return nullptr;
        return std::make_unique<ButtonSolver>(popup, button, holdFrames);
    };
}

struct Row {
    eUIName name;
    MakeSolver make;
};

// Built on first use and kept from then on. The order counts if two listed popups show at once,
// since Step takes the earlier row. Two names share LeverSolver because both are cast to the same
// popup type.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows{
        {eUIName::RebootWifiPopup, OnButton("PowerButton", ButtonSolver::kLongHold)},
        {eUIName::CharcoalDisc, OnButton("PlayButton", ButtonSolver::kLongHold)},
        {eUIName::UploadFilePopup, OnButton("UploadButton", ButtonSolver::kTap)},
        {eUIName::ReplaceWaterJug, OnButton("ReplaceButton", ButtonSolver::kTap)},
        {eUIName::ChangeTemperaturePopup, Make<TemperatureSolver, Tasks::TemperatureManager>()},
        {eUIName::MonitorTreePopup, Make<MonitorTreeSolver, Tasks::MonitorTreeManager>()},
        {eUIName::CameraTivi, Make<CameraTiviSolver, Tasks::CameraTiviManager>()},
        {eUIName::FindBear, Make<FindBearSolver, Tasks::FindBearManager>()},
        {eUIName::WashingMachinePopup, Make<WashingMachineSolver, Tasks::WashingMachineManager>()},
        {eUIName::BeverageTaskPopup, Make<BeverageSolver, Tasks::BeverageTaskPopup>()},
        {eUIName::PutBox, Make<PutBoxSolver, Tasks::PutBoxManager>()},
        {eUIName::CloseBox, Make<CloseBoxSolver, Tasks::CloseBoxManager>()},
        {eUIName::WiringTask, Make<WiringSolver, Tasks::WireManager>()},
        {eUIName::MemoButtonPopup, Make<LampMemorySolver, Tasks::MemoButtonManager>()},
        {eUIName::MemoButtonPopup2, Make<FlashMemorySolver, Tasks::Memory2ButtonManager>()},
        {eUIName::PianoMemory, Make<PianoMemorySolver, Tasks::PianoMemoryManager>()},
        {eUIName::CameraTaskPopup, Make<CameraCodeSolver, Tasks::CameraTaskPopup>()},
        {eUIName::EmptyGarbageTaskPopup, Make<LeverSolver, Tasks::LeverTaskPopup>()},
        {eUIName::ConveyorBeltTaskPopup, Make<LeverSolver, Tasks::LeverTaskPopup>()},
    };
    return rows;
}

}  // namespace

// The popup is stored beside its solver so that Step can notice when another one has taken its
// place.
struct TaskSolver::State {
    Ref<GameTool::BaseUI> popup;
    std::unique_ptr<PopupSolver> solver;
};

TaskSolver::TaskSolver() : state(std::make_unique<State>()) {}
// Defined here, where State is complete, because a unique_ptr needs the full type to delete it.
TaskSolver::~TaskSolver() = default;

// True means the popup has this frame, even when the solver only waits; AutoPlayer then neither
// steers nor presses HUD buttons.
bool TaskSolver::Step() {
    State& s = *state;
    Ref<GameTool::BaseUI> showing;
    const Row* row = nullptr;
    if (GameTool::CanvasManager::IsInstanceValid()) {
        auto screens = GameTool::CanvasManager::Instance();
        for (const Row& r : Rows()) {
            showing = screens->FindEnabling(r.name);
            if (showing != nullptr) {
                row = &r;
                break;
            }
        }
    }
    if (row == nullptr) {
        // Gone (solved, or hidden by a lost night): a press still held is let go this frame.
        bool released = s.solver != nullptr && s.solver->Release();
        // Comes after Release, as it destroys the solver. If a press was let go, this frame still
        // counts as solving; the next call finds no solver and returns false.
        Reset();
        return released;
    }
    // Comparing the popup itself also catches a new one opened under the same name, whose solver
    // must start afresh.
    if (s.solver == nullptr || s.popup != showing) {
        // The old solver lets go first, since the assignment below destroys it and its press would
        // stay down.
        if (s.solver != nullptr) s.solver->Release();
        s.popup = showing;
        s.solver = row->make(showing);
        // The solver stays null, so the factory is tried again on the next frame while the player
        // stands still.
        if (s.solver == nullptr) return true;  // not the popup its name promises: nothing to do
    }
    auto task = showing.As<Tasks::TaskPopup>();
    // The popup animates: the person waits (and lets go once it has been solved).
    bool blocked = task != nullptr && task->popupAnimator != nullptr && task->popupAnimator->blockClickObj != nullptr &&
                   task->popupAnimator->blockClickObj->ActiveInHierarchy();
    // These frames return true without any input from the solver, so the player does not walk off
    // while the popup opens or closes.
    if (task == nullptr || blocked || task->IsClosingShowing() || task->IsClosing()) {
        s.solver->Release();
        return true;
    }
    s.solver->Step();
    return true;
}

// Drops the solver without asking it to let go, so a held press has to be released beforehand, as
// Step does.
void TaskSolver::Reset() { *state = State{}; }

}  // namespace app::autoplay

#include "app/autoplay/TaskSolver.h"

namespace app::autoplay {

struct TaskSolver::State {};

TaskSolver::TaskSolver() : state(std::make_unique<State>()) {}
TaskSolver::~TaskSolver() = default;

bool TaskSolver::Step() { return false; }

void TaskSolver::Reset() { *state = State{}; }

}  // namespace app::autoplay

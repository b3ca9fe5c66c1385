#pragma once
#include <memory>

namespace app::autoplay {

// Solves the mini-task popup that is showing the way a person would: one pointer step a frame
// (press, move or release) through the input feed, reading only what the popup shows on screen.
// The automatic player calls Step() every frame; while it returns true the player leaves the
// joystick alone.
class TaskSolver {
public:
    TaskSolver();
    ~TaskSolver();
    TaskSolver(const TaskSolver&) = delete;
    TaskSolver& operator=(const TaskSolver&) = delete;

    // Feeds this frame's pointer step. Returns false when no task popup is showing (nothing fed).
    bool Step();
    // Forgets the popup being solved (a new night, or a popup the night closed).
    void Reset();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace app::autoplay

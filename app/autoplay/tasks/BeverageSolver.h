#pragma once
#include <optional>

#include "Tasks/Drag/BeverageTaskPopup.h"
#include "app/autoplay/tasks/PopupSolver.h"

namespace app::autoplay {

// Beverage: whenever the card has come to rest (at the top of the reader, or wherever an
// interrupted swipe left it), swipes it down all the way through; the machine says how many
// swipes it wants and brings the card back up after each.
class BeverageSolver : public PopupSolverOf<Tasks::BeverageTaskPopup> {
public:
    using PopupSolverOf::PopupSolverOf;

protected:
    void Plan() override;

private:
    static constexpr int kRestFrames = 4;
    std::optional<engine::Vector2> lastSeen_;
    int still_ = 0;
};

}  // namespace app::autoplay

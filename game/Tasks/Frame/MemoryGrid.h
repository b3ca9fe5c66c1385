#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Tasks/Frame/TaskPopup.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"

namespace Tasks {

// Layout helpers of the memory tasks: a grid of round buttons and the failure overlay.
struct MemoryGrid {
    // A 3 x 3 grid of buttons centred at `centre`, each on a dark slot; button i calls onClick(i).
    static std::vector<engine::Ref<engine::Button>> Buttons(engine::UiNode parent, engine::Vector2 centre,
                                                            const std::string& sprite, engine::Color color,
                                                            std::function<void(int)> onClick,
                                                            const engine::Ref<engine::Object>& owner);
    // A cover over the grid (it takes the touches meant for the grid while shown), its text at
    // `textAt` from the grid's centre.
    static engine::UiNode Cover(engine::UiNode parent, engine::Vector2 centre, const std::string& text,
                                engine::Vector2 textAt = {}, float dim = 0.6f);
    // The "WRONG!" overlay with its animator (state "Fail"), hidden and disabled.
    static engine::Ref<engine::Animator> FailPanel(engine::UiNode parent, engine::Vector2 centre,
                                                   engine::Ref<engine::GameObject>& panel);
};

}  // namespace Tasks

/*
 * Builds the shared pieces of a nine-button board: the buttons, a dimmed panel of the board's
 * size, and a failure overlay. It keeps no state; callers hold the returned references and drive
 * them.
 */
#include "Tasks/Frame/MemoryGrid.h"

#include "Tasks/Frame/TaskArt.h"
#include "engine/ui/UiBuilder.h"

namespace Tasks {

using namespace engine;

namespace {
constexpr float kStep = 250;
// Three steps wide; the outer slots end 355 from the centre, inside the cover's 375.
constexpr Vector2 kGridSize{3 * kStep, 3 * kStep};
}  // namespace

std::vector<Ref<Button>> MemoryGrid::Buttons(UiNode parent, Vector2 centre, const std::string& sprite, Color color,
                                             std::function<void(int)> onClick, const Ref<Object>& owner) {
    std::vector<Ref<Button>> buttons;
    for (int i = 0; i < 9; ++i) {
        // Row by row from the top left: button 0 lands at (-250, +250) from the centre, button 5
        // (column 2, row 1) at (+250, 0).
        Vector2 at{centre.x + kStep * (i % 3 - 1), centre.y - kStep * (i / 3 - 1)};
        TaskPopup::Shape(parent, "Slot" + std::to_string(i), {210, 210}, at, "Task/Round", Art::Steel);
        auto button = ui::MakeButton(parent, "Button" + std::to_string(i), "", sprite, [onClick, i] { onClick(i); }, owner);
        button.Size({190, 190}).At(at).SetColor(color);
        buttons.push_back(button.Get<Button>());
    }
    return buttons;
}

UiNode MemoryGrid::Cover(UiNode parent, Vector2 centre, const std::string& text, Vector2 textAt, float dim) {
    auto cover = ui::Panel(parent, "Cover", UiAnchors::Center(), kGridSize, "Task/Box", Art::Ink.WithAlpha(dim))
                     .At(centre);
    ui::Label(cover, "Text", text, 56, Art::Gold).Anchor(UiAnchors::Center()).Size({700, 100}).At(textAt);
    return cover;
}

Ref<Animator> MemoryGrid::FailPanel(UiNode parent, Vector2 centre, Ref<GameObject>& panel) {
    auto fail = ui::Panel(parent, "FailPanel", UiAnchors::Center(), {600, 200}, "Task/Box", Art::Red).At(centre)
                    .RaycastTarget(false);
    ui::Label(fail, "Text", "WRONG!", 80, Art::White);
    auto animator = fail.Add<Animator>("TaskFail");
    // Starts disabled on a hidden panel, so a caller has both to switch on before the failure
    // shows.
    animator->SetEnabled(false);
    fail.Active(false);
    panel = fail.Handle();
    return animator;
}

}  // namespace Tasks

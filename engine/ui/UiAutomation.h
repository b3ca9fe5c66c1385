#pragma once
#include <string>

namespace engine {

class Button;

// Clicking buttons by name for automation scripts (the `click NAME` command).
class UiAutomation {
public:
    enum class Route { None, Pointer, Direct };

    // The first button, in hierarchy order, that is active, enabled and interactable and whose
    // object is named `path`, or, for a path "A/B/C", is named C with a parent named B whose
    // parent is named A. Null when there is none.
    static Button* FindClickable(const std::string& path);
    // Clicks it through the real event system when it is the one that would take a touch at its
    // centre: a pointer down and up there, fed through InputFeed (down in the next frame, up in
    // the one after). When something else would take that touch (it is covered or off the
    // picture), it is clicked directly, as a tap would. Returns an error text ("nothing
    // clickable named NAME") or empty; `route` tells which way it went.
    static std::string Click(const std::string& path, Route* route = nullptr);
    // Clicks it only the way a real pointer could: through the event system at its centre. A
    // button that would not take that touch is not clicked; the error names what would
    // ("OpenPopup is covered by Blocker"). The down and up are fed as in Click.
    static std::string PointerClick(const std::string& path);
};

}  // namespace engine

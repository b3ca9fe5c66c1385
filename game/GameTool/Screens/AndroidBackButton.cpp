/*
 * Turns one back key press into one click on the button drawn on top. Each active instance polls
 * the key, the first to see it claims the frame through a shared frame number, and the click goes
 * to the top-most candidate, which need not be the instance that saw the key.
 */
#include "GameTool/Screens/AndroidBackButton.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace GameTool {

long& AndroidBackButton::HandledFrame() {
    static long frame = -1;
    // The static initialiser registers the reset hook once, on the first call.
    static const bool hooked = (engine::Application::AddResetHook([] { frame = -1; }), true);
    (void)hooked;
    return frame;
}

void AndroidBackButton::Awake() { button = GetGameObject()->GetComponent<engine::Button>(); }

// Drawing order as a key: the canvas sort order, then the sibling index at every level from the
// root down. A later key draws over an earlier one.
std::vector<int> AndroidBackButton::DrawKey() const {
    std::vector<int> path;
    for (engine::Transform* t = GetTransform(); t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    // The climb collects indices from leaf to root, but vectors compare from the front, so the
    // root must come first: {0, 0, 1, 2} beats {0, 0, 0, 5} at the third entry.
    std::reverse(path.begin(), path.end());
    auto canvas = GetGameObject()->GetComponentInParent<engine::Canvas>();
    path.insert(path.begin(), canvas != nullptr ? canvas->SortingOrder() : 0);
    return path;
}

AndroidBackButton* AndroidBackButton::TopMost() {
    AndroidBackButton* best = nullptr;
    std::vector<int> bestKey;
    for (auto& candidate : engine::Object::FindObjectsOfType<AndroidBackButton>(false)) {
        if (!candidate->IsActiveAndEnabled() || candidate->button == nullptr || !candidate->button->IsActiveAndEnabled())
            continue;
        auto key = candidate->DrawKey();
        if (!best || key > bestKey) {
            best = candidate.Get();
            bestKey = std::move(key);
        }
    }
    return best;
}

void AndroidBackButton::Update() {
    if (!engine::Input::GetBackKeyDown() || HandledFrame() == engine::Time::FrameCount()) return;
    // Claimed before the click, so a back button that the click brings up can't take the same key
    // press.
    HandledFrame() = engine::Time::FrameCount();
    if (AndroidBackButton* top = TopMost()) top->button->Press();
}

}  // namespace GameTool

/*
 * Turns planned gestures into pointer input, one step a frame. The gesture helpers only append to
 * plan_; Step alone takes steps from it and feeds them, and calls Plan when it is empty. pressed_
 * and last_ record what was really fed, not what is queued, which lets Release end a gesture at
 * any point.
 */
#include "app/autoplay/tasks/PopupSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/InputFeed.h"

namespace app::autoplay {

using namespace engine;

// A fresh plan's first step is fed in the same frame.
void PopupSolver::Step() {
    if (plan_.empty()) Plan();
    if (plan_.empty()) return;
    PointerStep step = plan_.front();
    plan_.pop_front();
    switch (step.kind) {
        case PointerStep::Kind::Wait: break;
        case PointerStep::Kind::Down:
            InputFeed::PointerDown(step.at);
            pressed_ = true;
            break;
        case PointerStep::Kind::Move: InputFeed::PointerMove(step.at); break;
        case PointerStep::Kind::Up:
            InputFeed::PointerUp(step.at);
            pressed_ = false;
            break;
    }
    // A wait carries no real position, so it must not overwrite the place where Release would let
    // go.
    if (step.kind != PointerStep::Kind::Wait) last_ = step.at;
}

// Clears the queue first, so no step of the broken-off gesture follows the release.
bool PopupSolver::Release() {
    plan_.clear();
    if (!pressed_) return false;
    InputFeed::PointerUp(last_);
    pressed_ = false;
    return true;
}

void PopupSolver::Down(Vector2 at) { plan_.push_back({PointerStep::Kind::Down, at}); }
void PopupSolver::Move(Vector2 at) { plan_.push_back({PointerStep::Kind::Move, at}); }
void PopupSolver::Up(Vector2 at) { plan_.push_back({PointerStep::Kind::Up, at}); }

void PopupSolver::Wait(int frames) {
    for (int i = 0; i < frames; ++i) plan_.push_back({PointerStep::Kind::Wait, {}});
}

// Takes 2 + settle frames, and the next plan comes only after them.
void PopupSolver::Tap(Vector2 at, int settle) {
    Down(at);
    Up(at);
    Wait(settle);
}

void PopupSolver::Hold(Vector2 at, int frames) {
    Down(at);
    Wait(frames);
    Up(at);
}

void PopupSolver::Drag(Vector2 from, Vector2 to, float stride, bool release) {
    Down(from);
    // Rounds up so that no move exceeds the stride: 100 units at stride 40 make 3 moves of about
    // 33. Equal points still give one move, and a stride below 1 counts as 1.
    int steps = std::max(1, int(std::ceil(Vector2::Distance(from, to) / std::max(stride, 1.f))));
    for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (float(i) / float(steps)));
    if (release) Up(to);
}

// The first move shifts the pointer 12 units sideways to start the drag. Every later point and the
// release carry the same shift, so a piece that took its offset after that move ends at `to`, not
// 12 units beside it.
void PopupSolver::DragPiece(Vector2 from, Vector2 to, float stride) {
    const Vector2 grip{12, 0};
    Down(from);
    Move(from + grip);
    int steps = std::max(1, int(std::ceil(Vector2::Distance(from, to) / std::max(stride, 1.f))));
    for (int i = 1; i <= steps; ++i) Move(from + grip + (to - from) * (float(i) / float(steps)));
    Up(to + grip);
}

Vector2 PopupSolver::At(const Transform* t) {
    if (t == nullptr) return {};
    Vector3 p = t->Position();
    return {p.x, p.y};
}

Vector2 PopupSolver::Centre(const RectTransform* rect) {
    if (rect == nullptr) return {};
    Vector3 c[4];
    rect->GetWorldCorners(c);
    return {(c[0].x + c[1].x + c[2].x + c[3].x) / 4, (c[0].y + c[1].y + c[2].y + c[3].y) / 4};
}

// Each child is checked before its own descendants. A child with the right name that is not a
// RectTransform gives null and ends the search among its siblings.
RectTransform* PopupSolver::Part(const Transform* root, const std::string& name) {
    if (root == nullptr) return nullptr;
    for (int i = 0; i < root->ChildCount(); ++i) {
        Transform* child = root->GetChild(i);
        if (child->Name() == name) return dynamic_cast<RectTransform*>(child);
        if (auto* found = Part(child, name)) return found;
    }
    return nullptr;
}

bool PopupSolver::Shown(const Transform* t) { return t != nullptr && t->GetGameObject()->ActiveInHierarchy(); }

}  // namespace app::autoplay

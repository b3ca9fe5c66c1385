/*
 * Holds the input state and moves queued events into it once per frame. Latch clears the one-frame
 * flags, then takes events from the front until one must wait, and finally derives the pointer
 * movement and the axes. WaitsForNextFrame decides from the flags that Apply has set so far in
 * this frame, so the two must agree on which events change something. Held flags, the pointer
 * position and the smoothed axes carry over between frames.
 */
#include "engine/input/InputState.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
int Index(KeyCode key) { return static_cast<int>(key); }
// None is excluded as well as out-of-range values, so the index can be used on the key arrays
// without further checks.
bool ValidKey(KeyCode key) { return Index(key) > Index(KeyCode::None) && Index(key) < InputState::kKeyCount; }
}  // namespace

InputState& InputState::Get() {
    static InputState state;
    // A second static makes the registration happen once; Clear replaces the contents of the state
    // but does not register the hooks again.
    static const bool installed = [] {
        // Real time: menus and the paused game still read smooth axes.
        Application::AddSystem(FramePhase::Input, [] { state.Latch(Time::UnscaledDeltaTime()); }, Input::kLatchOrder);
        Application::AddResetHook([] { state.Clear(); });
        return true;
    }();
    (void)installed;
    return state;
}

void InputState::Latch(float realDelta) {
    keys_.down.fill(false);
    keys_.up.fill(false);
    pointer_.down = pointer_.up = false;
    typedText_.clear();
    // Taken before any event is applied, as the base for this frame's movement.
    Vector2 frameStart = pointer_.position;
    // Stopping at the first waiting event preserves order. With A down, A up, B down queued, the
    // first frame presses A and the next releases A and presses B.
    while (!queue_.empty() && !WaitsForNextFrame(queue_.front())) {
        Apply(queue_.front());
        queue_.pop_front();
    }
    // If the pointer hovered at x 100, was pressed at 300 and dragged to 310 in one frame, the
    // delta is 10, not 210, so the jump to the press point is not taken for a drag.
    pointer_.delta = pointer_.position - (pointer_.down ? pointer_.pressPosition : frameStart);
    // Runs after the queue so the axes see this frame's keys, and also runs without events so that
    // they keep easing.
    UpdateAxes(realDelta);
}

void InputState::Clear() {
    *this = InputState();
}

bool InputState::WaitsForNextFrame(const InputEvent& e) const {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: {
            // An invalid key must not wait: Apply discards it, and the queue moves on.
            if (!ValidKey(e.key)) return false;
            int k = Index(e.key);
            bool changes = keys_.held[k] != (e.kind == K::KeyDown);
            // An event that changes nothing, such as a second press of a held key, never waits, so
            // it cannot block those behind it.
            return changes && (keys_.down[k] || keys_.up[k]);
        }
        case K::PointerDown:
            // A press while another is held does not wait either, since ApplyPointer drops it.
            return !pointer_.held && (pointer_.down || pointer_.up);
        case K::PointerUp:
            return pointer_.held && pointer_.id == e.pointer && pointer_.down;
        default:
            return false;
    }
}

void InputState::Apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp: {
            if (!ValidKey(e.key)) return;
            int k = Index(e.key);
            bool press = e.kind == K::KeyDown;
            if (keys_.held[k] == press) return;  // repeated press or release of a key already there
            keys_.held[k] = press;
            (press ? keys_.down : keys_.up)[k] = true;
            return;
        }
        case K::Focus:
            Application::SetFocused(e.focused);
            return;
        case K::Text:
            typedText_ += e.text;
            return;
        default:
            ApplyPointer(e);
    }
}

// One active pointer: while a finger (or the mouse button) is down, every other pointer is ignored
// until it lifts. The mouse also moves the pointer while no button is held (hover).
void InputState::ApplyPointer(const InputEvent& e) {
    using K = InputEvent::Kind;
    bool owner = pointer_.held && pointer_.id == e.pointer;
    switch (e.kind) {
        case K::PointerDown:
            if (pointer_.held) return;
            pointer_.held = pointer_.down = true;
            pointer_.id = e.pointer;
            pointer_.position = pointer_.pressPosition = e.position;
            return;
        case K::PointerMove:
            // A pointer that does not own the press may move the position only if nothing is held
            // and it is the mouse.
            if (!owner && (pointer_.held || e.pointer != kMousePointer)) return;
            pointer_.id = e.pointer;
            pointer_.position = e.position;
            return;
        case K::PointerUp:
            if (!owner) return;
            pointer_.held = false;
            pointer_.up = true;
            pointer_.position = e.position;
            return;
        default:
            return;
    }
}

float InputState::KeyDirection(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) const {
    auto held = [this](KeyCode a, KeyCode b) { return keys_.held[Index(a)] || keys_.held[Index(b)]; };
    // Two keys for the same direction still count as 1, and opposite directions give 1 - 1 = 0.
    return float(held(positive, positiveAlt)) - float(held(negative, negativeAlt));
}

void InputState::UpdateAxes(float realDelta) {
    Vector2 raw = axisOverride_.value_or(Vector2{
        KeyDirection(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A),
        KeyDirection(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S)});
    horizontal_.Update(raw.x, realDelta);
    vertical_.Update(raw.y, realDelta);
}

void InputState::WarnUnknownName(std::string_view what, std::string_view name) {
    // The prefix keeps the same name apart as a key and as an axis; emplace reports false for a
    // pair already warned about.
    if (!warnedNames_.emplace(std::string(what) + ":" + std::string(name)).second) return;
    Log::Warning("Unknown " + std::string(what) + " name \"" + std::string(name) + "\"");
}

}  // namespace engine

#pragma once
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/input/CanvasView.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputEvent.h"

namespace engine {

// The input module's state behind Input (queries) and InputFeed (events in). Events queue up
// between frames; the latch, an Input-phase system, applies them in order at the start of a frame
// so every query sees the same state for the whole frame. A control changes at most once per
// frame: an event that would press or release a key (or the pointer) a second time in the same
// frame stays queued, with everything after it, for the next frame. So a tap is down in one
// frame and up in the next, and no press is ever missed by code that polls.
class InputState {
public:
    static constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

    struct Keys {
        std::array<bool, kKeyCount> held{}, down{}, up{};
    };
    struct Pointer {
        bool held = false, down = false, up = false;
        PointerId id = kMousePointer;
        Vector2 position{};       // screen pixels
        Vector2 pressPosition{};  // where the current or last press began
        Vector2 delta{};          // this frame's movement; counted from the press point in a press frame
    };

    // The shared state; the first use hooks the latch into the frame and the clean-up into Reset.
    static InputState& Get();

    void Queue(const InputEvent& event) { queue_.push_back(event); }
    void Latch(float realDelta);
    void Clear();

    const Keys& KeyStates() const { return keys_; }
    const Pointer& PointerState() const { return pointer_; }
    const std::string& TypedText() const { return typedText_; }
    const InputAxis& Horizontal() const { return horizontal_; }
    const InputAxis& Vertical() const { return vertical_; }
    size_t PendingCount() const { return queue_.size(); }

    void SetAxisOverride(std::optional<Vector2> axes) { axisOverride_ = axes; }
    std::optional<Vector2> AxisOverride() const { return axisOverride_; }

    const CanvasView& View() const { return view_; }
    void SetView(const CanvasView& view) { view_ = view; }

    // Logs a warning about an unknown key or axis name once per name.
    void WarnUnknownName(std::string_view what, std::string_view name);

private:
    bool WaitsForNextFrame(const InputEvent& e) const;
    void Apply(const InputEvent& e);
    void ApplyPointer(const InputEvent& e);
    void UpdateAxes(float realDelta);
    float KeyDirection(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) const;

    std::deque<InputEvent> queue_;
    Keys keys_;
    Pointer pointer_;
    std::string typedText_;  // this frame's
    InputAxis horizontal_, vertical_;
    std::optional<Vector2> axisOverride_;
    CanvasView view_;
    std::set<std::string, std::less<>> warnedNames_;
};

}  // namespace engine

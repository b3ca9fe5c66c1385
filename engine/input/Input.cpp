/*
 * Answers input queries by reading the shared InputState and changes none of the latched values.
 * Queries by name first resolve to a key or an axis, then take the same path as the direct ones.
 * Positions are stored in screen pixels and converted to canvas units on each call, so a changed
 * view affects them at once.
 */
#include "engine/input/Input.h"

#include "engine/input/InputState.h"

namespace engine {
namespace {
InputState& St() { return InputState::Get(); }

template <class F>
bool ByName(std::string_view name, F&& query) {
    if (auto key = ParseKeyCode(name)) return query(*key);
    St().WarnUnknownName("key", name);
    return false;
}

const InputAxis* AxisNamed(std::string_view name) {
    if (name == "Horizontal") return &St().Horizontal();
    if (name == "Vertical") return &St().Vertical();
    St().WarnUnknownName("input axis", name);
    return nullptr;
}

// The range check keeps a KeyCode cast from an arbitrary number from indexing outside the array;
// it reads false instead. None is in range but stays false, because the latch refuses to set it.
bool Flag(const std::array<bool, InputState::kKeyCount>& flags, KeyCode key) {
    int k = static_cast<int>(key);
    return k >= 0 && k < InputState::kKeyCount && flags[k];
}
}  // namespace

bool Input::GetKeyDown(KeyCode key) { return Flag(St().KeyStates().down, key); }
bool Input::GetKey(KeyCode key) { return Flag(St().KeyStates().held, key); }
bool Input::GetKeyUp(KeyCode key) { return Flag(St().KeyStates().up, key); }
// The lambda picks the KeyCode overload; the bare name GetKeyDown would be ambiguous as a template
// argument.
bool Input::GetKeyDown(std::string_view name) { return ByName(name, [](KeyCode k) { return GetKeyDown(k); }); }
bool Input::GetKey(std::string_view name) { return ByName(name, [](KeyCode k) { return GetKey(k); }); }
bool Input::GetKeyUp(std::string_view name) { return ByName(name, [](KeyCode k) { return GetKeyUp(k); }); }
const std::string& Input::GetTypedText() { return St().TypedText(); }
bool Input::GetBackKeyDown() { return GetKeyDown(kBackKey); }

float Input::GetAxis(std::string_view name) {
    auto* axis = AxisNamed(name);
    return axis ? axis->Value() : 0.f;
}
float Input::GetAxisRaw(std::string_view name) {
    auto* axis = AxisNamed(name);
    return axis ? axis->Raw() : 0.f;
}

bool Input::GetPointerDown() { return St().PointerState().down; }
bool Input::GetPointer() { return St().PointerState().held; }
bool Input::GetPointerUp() { return St().PointerState().up; }
PointerId Input::GetPointerId() { return St().PointerState().id; }
Vector2 Input::GetPointerPosition() { return St().PointerState().position; }
Vector2 Input::GetPointerCanvasPosition() { return ScreenToCanvas(GetPointerPosition()); }
Vector2 Input::GetPointerPressPosition() { return St().PointerState().pressPosition; }
Vector2 Input::GetPointerPressCanvasPosition() { return ScreenToCanvas(GetPointerPressPosition()); }
Vector2 Input::GetPointerDelta() { return St().PointerState().delta; }
Vector2 Input::GetPointerCanvasDelta() {
    Vector2 now = GetPointerPosition();
    // Converts both end points and subtracts, because ScreenToCanvas also removes the view's
    // corner. With a view at x 100 and 540 wide, a 10 pixel move is 20 units; converting the 10
    // alone would give -180.
    return ScreenToCanvas(now) - ScreenToCanvas(now - GetPointerDelta());
}

const CanvasView& Input::View() { return St().View(); }

}  // namespace engine

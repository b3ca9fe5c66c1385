#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/input/KeyCode.h"

namespace engine {

// Which finger (or the mouse) an event belongs to.
using PointerId = std::int64_t;
inline constexpr PointerId kMousePointer = -1;

// One input event waiting for the next frame's latch. Positions are screen pixels (bottom-left origin).
struct InputEvent {
    enum class Kind { KeyDown, KeyUp, PointerDown, PointerMove, PointerUp, Focus, Text };

    Kind kind = Kind::KeyDown;
    KeyCode key = KeyCode::None;
    PointerId pointer = kMousePointer;
    Vector2 position{};
    bool focused = true;
    std::string text = {};  // typed characters (UTF-8) of a Text event
};

}  // namespace engine

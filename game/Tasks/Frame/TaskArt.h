#pragma once
#include "engine/core/Color.h"

// The task popups' palette (the game's UI colours and the objects they draw).
namespace Tasks::Art {

using engine::Color;
inline constexpr Color Gold = Color::FromBytes(246, 196, 69);
inline constexpr Color Green = Color::FromBytes(92, 196, 106);
inline constexpr Color Red = Color::FromBytes(232, 87, 79);
inline constexpr Color Grey = Color::FromBytes(138, 144, 166);
inline constexpr Color Ink = Color::FromBytes(11, 14, 24);
inline constexpr Color Night = Color::FromBytes(20, 24, 38);
inline constexpr Color Steel = Color::FromBytes(58, 66, 96);
inline constexpr Color Blue = Color::FromBytes(63, 167, 214);
inline constexpr Color Water = Color::FromBytes(79, 209, 240);
inline constexpr Color Wood = Color::FromBytes(122, 90, 58);
inline constexpr Color Pale = Color::FromBytes(207, 232, 245);
inline constexpr Color White = Color::FromBytes(255, 255, 255);

}  // namespace Tasks::Art

/*
 * Gives the task popups a set of compile-time colour constants, nearly all aliases of
 * GameTool::Palette entries, so a palette change reaches the popups without edits here.
 */
#pragma once
#include "GameTool/Palette.h"

// The task popups' names for the game's palette (the game's UI colours and the objects they draw).
namespace Tasks::Art {

using engine::Color;
inline constexpr Color Gold = GameTool::Palette::Gold;
inline constexpr Color Green = GameTool::Palette::Green;
inline constexpr Color Red = GameTool::Palette::Red;
inline constexpr Color Grey = GameTool::Palette::Grey;
inline constexpr Color Ink = GameTool::Palette::Ink;
inline constexpr Color Night = GameTool::Palette::Night;
// The name differs from the palette's here and in some entries below: changing WallTop, for
// instance, also recolours whatever is drawn in Steel.
inline constexpr Color Steel = GameTool::Palette::WallTop;
inline constexpr Color Blue = GameTool::Palette::TaskIdle;
inline constexpr Color Water = GameTool::Palette::Diamond;
inline constexpr Color Wood = GameTool::Palette::Cabinet;
inline constexpr Color Pale = GameTool::Palette::Visor;
inline constexpr Color Floor = GameTool::Palette::Floor;
inline constexpr Color Door = GameTool::Palette::Door;
inline constexpr Color Cardboard = GameTool::Palette::Cardboard;
inline constexpr Color Violet = GameTool::Palette::Violet;
inline constexpr Color White = Color::White();

}  // namespace Tasks::Art

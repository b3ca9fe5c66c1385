#pragma once
#include "engine/core/Color.h"

// The game's colours, each named once: the world of the nights, its objects and figures, and the
// screens. Where one colour plays several parts the later names stand for the first.
namespace GameTool::Palette {

using engine::Color;

// The world: floor bands, walls with a lighter top edge, outlines of figures and objects, and the
// darkness outside the lit areas.
inline constexpr Color Floor = Color::FromBytes(0x2B, 0x31, 0x47);
inline constexpr Color FloorTint = Color::FromBytes(0x2F, 0x35, 0x4C);
inline constexpr Color Wall = Color::FromBytes(0x14, 0x18, 0x26);
inline constexpr Color WallTop = Color::FromBytes(0x3A, 0x42, 0x60);
inline constexpr Color Outline = Color::FromBytes(0x0B, 0x0E, 0x18);
inline constexpr Color Darkness = Color::FromBytes(0x05, 0x07, 0x0D);
// The night's dark behind the world and the screens, also dark text on bright buttons.
inline constexpr Color Night = Wall;
// Dark text and marks drawn in the outline colour.
inline constexpr Color Ink = Outline;

// The screens: panels, gold titles, primary (green), confirm or buy (gold), danger (red) and
// secondary (grey) buttons, body text, the currencies.
inline constexpr Color Panel = Color::FromBytes(0x1E, 0x24, 0x38);
inline constexpr Color Gold = Color::FromBytes(0xF6, 0xC4, 0x45);
inline constexpr Color Green = Color::FromBytes(0x5C, 0xC4, 0x6A);
inline constexpr Color Red = Color::FromBytes(0xE8, 0x57, 0x4F);
inline constexpr Color Grey = Color::FromBytes(0x8A, 0x90, 0xA6);
inline constexpr Color Body = Color::FromBytes(0xE6, 0xE9, 0xF2);
// Dark text on the home screens' yellow and green buttons.
inline constexpr Color ButtonInk = Color::FromBytes(0x3A, 0x24, 0x08);
inline constexpr Color Coin = Color::FromBytes(0xFF, 0xC8, 0x3D);
inline constexpr Color Diamond = Color::FromBytes(0x4F, 0xD1, 0xF0);
// The player's own rank line and the picked reward multiplier.
inline constexpr Color Highlight = Color::FromBytes(0x00, 0xFF, 0x00);

// The objectives: keys, the delivery ring, task stations (idle, busy, done), blood, and the race
// rooms' number plates.
inline constexpr Color Key = Color::FromBytes(0xFF, 0xD5, 0x4A);
inline constexpr Color Delivery = Green;
inline constexpr Color TaskIdle = Color::FromBytes(0x3F, 0xA7, 0xD6);
inline constexpr Color TaskBusy = Gold;
inline constexpr Color TaskDone = Green;
inline constexpr Color Blood = Color::FromBytes(0xD2, 0x3B, 0x3B);
inline constexpr Color RoomPlate = WallTop;

// Furniture and props.
inline constexpr Color Door = Color::FromBytes(0x8A, 0x6A, 0x3A);
inline constexpr Color Vent = Color::FromBytes(0x6E, 0x7A, 0x8A);
inline constexpr Color Cabinet = Color::FromBytes(0x7A, 0x5A, 0x3A);
inline constexpr Color Cardboard = Color::FromBytes(0xC8, 0x96, 0x5A);
inline constexpr Color Violet = Color::FromBytes(0x9B, 0x7B, 0xE0);

// The crew's pale visor, also screens and glass.
inline constexpr Color Visor = Color::FromBytes(0xCF, 0xE8, 0xF5);

}  // namespace GameTool::Palette

#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace engine {

// The keys the game reads. Letters and digits are contiguous so platform codes map by offset.
enum class KeyCode {
    None = 0,
    Escape, Space, Return, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F3,  // the debug view
    Count
};

// The phone's back key arrives as Escape.
inline constexpr KeyCode kBackKey = KeyCode::Escape;

template <>
struct EnumTable<KeyCode> {
    using K = KeyCode;
    static constexpr std::pair<KeyCode, std::string_view> entries[] = {
        {K::None, "None"}, {K::Escape, "Escape"}, {K::Space, "Space"}, {K::Return, "Return"},
        {K::Backspace, "Backspace"}, {K::Tab, "Tab"}, {K::LeftArrow, "LeftArrow"},
        {K::RightArrow, "RightArrow"}, {K::UpArrow, "UpArrow"}, {K::DownArrow, "DownArrow"},
        {K::A, "A"}, {K::B, "B"}, {K::C, "C"}, {K::D, "D"}, {K::E, "E"}, {K::F, "F"}, {K::G, "G"},
        {K::H, "H"}, {K::I, "I"}, {K::J, "J"}, {K::K, "K"}, {K::L, "L"}, {K::M, "M"}, {K::N, "N"},
        {K::O, "O"}, {K::P, "P"}, {K::Q, "Q"}, {K::R, "R"}, {K::S, "S"}, {K::T, "T"}, {K::U, "U"},
        {K::V, "V"}, {K::W, "W"}, {K::X, "X"}, {K::Y, "Y"}, {K::Z, "Z"},
        {K::Alpha0, "Alpha0"}, {K::Alpha1, "Alpha1"}, {K::Alpha2, "Alpha2"}, {K::Alpha3, "Alpha3"},
        {K::Alpha4, "Alpha4"}, {K::Alpha5, "Alpha5"}, {K::Alpha6, "Alpha6"}, {K::Alpha7, "Alpha7"},
        {K::Alpha8, "Alpha8"}, {K::Alpha9, "Alpha9"},
        {K::F3, "F3"},
    };
};

// A key by its exact name ("Escape", "LeftArrow", "W", "Alpha1"); empty for an unknown name or "None".
inline std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    auto key = EnumParse<KeyCode>(name);
    if (key == KeyCode::None) return std::nullopt;
    return key;
}

}  // namespace engine

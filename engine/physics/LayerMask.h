#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers of game objects and masks over them. Layers 0 to 5 carry their usual names
// ("Default", "TransparentFX", "Ignore Raycast", "" , "Water", "UI"); the game names the rest
// (for example "Wall", "Player") at start-up. An unnamed layer has the empty name.
class LayerMask {
public:
    static constexpr int kLayerCount = 32;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr uint32_t kNothing = 0;

    // The layer's index, or -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or a bad index.
    static const std::string& LayerToName(int layer);
    // Names a layer (a bad index is logged and ignored).
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t Bit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Bit(layer)) != 0; }
    // Back to the built-in names (the engine's reset).
    static void ResetNames();
};

}  // namespace engine

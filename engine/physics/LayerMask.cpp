/*
 * Keeps one process-wide table of layer names, which lookups scan by index and which renames and
 * resets overwrite in place.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
using Names = std::array<std::string, LayerMask::kLayerCount>;

Names BuiltIn() {
    Names names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so a call made during another file's static initialisation still finds the
// built-in names.
Names& LayerNames() {
    static Names names = BuiltIn();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, index 3 in the
    // built-in table.
    if (name.empty()) return -1;
    auto& names = LayerNames();
    for (int i = 0; i < kLayerCount; ++i)
        if (names[size_t(i)] == name) return i;
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kLayerCount ? LayerNames()[size_t(layer)] : none;
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Warning("LayerMask.SetLayerName: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    LayerNames()[size_t(layer)] = std::move(name);
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, which Bit turns into 0; "Water" and "UI" give 16 | 32 = 48.
    for (auto name : names) mask |= Bit(NameToLayer(name));
    return mask;
}

void LayerMask::ResetNames() { LayerNames() = BuiltIn(); }

}  // namespace engine

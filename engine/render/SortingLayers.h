#pragma once
#include <string>
#include <vector>

namespace engine {

// The named sorting layers, bottom first, from content/sorting_layers.json:
// {"layers": ["Background", "Default", ...]}. "Default" always exists.
class SortingLayers {
public:
    static constexpr const char* kFile = "sorting_layers.json";
    static constexpr const char* kDefault = "Default";

    static const std::vector<std::string>& Names();
    static bool Exists(const std::string& name);
    // The drawing rank of a layer; an unknown name ranks as "Default" (logged once per name).
    static int Rank(const std::string& name);
    // Replaces the list from a JSON text; false (logged, only "Default" left) when it is unusable.
    static bool Load(const std::string& jsonText, const std::string& fileName);
};

}  // namespace engine

#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {
struct LayerState {
    bool loaded = false;
    std::vector<std::string> names{SortingLayers::kDefault};
    std::set<std::string> unknownLogged;
};

LayerState& S() {
    static LayerState s;
    if (!s.loaded) {
        s.loaded = true;
        if (auto text = Resources::LoadText(SortingLayers::kFile)) SortingLayers::Load(*text, SortingLayers::kFile);
    }
    return s;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return S().names; }

bool SortingLayers::Exists(const std::string& name) {
    auto& n = S().names;
    return std::find(n.begin(), n.end(), name) != n.end();
}

int SortingLayers::Rank(const std::string& name) {
    auto& s = S();
    auto it = std::find(s.names.begin(), s.names.end(), name);
    if (it != s.names.end()) return int(it - s.names.begin());
    if (s.unknownLogged.insert(name).second)
        Log::Warning("Sorting layer " + name + " does not exist; drawing it in " + kDefault);
    return Rank(kDefault);
}

bool SortingLayers::Load(const std::string& text, const std::string& file) {
    auto& s = S();
    s.names = {kDefault};
    s.unknownLogged.clear();
    auto root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("layers") || !root["layers"].is_array()) {
        Log::Error(file + ": field \"layers\" needs a list of layer names; only " + kDefault + " exists");
        return false;
    }
    std::vector<std::string> names;
    for (auto& v : root["layers"]) {
        if (!v.is_string() || v.get<std::string>().empty()) {
            Log::Error(file + ": field \"layers\" holds a value that is not a layer name; it is left out");
            continue;
        }
        if (std::find(names.begin(), names.end(), v.get<std::string>()) == names.end())
            names.push_back(v.get<std::string>());
    }
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    s.names = std::move(names);
    return true;
}

}  // namespace engine

/*
 * Keeps one process-wide list of layer names whose positions are the drawing ranks. The first
 * access through S() reads the content file, and a later Load replaces the whole list. Whatever
 * the input, the default layer stays in the list, and Rank relies on that.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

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
        // Set before loading because Load itself calls S(); otherwise the two would recurse
        // without end.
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
    // The insert succeeds only the first time, so a name drawn every frame warns once until the
    // next Load.
    if (s.unknownLogged.insert(name).second)
        Log::Warning("Sorting layer " + name + " does not exist; drawing it in " + kDefault);
    // This ends after one step since the default name is in the list.
    return Rank(kDefault);
}

bool SortingLayers::Load(const std::string& text, const std::string& file) {
    auto& s = S();
    // Resetting first means that the early return leaves just the default layer.
    s.names = {kDefault};
    s.unknownLogged.clear();
    ContentReader reader(file);
    ContentNode root = reader.Parse(text) ? reader.Root() : ContentNode(reader, nullptr, "");
    if (!root.Member("layers").IsArray()) {
        reader.Problem("layers", std::string("needs a list of layer names; only ") + kDefault + " exists");
        return false;
    }
    std::vector<std::string> names;
    for (const ContentNode& v : root.Items("layers")) {
        if (!v.IsString() || v.Value()->get_ref<const std::string&>().empty() ||
            ContentReader::IsOverflowMarker(*v.Value())) {
            v.Problem("is not a layer name; it is left out");
            continue;
        }
        std::string name = v.Value()->get<std::string>();
        // A repeated name keeps its first place: A, B, A ranks A as 0 and B as 1.
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    // A list without the default gets it at the bottom: Background, Front becomes Default 0,
    // Background 1, Front 2. An empty array therefore still succeeds.
    if (std::find(names.begin(), names.end(), kDefault) == names.end()) names.insert(names.begin(), kDefault);
    s.names = std::move(names);
    return true;
}

}  // namespace engine

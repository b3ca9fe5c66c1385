/*
 * Keeps builder functions by name in a function-local static map and runs them on request. Save
 * and Restore copy the whole map by value, so later registrations do not alter a snapshot.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, Templates::Builder>& Registry() {
    static std::map<std::string, Templates::Builder> r;
    return r;
}
}  // namespace

void Templates::Register(const std::string& name, Builder builder) { Registry()[name] = std::move(builder); }
bool Templates::Has(const std::string& name) { return Registry().count(name) != 0; }

std::vector<std::string> Templates::Names() {
    std::vector<std::string> names;
    for (auto& [n, b] : Registry()) names.push_back(n);
    return names;
}

Templates::Snapshot Templates::Save() {
    Snapshot snapshot;
    snapshot.builders_ = Registry();
    return snapshot;
}

void Templates::Restore(const Snapshot& snapshot) { Registry() = snapshot.builders_; }

Ref<GameObject> Templates::Instantiate(const std::string& name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("no template " + name);
        return {};
    }
    // Running a copy lets a builder register its own name again without replacing the function
    // being executed.
    auto builder = it->second;
    Ref<GameObject> root;
    Lifecycle::BeginBatch();
    try {
        root = builder(parent);
    } catch (const std::exception& e) {
        Log::Error("Template " + name + " failed to build: " + e.what());
    }
    // Also reached after a caught exception, which keeps the begin and end calls paired; root is
    // then still null, so the message below follows the first one.
    Lifecycle::EndBatch();
    if (root == nullptr) Log::Error("no template " + name + " (the builder made nothing)");
    return root;
}

}  // namespace engine

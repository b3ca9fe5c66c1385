/*
 * Gathers problems directly and also collects provided and required names, which are compared only
 * in ResolveReferences. Until then a missing name is no problem, so Provide and Require may come
 * in any order.
 */
#include "GameTool/Content/ContentReport.h"

#include "engine/json/ContentReader.h"

namespace GameTool {

std::string ContentProblem::Line() const { return engine::ContentReader::Line(file, field, message); }

void ContentReport::Add(std::string file, std::string field, std::string message) {
    problems_.push_back({std::move(file), std::move(field), std::move(message)});
}

void ContentReport::ProvideKind(std::string_view kind) {
    if (provided_.find(kind) == provided_.end()) provided_.emplace(std::string(kind), std::set<std::string>{});
}

void ContentReport::Provide(std::string_view kind, std::string_view name) {
    // Creates the kind's set if needed, so the find below cannot miss.
    ProvideKind(kind);
    provided_.find(kind)->second.emplace(name);
}

void ContentReport::Require(std::string_view kind, std::string_view name, std::string file, std::string field) {
    required_.push_back({std::string(kind), std::string(name), std::move(file), std::move(field)});
}

bool ContentReport::IsProvided(std::string_view kind, std::string_view name) const {
    auto it = provided_.find(kind);
    return it != provided_.end() && it->second.count(std::string(name)) > 0;
}

void ContentReport::ResolveReferences() {
    for (const Requirement& r : required_) {
        // With only sprite 'Circle' provided, requiring sprite 'Ring' adds "unknown sprite
        // 'Ring'"; if no sprite kind were provided, it would be passed over.
        if (provided_.find(r.kind) == provided_.end() || IsProvided(r.kind, r.name)) continue;
        Add(r.file, r.field, "unknown " + r.kind + " '" + r.name + "'");
    }
    // Emptied so that a second call does not report the same misses again.
    required_.clear();
}

}  // namespace GameTool

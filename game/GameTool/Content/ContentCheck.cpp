/*
 * Keeps an ordered list of named checkers and runs them all against one report. Collect starts a
 * fresh report each time, so repeated runs do not pile up problems, and Run prints what Collect
 * found.
 */
#include "GameTool/Content/ContentCheck.h"

#include <ostream>

#include "engine/core/Resources.h"

namespace GameTool {

void ContentCheck::Add(std::string name, Checker checker) {
    for (Entry& entry : entries_)
        if (entry.name == name) {
            // Replacing in place keeps the entry's position, and so the order of running and of
            // Names.
            entry.checker = std::move(checker);
            return;
        }
    entries_.push_back({std::move(name), std::move(checker)});
}

std::vector<std::string> ContentCheck::Names() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries_) names.push_back(entry.name);
    return names;
}

ContentReport ContentCheck::Collect() const {
    ContentReport report;
    for (const Entry& entry : entries_) entry.checker(report);
    // Must follow the loop: a checker may require a name that a later one provides.
    report.ResolveReferences();
    return report;
}

int ContentCheck::Run(std::ostream& out) const {
    ContentReport report = Collect();
    for (const ContentProblem& problem : report.Problems()) out << problem.Line() << "\n";
    out << "Content check of " << engine::Resources::Root() << ": " << entries_.size() << " checks, "
        << report.Problems().size() << (report.Problems().size() == 1 ? " problem" : " problems") << "\n";
    return report.Ok() ? 0 : 1;
}

}  // namespace GameTool

#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "GameTool/Content/ContentReport.h"

namespace GameTool {

// The game's whole list of checkers is put together by Boot::GameContentCheck.
// Loads content the way the game does and lists what is wrong with it: the `--check-content`
// command. Each checker loads one kind of content into the shared report; cross references
// between files are resolved once every checker has run.
class ContentCheck {
public:
    using Checker = std::function<void(ContentReport&)>;

    // A checker named after what it loads ("tables/skins.json"); a second one of the same name
    // replaces the first.
    void Add(std::string name, Checker checker);
    std::vector<std::string> Names() const;

    // Runs every checker and resolves the cross references.
    ContentReport Collect() const;
    // Prints one line per problem ("file: field: message") and a summary line; answers the exit
    // status: 0 when all is well, 1 otherwise.
    int Run(std::ostream& out) const;

private:
    struct Entry {
        std::string name;
        Checker checker;
    };
    std::vector<Entry> entries_;
};

}  // namespace GameTool

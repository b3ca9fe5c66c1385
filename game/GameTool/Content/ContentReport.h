#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace GameTool {

// One fault of a content file: which file, which field ("listSkinResource[3].icon"), what is wrong.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;

    // "tables/skins.json: listSkinResource[3].icon: missing"
    std::string Line() const;
};

// What the content checkers found. Content files also name things to each other: a file that
// defines names of a kind provides them, a file that uses one requires it. Requirements are
// verified only for kinds that some checker provides, so a kind without a checker yet is skipped.
//
// Kinds in use: "sprite" (required by the tables, provided by sprites.json), "skeleton",
// "audio clip" (required by the tables); "skin id",
// "bot skin id", "pet id", "map index", "item type" (provided by the tables, for the files that
// refer to table rows by number, such as the remote-configuration defaults).
class ContentReport {
public:
    void Add(std::string file, std::string field, std::string message);
    const std::vector<ContentProblem>& Problems() const { return problems_; }
    bool Ok() const { return problems_.empty(); }

    void Provide(std::string_view kind, std::string_view name);
    // Names of this kind are checked even when none is provided (the file defining them is empty).
    void ProvideKind(std::string_view kind);
    void Require(std::string_view kind, std::string_view name, std::string file, std::string field);
    bool IsProvided(std::string_view kind, std::string_view name) const;
    // Adds a problem for every requirement of a provided kind that nothing provides.
    void ResolveReferences();

private:
    struct Requirement {
        std::string kind, name, file, field;
    };
    std::vector<ContentProblem> problems_;
    std::map<std::string, std::set<std::string>, std::less<>> provided_;
    std::vector<Requirement> required_;
};

}  // namespace GameTool

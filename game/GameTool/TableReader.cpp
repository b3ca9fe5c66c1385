/*
 * Opens one JSON content file and hands out its array members as rows or texts. Open must succeed
 * first; after that Rows and Texts both go through List, which finds and checks the member.
 * Problems from here and from the rows meet in Problem, which logs them and feeds the optional
 * report.
 */
#include "GameTool/TableReader.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace GameTool {

TableReader::TableReader(std::string file, ContentReport* report) : file_(std::move(file)), report_(report) {}

bool TableReader::Open() {
    if (!engine::Resources::Exists(file_)) {
        Problem("", "file is missing");
        return false;
    }
    std::optional<std::string> text = engine::Resources::LoadText(file_);
    if (!text) {
        Problem("", "file cannot be read");
        return false;
    }
    try {
        root_ = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::exception& e) {  // a parse error, or a number out of range (1e400)
        root_ = nlohmann::json();
        Problem("", std::string("not valid JSON: ") + e.what());
        return false;
    }
    if (!root_.is_object()) {
        root_ = nlohmann::json();
        Problem("", "expected a JSON object");
        return false;
    }
    return true;
}

const nlohmann::json* TableReader::List(std::string_view member, std::string_view expected) const {
    // After a failed Open the root is null, so this returns quietly instead of reporting every
    // member of a file already reported.
    if (!root_.is_object()) return nullptr;
    auto it = root_.find(member);
    if (it == root_.end() || !it->is_array()) {
        Problem(member, it == root_.end() ? "missing" : "expected " + std::string(expected));
        return nullptr;
    }
    return &*it;
}

// The rows point into this reader and its parsed JSON, so the reader must outlive them and must
// not be opened again while they are in use.
std::vector<TableRow> TableReader::Rows(std::string_view member) const {
    std::vector<TableRow> rows;
    const nlohmann::json* it = List(member, "a list of rows");
    if (!it) return rows;
    for (size_t i = 0; i < it->size(); ++i) {
        const nlohmann::json& element = (*it)[i];
        std::string path = std::string(member) + "[" + std::to_string(i) + "]";
        if (!element.is_object()) Problem(path, "expected a row object");
        // A bad element still yields a row, with a null value, so row numbers match the file: if
        // the second of three elements is a text, three rows come back and the second reads as
        // fallbacks.
        rows.emplace_back(*this, element.is_object() ? &element : nullptr, std::move(path));
    }
    return rows;
}

// Unlike Rows, this leaves bad elements out, so later texts move up: ["a", 5, "b"] gives "a" and
// "b", with a problem at index 1.
std::vector<std::string> TableReader::Texts(std::string_view member) const {
    std::vector<std::string> texts;
    const nlohmann::json* it = List(member, "a list of texts");
    if (!it) return texts;
    for (size_t i = 0; i < it->size(); ++i) {
        if ((*it)[i].is_string())
            texts.push_back((*it)[i].get<std::string>());
        else
            Problem(std::string(member) + "[" + std::to_string(i) + "]", "expected a text");
    }
    return texts;
}

void TableReader::Problem(std::string_view field, std::string_view message) const {
    ContentProblem problem{file_, std::string(field), std::string(message)};
    engine::Log::Error(problem.Line());
    if (report_) report_->Add(problem.file, problem.field, problem.message);
}

// Without a report this does nothing, so a reader used only for loading does not record
// references.
void TableReader::Require(std::string_view kind, std::string_view name, std::string_view field) const {
    if (report_) report_->Require(kind, name, file_, std::string(field));
}

void TableReader::Provide(std::string_view kind, std::string_view name) const {
    if (report_) report_->Provide(kind, name);
}

}  // namespace GameTool

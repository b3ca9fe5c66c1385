/*
 * Reads a table file and ties it to an optional report: problems go to the log and the report,
 * while required and provided names go to the report alone. With a null report the names are
 * simply dropped.
 */
#include "GameTool/Content/TableReader.h"

#include "engine/core/Log.h"
#include "engine/json/ContentNode.h"

namespace GameTool {

TableReader::TableReader(std::string file, ContentReport* report)
    : engine::ContentReader(std::move(file),
                            [report](const std::string& file, const std::string& field, const std::string& message) {
                                // The lambda captures the parameter, not report_, because the base
                                // class is built before that member is set. The report must
                                // outlive this reader.
                                engine::Log::Error(Line(file, field, message));
                                if (report) report->Add(file, field, message);
                            }),
      report_(report) {}

std::vector<TableRow> TableReader::Rows(std::string_view member) const {
    std::vector<TableRow> rows;
    if (!Loaded()) return rows;
    // Each row keeps a pointer to this reader, so the reader must stay in place while rows are
    // used.
    for (engine::ContentNode& node : Root().Rows(member)) rows.emplace_back(*this, std::move(node));
    return rows;
}

std::vector<std::string> TableReader::Texts(std::string_view member) const {
    if (!Loaded()) return {};
    return Root().Texts(member);
}

void TableReader::Require(std::string_view kind, std::string_view name, std::string_view field) const {
    if (report_) report_->Require(kind, name, File(), std::string(field));
}

void TableReader::Provide(std::string_view kind, std::string_view name) const {
    if (report_) report_->Provide(kind, name);
}

}  // namespace GameTool

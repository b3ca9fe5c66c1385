/*
 * Keeps one replaceable query in a function-local static, created on first use; without a query
 * the night counts as not lost.
 */
#include "Tasks/Frame/TaskNight.h"

namespace Tasks {

TaskNight::LostQuery& TaskNight::Query() {
    static LostQuery query;
    return query;
}

void TaskNight::SetLostQuery(LostQuery query) { Query() = std::move(query); }

bool TaskNight::HasController() { return static_cast<bool>(Query()); }

bool TaskNight::IsLost() {
    const LostQuery& query = Query();
    return query && query();
}

}  // namespace Tasks

/*
 * Joins event maps by appending one to another without looking for repeated names, which SendBuilt
 * rules out before it calls this.
 */
#include "Services/Analytics/Utility.h"

#include "engine/core/Log.h"

namespace Tollvar::Utility {

bool AddRange(Analytics::AnalyticMap* target, const Analytics::AnalyticMap* source) {
    if (!target || !source) {
        engine::Log::Error(std::string("AddRange: argument is null: ") + (!target ? "target" : "source"));
        return false;
    }
    target->insert(target->end(), source->begin(), source->end());
    return true;
}

}  // namespace Tollvar::Utility

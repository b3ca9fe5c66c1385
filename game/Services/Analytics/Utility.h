#pragma once
#include "Services/Analytics/AnalyticValue.h"

namespace Tollvar::Utility {

// Appends every source entry to the target, in order. A missing target or source is a caller
// error: logged naming "target" or "source", and false.
bool AddRange(Analytics::AnalyticMap* target, const Analytics::AnalyticMap* source);

}  // namespace Tollvar::Utility

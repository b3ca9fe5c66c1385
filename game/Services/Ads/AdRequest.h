#pragma once
#include <functional>

#include "Services/Analytics/AnalyticID.h"
#include "Services/Analytics/AnalyticValue.h"

namespace Tollvar {

// What every full-screen ad request carries: the completion callback (one flag), the placement
// and the extra analytics parameters added to the request's "ads" events.
using AdCallback = std::function<void(bool)>;
using Analytics::AnalyticID::LocationTracking;
using Analytics::AnalyticMap;

}  // namespace Tollvar

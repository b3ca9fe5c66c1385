/*
 * Sets the contract between the hub and its sinks: Init takes its settings as strings by position,
 * and events follow by name. The flag initSuccess starts false and is raised by the
 * implementation.
 */
#pragma once
#include <string>
#include <vector>

#include "Services/Analytics/AnalyticValue.h"

namespace Tollvar::Analytics {

// An analytics sink: one service the hub forwards events to.
class IAnalytic {
public:
    virtual ~IAnalytic() = default;
    virtual bool InitSuccess() const { return initSuccess; }
    virtual void SetInitSuccess(bool value) { initSuccess = value; }
    virtual void Init(const std::vector<std::string>& args) = 0;
    virtual void TrackEvent(const std::string& name) = 0;
    virtual void TrackEvent(const std::string& name, const AnalyticMap& map) = 0;
    // Does nothing unless a sink overrides it.
    virtual void ApplicationOnPause(bool paused) {}

    bool initSuccess = false;
};

}  // namespace Tollvar::Analytics

/*
 * Forwards events to the platform's analytics service once FirebaseInstance is available. Init
 * switches collection on and raises initSuccess from a callback; an event with parameters that
 * comes too early waits in a callback of the same kind, then goes through Send and Convert. The
 * callbacks hold weak references, so the sink must already be owned by a shared_ptr when Init or
 * TrackEvent is called.
 */
#include "Services/Analytics/FirebaseAnalytics.h"

#include "Services/FirebaseInstance.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsService.h"

namespace Tollvar::Analytics {

using engine::AnalyticsParam;
using engine::AnalyticsService;
using FirebaseService::FirebaseInstance;

void FirebaseAnalytics::Init(const std::vector<std::string>&) {
    std::weak_ptr<FirebaseAnalytics> weak = weak_from_this();
    FirebaseInstance::CheckAndTryInit([weak] {
        // If the sink is gone by the time the callback runs, collection stays as it was.
        auto self = weak.lock();
        if (!self) return;
        AnalyticsService::SetCollectionEnabled(AnalyticsService::kAnalytics, true);
        self->initSuccess = true;
        engine::Log::Debug("FirebaseAnalytics Inited");
    });
}

engine::AnalyticsParams FirebaseAnalytics::Convert(const AnalyticMap& map) {
    engine::AnalyticsParams params;
    params.reserve(map.size());
    for (auto& [key, value] : map) {
        // get_if matches the exact stored type, so flags and enumerations fall through to the last
        // branch: true is sent as the text "true".
        if (auto* text = std::get_if<std::string>(&value))
            params.push_back(AnalyticsParam::Text(key, *text));
        else if (auto* f = std::get_if<float>(&value))
            params.push_back(AnalyticsParam::Double(key, *f));
        else if (auto* d = std::get_if<double>(&value))
            params.push_back(AnalyticsParam::Double(key, *d));
        else if (auto* i = std::get_if<int32_t>(&value))
            params.push_back(AnalyticsParam::Long(key, *i));
        else if (auto* l = std::get_if<int64_t>(&value))
            params.push_back(AnalyticsParam::Long(key, *l));
        else
            params.push_back(AnalyticsParam::Text(key, ValueText(value)));
    }
    return params;
}

void FirebaseAnalytics::TrackEvent(const std::string& name, const AnalyticMap& map) {
    if (FirebaseInstance::HasInstance()) {
        Send(name, map);
        return;
    }
    std::weak_ptr<FirebaseAnalytics> weak = weak_from_this();
    // Name and map are captured by value because the caller's references may be gone when the
    // callback runs.
    FirebaseInstance::CheckAndTryInit([weak, name, map] {
        if (auto self = weak.lock()) self->Send(name, map);
    });
}

void FirebaseAnalytics::Send(const std::string& name, const AnalyticMap& map) {
    for (auto& [key, value] : map)
        engine::Log::Debug("FirebaseAnalytics: " + name + "- Parameters: " + key + "--" + ValueText(value));
    AnalyticsService::LogEvent(AnalyticsService::kAnalytics, name, Convert(map));
}

void FirebaseAnalytics::TrackEvent(const std::string& name) {
    if (!FirebaseInstance::HasInstance()) return;
    AnalyticsService::LogEvent(AnalyticsService::kAnalytics, name);
    engine::Log::Debug("FirebaseAnalytics: " + name);
}

}  // namespace Tollvar::Analytics

#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "engine/services/AnalyticsParam.h"

namespace engine {

// Stand-in for the phone's analytics and attribution SDKs. Each channel ("analytics" for the
// full analytics service, "attribution" for the attribution service) appends one JSON line per
// event to "<channel>.jsonl" in the persistent data folder:
//   {"event":"game_screen","params":[{"name":"screen","type":"string","value":"home"}],"time":1.5}
// "time" is the unscaled clock in seconds; parameters keep their order. The same events are kept
// in memory (the last kRecordLimit) for tests. Main thread only.
class AnalyticsService {
public:
    struct Event {
        std::string channel;
        std::string name;
        AnalyticsParams params;
        double time = 0;
    };

    static constexpr const char* kAnalytics = "analytics";
    static constexpr const char* kAttribution = "attribution";
    static constexpr size_t kRecordLimit = 2000;

    // Records one event on the channel unless collection is off for it.
    static void LogEvent(const std::string& channel, const std::string& name, const AnalyticsParams& params = {});
    // Collection is on by default; off drops every later event of the channel.
    static void SetCollectionEnabled(const std::string& channel, bool enabled);
    static bool IsCollectionEnabled(const std::string& channel);
    // Writing to the data folder is on by default (tests may keep events in memory only).
    static void SetFileOutput(bool enabled);
    static bool FileOutput();

    static std::vector<Event> Recorded(const std::string& channel = "");
    static void ClearRecorded();
    // The file a channel writes.
    static std::string FilePath(const std::string& channel);
    // The event as its JSON line (without the line feed).
    static std::string ToJsonLine(const Event& event);
};

}  // namespace engine

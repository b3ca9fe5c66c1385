/*
 * Passes each event of an enabled channel to that channel's file, if file output is on, and then
 * to a bounded queue in memory. The switches, the queue and the failure marks sit in one
 * ResetState object that all the functions share.
 */
#include "engine/services/AnalyticsService.h"

#include <cstdio>
#include <deque>
#include <map>

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"
#include "engine/core/Log.h"
#include "engine/json/JsonCodec.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

struct State {
    std::map<std::string, bool> disabled;
    std::deque<AnalyticsService::Event> recorded;
    bool fileOutput = true;
    std::map<std::string, bool> failedChannels;  // a failing file is logged once
};

State& Shared() { return ResetState<State>(); }

void AppendLine(const std::string& channel, const std::string& line) {
    State& state = Shared();
    // When the folder cannot be ensured the line is dropped without a warning; LogEvent still
    // records the event in memory.
    if (!DataFolder::Ensure()) return;
    std::string path = AnalyticsService::FilePath(channel);
    std::string error;
    size_t cut = 0;
    bool ok = FileIO::AppendLine(path, line, &error, &cut);
    // A cut is reported even if the append itself failed, and failedChannels does not limit this
    // warning.
    if (cut > 0) Log::Warning("Analytics: cut off a torn last line (" + std::to_string(cut) + " bytes) of " + path);
    // A later success does not clear the mark, so a channel that fails, recovers and fails again
    // is logged once.
    if (!ok && !state.failedChannels[channel]) {
        state.failedChannels[channel] = true;
        Log::Warning("Analytics: " + error);
    }
}

}  // namespace

void AnalyticsService::LogEvent(const std::string& channel, const std::string& name, const AnalyticsParams& params) {
    State& state = Shared();
    if (!IsCollectionEnabled(channel)) return;
    Event event{channel, name, params, Time::UnscaledNow()};
    // The line is built before the event is moved into the queue, which would leave its texts
    // unspecified.
    if (state.fileOutput) AppendLine(channel, ToJsonLine(event));
    state.recorded.push_back(std::move(event));
    // Each call adds one event, so dropping one keeps the limit: the 2001st pushes out the first.
    if (state.recorded.size() > kRecordLimit) state.recorded.pop_front();
}

void AnalyticsService::SetCollectionEnabled(const std::string& channel, bool enabled) {
    // Stored negated, so that a channel without an entry counts as enabled.
    Shared().disabled[channel] = !enabled;
}

bool AnalyticsService::IsCollectionEnabled(const std::string& channel) {
    auto& disabled = Shared().disabled;
    auto it = disabled.find(channel);
    return it == disabled.end() || !it->second;
}

void AnalyticsService::SetFileOutput(bool enabled) { Shared().fileOutput = enabled; }
bool AnalyticsService::FileOutput() { return Shared().fileOutput; }

// Copies the matches, oldest first; an empty channel name matches every channel.
std::vector<AnalyticsService::Event> AnalyticsService::Recorded(const std::string& channel) {
    std::vector<Event> out;
    for (auto& event : Shared().recorded)
        if (channel.empty() || event.channel == channel) out.push_back(event);
    return out;
}

void AnalyticsService::ClearRecorded() { Shared().recorded.clear(); }

std::string AnalyticsService::FilePath(const std::string& channel) { return DataFolder::File(channel + ".jsonl"); }

std::string AnalyticsService::ToJsonLine(const Event& event) {
    JsonCodec::Json line = JsonCodec::Json::object();
    line["event"] = event.name;
    // An array, not an object keyed by name, lets the same parameter name occur twice.
    JsonCodec::Json params = JsonCodec::Json::array();
    for (auto& p : event.params) {
        JsonCodec::Json entry = JsonCodec::Json::object();
        entry["name"] = p.name;
        entry["type"] = AnalyticsParam::KindName(p.kind);
        // Numbers stay JSON numbers here: a Long of 50 is written as 50, not "50".
        switch (p.kind) {
            case AnalyticsParam::Kind::Text: entry["value"] = p.text; break;
            case AnalyticsParam::Kind::Double: entry["value"] = p.number; break;
            case AnalyticsParam::Kind::Long: entry["value"] = p.integer; break;
        }
        params.push_back(std::move(entry));
    }
    line["params"] = std::move(params);
    line["time"] = event.time;
    // Texts from the game may hold any bytes; never let one abort the line.
    return line.dump(-1, ' ', false, JsonCodec::Json::error_handler_t::replace);
}

}  // namespace engine

/*
 * Turns each logged line into up to three outputs: a bounded in-memory history, stderr and the
 * registered sinks. The level helpers feed Write, which filters and formats under one mutex and
 * calls the sinks after releasing it. Settings, sinks and history live in one state object behind
 * that mutex. LogCapture registers a sink that fills its own separately locked store for as long
 * as the capture lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    std::mutex mutex;
    bool enabled = true;
    bool echo = true;
    LogLevel shown = LogLevel::Info;
    int nextSink = 1;
    std::map<int, Log::Sink> sinks;
    std::deque<std::string> history;
};
// Built on first use, so logging also works during static initialization of other files. The mutex
// is not recursive: code holding it must not call another Log method.
LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string_view Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    auto& s = State();
    std::vector<Sink> sinks;
    std::string line;
    {
        std::lock_guard lock(s.mutex);
        // Leaves before the sinks are copied, so captures receive nothing either while logging is
        // off.
        if (!s.enabled) return;
        // The shown level limits only history and stderr: at Info, a Debug line skips this block
        // yet still reaches the sinks.
        if (level >= s.shown) {
            // Built with append: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string&& in Release.
            line.append("[").append(LevelName(level)).append("] ").append(text);
            s.history.push_back(line);
            while (s.history.size() > kHistorySize) s.history.pop_front();
            if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
        }
        // Because these are copies, a sink removed by another thread after this point can still be
        // called once more with this line.
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so that a sink may log or remove itself.
    std::string body(text);
    // Sinks get the level and the bare text, without the "[info] " prefix.
    for (auto& sink : sinks) sink(level, body);
}

void Log::SetLevel(LogLevel shown) {
    std::lock_guard lock(State().mutex);
    State().shown = shown;
}
LogLevel Log::Level() {
    std::lock_guard lock(State().mutex);
    return State().shown;
}

void Log::SetEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    std::lock_guard lock(State().mutex);
    return State().enabled;
}
void Log::SetEcho(bool echo) {
    std::lock_guard lock(State().mutex);
    State().echo = echo;
}
bool Log::IsEchoing() {
    std::lock_guard lock(State().mutex);
    return State().echo;
}

int Log::AddSink(Sink sink) {
    std::lock_guard lock(State().mutex);
    // Ids count up and are not reused, so removing a stale id cannot drop a newer sink.
    int id = State().nextSink++;
    State().sinks[id] = std::move(sink);
    return id;
}
void Log::RemoveSink(int id) {
    std::lock_guard lock(State().mutex);
    State().sinks.erase(id);
}

std::vector<std::string> Log::History() {
    std::lock_guard lock(State().mutex);
    // The copy is complete before the lock is released.
    return {State().history.begin(), State().history.end()};
}
void Log::ClearHistory() {
    std::lock_guard lock(State().mutex);
    State().history.clear();
}

LogCapture::LogCapture() : store_(std::make_shared<Store>()) {
    id_ = Log::AddSink([store = store_](LogLevel level, const std::string& text) {
        std::lock_guard lock(store->mutex);
        store->lines.push_back({level, text});
    });
}
LogCapture::~LogCapture() { Log::RemoveSink(id_); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(store_->mutex);
    return store_->lines;
}
void LogCapture::Clear() {
    std::lock_guard lock(store_->mutex);
    store_->lines.clear();
}
int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(store_->mutex);
    int n = 0;
    for (auto& l : store_->lines) n += l.level == level;
    return n;
}
int LogCapture::CountContaining(std::string_view fragment) const {
    std::lock_guard lock(store_->mutex);
    int n = 0;
    // A line counts once however often the fragment occurs in it.
    for (auto& l : store_->lines) n += l.text.find(fragment) != std::string::npos;
    return n;
}

}  // namespace engine

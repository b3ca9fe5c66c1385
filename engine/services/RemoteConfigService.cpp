/*
 * Moves configuration texts through three maps: a fetch fills fetched_, activation copies it to
 * active_, and GetString looks in active_ before defaults_. Fetch, activation and default
 * registration run as worker tasks, and the mutex guards the maps and info_ against readers on
 * other threads. Those tasks call `done` after releasing the lock, so that it may call GetString
 * or GetInfo, which take the same lock.
 */
#include "engine/services/RemoteConfigService.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/JsonCodec.h"
#include "engine/storage/FileIO.h"
#include "engine/time/MainThreadDispatcher.h"

namespace engine {
namespace {
std::string LocalTimeText() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // This runs on the worker, so it uses localtime_r, which fills the local struct; localtime
    // would share a static buffer between threads.
    localtime_r(&t, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof(buffer), "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}
}  // namespace

RemoteConfigService::RemoteConfigService(std::string source)
    : source_(std::move(source)), worker_(std::make_unique<WorkerThread>("remote-config")) {}

// The worker stops first, so that no queued operation outlives the values it touches; a task still
// running may post its follow-up (ignored) while the worker is still there to take it.
RemoteConfigService::~RemoteConfigService() {
    worker_->Stop();
    worker_.reset();
}

void RemoteConfigService::CheckAndFixDependencies(std::function<void(const std::string&)> done) {
    MainThreadDispatcher::Enqueue([done = std::move(done)] {
        if (done) done("Available");
    });
}

bool RemoteConfigService::ReadSource(std::map<std::string, std::string>& values, std::string& error) const {
    // An empty source counts as a successful fetch of no values, so activation leaves active_
    // empty and reads fall to the defaults.
    if (source_.empty()) return true;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (source_.rfind("http://", 0) == 0 || source_.rfind("https://", 0) == 0) {
        error = "web sources are not supported by this stand-in: " + source_;
        return false;
    }
    auto text = FileIO::ReadAll(source_, &error);
    if (!text) {
        error = "cannot read " + source_ + ": " + error;
        return false;
    }
    try {
        std::vector<std::string> refused;
        auto json = BoundedJson::ParseMembers(*text, refused);
        for (const std::string& key : refused)
            Log::Warning("Remote config: " + key + " is nested deeper than " + std::to_string(BoundedJson::kMaxDepth) +
                         " levels; it is refused and its live value stays");
        if (!json.is_object()) {
            error = source_ + " is not a JSON object";
            return false;
        }
        for (auto& [key, value] : json.items())
            values[key] = value.is_string() ? value.get<std::string>() : JsonCodec::Dump(value);
    } catch (const std::exception& e) {
        error = source_ + " is malformed: " + e.what();
        return false;
    }
    return true;
}

void RemoteConfigService::FetchAsync(double, std::function<void(const FetchOutcome&)> done) {
    worker_->Post([this, done = std::move(done)] {
        // The source is read into locals without the lock, so slow file access does not block
        // readers, and a failed read leaves the previous fetched_ in place.
        std::map<std::string, std::string> values;
        std::string error;
        bool ok = ReadSource(values, error);
        {
            // One lock covers the time, status and values, so GetInfo cannot see the time of one
            // fetch with the status of another.
            std::lock_guard lock(mutex_);
            info_.fetchTime = LocalTimeText();
            info_.lastFetchStatus = ok ? FetchStatus::Success : FetchStatus::Failure;
            info_.lastFetchFailureReason = ok ? FailureReason::None : FailureReason::Error;
            if (ok) {
                fetched_ = std::move(values);
                hasFetched_ = true;
            }
        }
        if (!ok) Log::Warning("Remote configuration fetch failed: " + error);
        FetchOutcome outcome;
        outcome.faulted = !ok;
        if (done) done(outcome);
    });
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> done) {
    worker_->Post([this, done = std::move(done)] {
        bool activated;
        {
            std::lock_guard lock(mutex_);
            // Reports a difference, not just a fetch: activating the same values twice gives true,
            // then false. Before any successful fetch it gives false and active_ is left alone.
            activated = hasFetched_ && fetched_ != active_;
            if (hasFetched_) active_ = fetched_;
        }
        if (done) done(activated);
    });
}

void RemoteConfigService::SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) {
    // The lambda is mutable so that the captured map can be moved out; in a const one the move
    // would turn into a copy.
    worker_->Post([this, defaults = std::move(defaults), done = std::move(done)]() mutable {
        {
            std::lock_guard lock(mutex_);
            // Replaces all earlier defaults rather than merging with them.
            defaults_ = std::move(defaults);
        }
        if (done) done();
    });
}

std::string RemoteConfigService::GetString(const std::string& key) const {
    std::lock_guard lock(mutex_);
    // A key held with an empty text counts as found and hides its default.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return "";
}

RemoteConfigService::Info RemoteConfigService::GetInfo() const {
    std::lock_guard lock(mutex_);
    return info_;
}

void RemoteConfigService::WaitIdle() { worker_->WaitIdle(); }

}  // namespace engine

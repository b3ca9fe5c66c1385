#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/threads/WorkerThread.h"

namespace engine {

// Stand-in for the phone's remote-configuration service. Values are texts by key. A fetch reads
// the source file (a JSON object whose members are keys; a member that is a text is the value
// as it stands, any other JSON value is the value's compact text); an empty source fetches
// nothing, so every key then reads its registered default. Fetched values become readable only
// after activation. Fetch, activation and default registration complete on the service's own
// worker thread; the dependency check completes on the main thread.
class RemoteConfigService {
public:
    enum class FetchStatus { Success, Failure, Pending };
    enum class FailureReason { None, Error, Throttled };
    // How the fetch task itself ended.
    struct FetchOutcome {
        bool canceled = false;
        bool faulted = false;
    };
    struct Info {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        FailureReason lastFetchFailureReason = FailureReason::None;
        std::string fetchTime;         // local time of the last fetch, "YYYY-MM-DD hh:mm:ss"
        std::string throttledEndTime;  // when fetching is allowed again after throttling
    };

    explicit RemoteConfigService(std::string source);
    ~RemoteConfigService();

    // The platform's dependency check; `done` receives "Available" on the main thread next frame.
    static void CheckAndFixDependencies(std::function<void(const std::string& status)> done);

    // The cache expiry is accepted for the interface; the stand-in always reads its source.
    void FetchAsync(double cacheExpirySeconds, std::function<void(const FetchOutcome&)> done);
    // Makes the last fetched values readable; `done` gets whether anything new was activated.
    void ActivateAsync(std::function<void(bool activated)> done);
    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done);

    // The active value of the key, else its registered default, else the empty text.
    std::string GetString(const std::string& key) const;
    Info GetInfo() const;
    // Blocks until every queued operation has completed (tests).
    void WaitIdle();

private:
    bool ReadSource(std::map<std::string, std::string>& values, std::string& error) const;

    std::string source_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string> active_;
    std::map<std::string, std::string> defaults_;
    bool hasFetched_ = false;
    Info info_;
    std::unique_ptr<WorkerThread> worker_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/json/JsonCodec.h"

namespace Tollvar::FirebaseService {

// One remote record: its default and its live copy. The live copy is swapped under a small lock, so
// the worker thread can replace it while the main thread reads; a record once handed out never
// changes. (A plain mutex rather than std::atomic<std::shared_ptr>: libstdc++ 12's lock-free
// version is reported racy by ThreadSanitizer.)
template <class T>
class RemoteRecordSlot {
public:
    explicit RemoteRecordSlot(std::shared_ptr<const T> defaults) : defaults_(defaults), live_(std::move(defaults)) {}

    static constexpr const char* Key() { return T::kKey; }

    std::shared_ptr<const T> Get() const {
        std::lock_guard lock(mutex_);
        return live_;
    }
    const std::shared_ptr<const T>& Default() const { return defaults_; }
    std::string DefaultText() const { return engine::JsonCodec::Dump(engine::JsonCodec::Write(*defaults_)); }
    engine::JsonCodec::Json LiveJson() const { return engine::JsonCodec::Write(*Get()); }

    // Parses the text into a new record (missing members take the record's constructor values)
    // and makes it live. On failure the live record stays and `problem` says why.
    bool Apply(std::string_view text, std::string& problem) {
        try {
            auto parsed = std::make_shared<const T>(engine::JsonCodec::Parse<T>(text));
            Swap(std::move(parsed));
            return true;
        } catch (const engine::JsonCodec::Error& e) {
            problem = e.what();
            return false;
        }
    }

private:
    void Swap(std::shared_ptr<const T> record) {
        // The old record is released outside the lock: its last holder may be anywhere.
        {
            std::lock_guard lock(mutex_);
            live_.swap(record);
        }
    }

    std::shared_ptr<const T> defaults_;
    mutable std::mutex mutex_;
    std::shared_ptr<const T> live_;
};

}  // namespace Tollvar::FirebaseService

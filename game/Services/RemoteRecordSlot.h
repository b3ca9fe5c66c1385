#pragma once
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "Services/RemoteRanges.h"
#include "engine/json/BoundedJson.h"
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

    // Parses the text into a new record (missing members take the record's constructor values),
    // holds it to the remote ranges and makes it live. On failure (malformed, too deep, a value a
    // range refuses) the live record stays and `problem` says why.
    bool Apply(std::string_view text, std::string& problem) {
        engine::JsonCodec::Json json;
        try {
            json = engine::BoundedJson::Parse(text);
        } catch (const nlohmann::json::exception& e) {
            problem = std::string("malformed JSON: ") + e.what();
            return false;
        }
        if (!RemoteRanges::Apply(T::kKey, json, problem)) return false;
        try {
            T record{};
            engine::JsonCodec::Read(json, record);
            Swap(std::make_shared<const T>(std::move(record)));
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

/*
 * Keeps the whole preferences file as one JSON object in memory and answers reads from it. The
 * public methods reach that cache through Values(), which loads the file on first use and again
 * when its path changes. Setters change the cache first, then rewrite the complete file. The state
 * has no lock, so calls must not overlap between threads.
 */
#include "engine/json/BoundedJson.h"
#include "engine/storage/Preferences.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/JsonCodec.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

namespace engine {
namespace {
using Json = nlohmann::ordered_json;

struct PrefsState {
    std::string path;  // the file the cache was read from; re-read when the data folder changes
    Json values = Json::object();
    bool hookAdded = false;
};

PrefsState& S() {
    static PrefsState s;
    return s;
}

Json& Values() {
    auto& s = S();
    if (!s.hookAdded) {
        s.hookAdded = true;
        // Clearing the path makes the comparison below fail, so the next access after a reset
        // reads the file again.
        Application::AddResetHook([] { S().path.clear(); });
    }
    std::string path = DataFolder::File(Preferences::kFileName);
    if (s.path == path) return s.values;
    // Set before reading, so a missing or malformed file counts as loaded and is not read again on
    // each access.
    s.path = path;
    s.values = Json::object();
    if (auto text = FileIO::ReadAll(path)) {
        try {
            Json parsed = BoundedJson::Parse(*text);
            // Valid JSON such as [1,2] ends in the same catch as a parse error and leaves the
            // empty object.
            if (!parsed.is_object()) throw std::runtime_error("not a JSON object");
            s.values = std::move(parsed);
        } catch (const std::exception& e) {
            Log::Warning("Preferences file " + path + " is malformed and is read as empty: " + e.what());
        }
    }
    return s.values;
}

void Store(const std::string& key, Json value) {
    Json& values = Values();
    values[key] = std::move(value);
    std::string error;
    // After a failure the cache keeps the new value, so getters return it and the next successful
    // write includes it.
    if (!FileIO::WriteAtomic(S().path, values.dump(), &error))
        Log::Error("Preferences cannot be written to " + S().path + ": " + error);
}

// The pointer leads into the cache: use it before anything is set, deleted or re-read.
const Json* Find(const std::string& key) {
    Json& values = Values();
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}
}  // namespace

bool Preferences::HasKey(const std::string& key) { return Find(key) != nullptr; }

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json* v = Find(key);
    if (!v || !v->is_number_integer()) return fallback;
    auto n = v->get<long long>();
    // A stored 3000000000 is above INT32_MAX and gives the fallback, not a wrapped number.
    return n < INT32_MIN || n > INT32_MAX ? fallback : static_cast<int>(n);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json* v = Find(key);
    // is_number also accepts integers, so 3 stored by SetInt reads as 3.0.
    return v && v->is_number() ? v->get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    const Json* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : fallback;
}

void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }
void Preferences::SetFloat(const std::string& key, float value) { Store(key, JsonCodec::FloatToJson(value)); }
void Preferences::SetString(const std::string& key, const std::string& value) { Store(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    Json& values = Values();
    if (values.erase(key) == 0) return;
    std::string error;
    if (!FileIO::WriteAtomic(S().path, values.dump(), &error))
        Log::Error("Preferences cannot be written to " + S().path + ": " + error);
}

void Preferences::DeleteAll() {
    // Values() also brings S().path up to date, which the write below relies on.
    Values() = Json::object();
    std::string error;
    if (!FileIO::WriteAtomic(S().path, "{}", &error))
        Log::Error("Preferences cannot be written to " + S().path + ": " + error);
}

}  // namespace engine

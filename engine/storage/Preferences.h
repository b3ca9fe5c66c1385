#pragma once
#include <string>

namespace engine {

// A small key-value store of ints, floats and texts in "preferences.json" of the data folder.
// Every change is written at once (atomic replace). A key read as another type than it was
// stored gives the fallback. A malformed file is logged and read as empty.
class Preferences {
public:
    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static constexpr const char* kFileName = "preferences.json";
};

}  // namespace engine

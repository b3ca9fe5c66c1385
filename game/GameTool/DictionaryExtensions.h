#pragma once
#include <any>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace GameTool {

// Typed access to maps from text keys to values of any type (std::any).
class DictionaryExtensions {
public:
    // The value under key as T; a missing key or an empty value gives T's empty value, and a value
    // of another type is logged as an error and gives it too.
    template <class T, class Map>
    static T Get(const Map& map, const std::string& key) {
        auto it = map.find(key);
        if (it == map.end() || !it->second.has_value()) return T{};
        if (const T* value = std::any_cast<T>(&it->second)) return *value;
        engine::Log::Error("The value under '" + key + "' is not a " + engine::TypeName<T>());
        return T{};
    }

    // Stores value under key, replacing what was there.
    template <class T, class Map>
    static void Set(Map& map, const std::string& key, T value) {
        map[key] = std::any(std::move(value));
    }
};

}  // namespace GameTool

#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The JSON state written by --dump-state. Modules add named sections; the engine adds the
// active scene, clocks and the last log lines.
class StateDump {
public:
    using Section = std::function<nlohmann::ordered_json()>;
    static void AddSection(const std::string& name, Section section);
    static void RemoveSection(const std::string& name);
    static nlohmann::ordered_json Build();
    // Writes the dump to a file; false (logged) when it cannot be written.
    static bool WriteTo(const std::string& path);
};

}  // namespace engine

/*
 * Collects engine values and the results of registered callbacks into one JSON object and writes
 * it as indented text. Sections sit in a function-local static vector and the JSON type keeps
 * insertion order, so they appear as registered. The log is read last, after the sections have run
 * and their failures have been reported.
 */
#include "engine/core/StateDump.h"

#include <fstream>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/text/Utf8.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
std::vector<std::pair<std::string, StateDump::Section>>& Sections() {
    static std::vector<std::pair<std::string, StateDump::Section>> s;
    return s;
}
}  // namespace

void StateDump::AddSection(const std::string& name, Section section) {
    // Keeps names unique: adding a name again replaces the old section and moves it to the end.
    RemoveSection(name);
    Sections().emplace_back(name, std::move(section));
}

void StateDump::RemoveSection(const std::string& name) {
    std::erase_if(Sections(), [&](auto& s) { return s.first == name; });
}

nlohmann::ordered_json StateDump::Build() {
    nlohmann::ordered_json j;
    j["scene"] = SceneManager::GetActiveScene()->Name();
    j["time"] = Time::Now();
    j["unscaledTime"] = Time::UnscaledNow();
    j["frames"] = Time::FrameCount();
    j["timeScale"] = Time::TimeScale();
    for (auto& [name, section] : Sections()) {
        try {
            j[name] = section();
        } catch (const std::exception& e) {
            // A section that throws leaves null under its name, and the remaining sections still
            // run.
            j[name] = nullptr;
            Log::Error("State dump section " + name + " failed: " + e.what());
        }
    }
    // Log lines may quote bytes from files and the network: keep them readable and the dump valid.
    nlohmann::ordered_json log = nlohmann::ordered_json::array();
    for (const std::string& line : Log::History()) log.push_back(Utf8::Sanitize(line));
    j["log"] = std::move(log);
    return j;
}

bool StateDump::WriteTo(const std::string& path) {
    // Sections may hold texts from saved files too; the dump replaces bytes that are not UTF-8.
    std::string text = Build().dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("Cannot write the state dump to " + path);
        return false;
    }
    out << text << '\n';
    return bool(out);
}

}  // namespace engine

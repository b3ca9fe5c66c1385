/*
 * Finds a device identifier by trying sources in turn and moving on when one is missing or empty.
 * The result is not kept here, so a path set through SetMachineIdPath counts from the next call.
 */
#include "engine/device/DeviceInfo.h"

#include "engine/core/Application.h"
#include "engine/storage/FileIO.h"

namespace engine {
namespace {
std::string& MachineIdPath() {
    static std::string path = "/etc/machine-id";
    return path;
}

std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\v\f";
    auto first = text.find_first_not_of(space);
    // Text of nothing but whitespace becomes empty, which sends UniqueIdentifier on to the
    // fallback.
    if (first == std::string::npos) return "";
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}
}  // namespace

std::string DeviceInfo::UniqueIdentifier() {
    if (std::string id = Application::Setting("device-id"); !id.empty()) return id;
    if (auto text = FileIO::ReadAll(MachineIdPath())) {
        if (std::string id = Trim(*text); !id.empty()) return id;
    }
    return kFallbackIdentifier;
}

void DeviceInfo::SetMachineIdPath(const std::string& path) { MachineIdPath() = path; }

}  // namespace engine

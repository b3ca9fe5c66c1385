#pragma once
#include <string>

namespace engine {

// The device's unique identifier: the "device-id" setting (--device-id) when given, otherwise
// the trimmed /etc/machine-id, otherwise a fixed fallback. Never empty.
class DeviceInfo {
public:
    static std::string UniqueIdentifier();
    // For tests: where the machine identifier is read from.
    static void SetMachineIdPath(const std::string& path);

    static constexpr const char* kFallbackIdentifier = "unknown-device";
};

}  // namespace engine

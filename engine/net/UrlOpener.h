#pragma once
#include <string>

namespace engine {

// Opens an address with the desktop's opener (xdg-open), started as an argument vector, never
// through a shell. Only http, https and market addresses are opened; anything else is refused
// with a log line. Returns whether the opener was started.
class UrlOpener {
public:
    static bool Open(const std::string& url);
    static bool IsAllowed(const std::string& url);
    // Records addresses instead of starting the opener (tests, headless runs).
    static void SetDryRun(bool dryRun);
    static const std::string& LastOpened();
};

}  // namespace engine

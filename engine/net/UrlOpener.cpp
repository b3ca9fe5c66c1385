/*
 * Checks an address, then hands it to xdg-open in a child process without waiting for it. The
 * dry-run flag, the last address and the running children share one resettable state. Children are
 * reaped at the next real start.
 */
#include "engine/net/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ResetState.h"
#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

struct State {
    bool dryRun = false;
    std::string last;
    std::vector<pid_t> children;  // openers not yet reaped
};

State& Shared() { return ResetState<State>(); }

std::string Scheme(const std::string& url) {
    auto colon = url.find(':');
    if (colon == std::string::npos) return "";
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    return scheme;
}

// The opener hands over and exits at once; reap finished ones without blocking the frame.
void ReapFinished(State& state) {
    std::erase_if(state.children, [](pid_t pid) {
        int status = 0;
        // waitpid gives 0 while the child runs; its pid (reaped) or -1 (nothing to wait for) drops
        // the entry.
        return waitpid(pid, &status, WNOHANG) != 0;
    });
}

}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
    // Control characters are refused anywhere in the address, not just in the scheme.
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7f) return false;
    std::string scheme = Scheme(url);
    return scheme == "http" || scheme == "https" || scheme == "market";
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsAllowed(url)) {
        Log::Warning("UrlOpener: refused to open an address that is not http, https or market");
        return false;
    }
    State& state = Shared();
    // Recorded before the start is tried, so LastOpened also gives an address whose opener failed
    // to start, but not a refused one.
    state.last = url;
    if (state.dryRun || Application::IsHeadless()) {
        Log::Info("UrlOpener: would open " + url);
        return true;
    }
    // The address starts with its scheme, so the opener can never read it as an option.
    std::string program = "xdg-open";
    // argv needs writable char pointers, hence the local copies.
    std::string arg = url;
    char* argv[] = {program.data(), arg.data(), nullptr};
    ReapFinished(state);
    pid_t pid = 0;
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("UrlOpener: could not start xdg-open");
        return false;
    }
    state.children.push_back(pid);
    return true;
}

void UrlOpener::SetDryRun(bool dryRun) { Shared().dryRun = dryRun; }
const std::string& UrlOpener::LastOpened() { return Shared().last; }

}  // namespace engine

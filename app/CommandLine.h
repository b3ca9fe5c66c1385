#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the desktop program was asked to do.
struct AppOptions {
    bool headless = false;
    bool audio = false;  // sound on the device even when headless
    bool help = false;
    bool checkContent = false;
    std::string dataDir;
    std::optional<uint32_t> seed;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::string scene = "SplashScene";
    std::string dumpState;
    std::string deviceId;
    std::string script;
    std::string screenshot;  // PNG of the last frame, written at exit
    std::string remoteConfig;
    bool offline = false;
    std::string ads;  // empty: asked in the window, nofill headless
    bool verbose = false;  // the debug lines too
    std::string autoplay;  // empty: no automatic player; else on, off or nosteer

    // The stand-in ad networks' mode of this run: --ads, else the window's or the headless default.
    std::string AdsMode() const;
};

// Parses the command line. On failure `error` holds a one-line message naming the option.
class CommandLine {
public:
    struct Result {
        bool ok = true;
        std::string error;
        AppOptions options;
    };
    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

}  // namespace app

#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace app {

// Runs an automation script between frames: one command a line, blank lines and lines starting
// with '#' ignored. `wait S` lets S seconds of frames pass; every other command runs at once, in
// order. A command that fails ends the script with status 3 and says why.
class ScriptRunner {
public:
    struct Command {
        int line = 0;
        std::string name;
        std::vector<std::string> args;
        double seconds = 0;  // of `wait`, read once when the script is loaded
    };
    // Runs one command; returns an error text (empty on success).
    using Handler = std::function<std::string(const std::vector<std::string>& args)>;
    // Whether the command can run before this frame; when not, it (and everything after it)
    // waits for the next frame.
    using Gate = std::function<bool(const std::vector<std::string>& args)>;

    // Parses a script; false with `error` naming the line when it is malformed.
    bool Load(const std::string& text, std::string& error);
    static constexpr size_t kMaxScriptBytes = 1 << 20;
    bool LoadFile(const std::string& path, std::string& error);
    void SetHandler(const std::string& command, Handler handler, Gate gate = {});
    bool HasHandler(const std::string& command) const { return handlers_.count(command) != 0; }

    // Called once before each frame with the current clock; runs the commands that are due.
    // Returns false once the script has failed (see Error()).
    bool BeforeFrame(double now);
    bool Finished() const { return next_ >= commands_.size() && waitUntil_ <= lastNow_; }
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    bool QuitRequested() const { return quit_; }

private:
    struct Entry {
        Handler run;
        Gate gate;
    };
    std::vector<Command> commands_;
    std::map<std::string, Entry> handlers_;
    size_t next_ = 0;
    double waitUntil_ = -1;
    double lastNow_ = 0;
    bool quit_ = false;
    std::string error_;
};

}  // namespace app

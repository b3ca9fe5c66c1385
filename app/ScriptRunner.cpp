/*
 * Reads a script into a list of commands and carries them out in order between frames. `wait` and
 * `quit` belong to the runner and are checked while loading; other commands go to handlers by
 * name, so a wrong name or argument shows only when its turn comes. BeforeFrame moves one position
 * through the list and pauses at an unfinished wait or a closed gate.
 */
#include "ScriptRunner.h"

#include <sstream>

#include "NumberText.h"
#include "engine/storage/FileIO.h"

namespace app {
namespace {
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}

// The problem with a command the runner itself carries out; empty when it is well formed.
std::string CheckOwnCommand(ScriptRunner::Command& c) {
    if (c.name == "wait") {
        if (c.args.size() != 1 || !NumberText::ParseFinite(c.args[0], c.seconds) || c.seconds < 0)
            return "wait needs one number of seconds, 0 or more";
    } else if (c.name == "quit") {
        if (!c.args.empty()) return "quit takes nothing after it";
    }
    return {};
}
}  // namespace

bool ScriptRunner::Load(const std::string& text, std::string& error) {
    commands_.clear();
    next_ = 0;
    // Lies below a clock that starts at 0, so the first command is due at once.
    waitUntil_ = -1;
    quit_ = false;
    error_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = Split(line);
        if (words.empty() || words[0][0] == '#') continue;
        Command c{number, words[0], {words.begin() + 1, words.end()}};
        if (std::string problem = CheckOwnCommand(c); !problem.empty()) {
            error = "line " + std::to_string(number) + ": " + problem;
            return false;
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
    // A regular file of a sane size only: a folder, a FIFO, a device or a huge file is refused
    // without waiting on it or reading it to the end.
    std::string why;
    auto text = engine::FileIO::ReadAll(path, &why, kMaxScriptBytes);
    if (!text) {
        error = "cannot read the script " + path + ": " + why;
        return false;
    }
    return Load(*text, error);
}

// A second call for the same name replaces the handler. One set for `wait` or `quit` is never
// reached, since BeforeFrame deals with those first.
void ScriptRunner::SetHandler(const std::string& command, Handler handler, Gate gate) {
    handlers_[command] = {std::move(handler), std::move(gate)};
}

bool ScriptRunner::BeforeFrame(double now) {
    lastNow_ = now;
    if (Failed()) return false;
    while (next_ < commands_.size() && now + 1e-9 >= waitUntil_) {
        const Command& c = commands_[next_];
        if (c.name == "wait") {
            // Counted from this frame's clock, so waits round up to whole frames: with 1/60 s
            // frames, two `wait 0.01` in a row take two frames. `wait 0` continues within the same
            // frame.
            waitUntil_ = now + c.seconds;
            ++next_;
            continue;
        }
        if (c.name == "quit") {
            ++next_;
            quit_ = true;
            return true;
        }
        auto it = handlers_.find(c.name);
        // A closed gate leaves next_ where it is, so the same command is tried again next frame
        // and the order holds.
        if (it != handlers_.end() && it->second.gate && !it->second.gate(c.args)) return true;
        ++next_;
        std::string err = it == handlers_.end() ? "unknown command " + c.name : it->second.run(c.args);
        if (!err.empty()) {
            error_ = "line " + std::to_string(c.line) + " (" + c.name + "): " + err;
            return false;
        }
    }
    return true;
}

}  // namespace app

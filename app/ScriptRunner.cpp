#include "ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace app {
namespace {
std::vector<std::string> Split(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string w;
    while (in >> w) words.push_back(w);
    return words;
}
}  // namespace

bool ScriptRunner::Load(const std::string& text, std::string& error) {
    commands_.clear();
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        auto words = Split(line);
        if (words.empty() || words[0][0] == '#') continue;
        Command c{number, words[0], {words.begin() + 1, words.end()}};
        if (c.name == "wait") {
            double s = -1;
            const std::string arg = c.args.empty() ? "" : c.args[0];
            auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), s);
            if (c.args.size() != 1 || ec != std::errc() || end != arg.data() + arg.size() || !(s >= 0)) {
                error = "line " + std::to_string(number) + ": wait needs a number of seconds";
                return false;
            }
            c.seconds = s;
        }
        commands_.push_back(std::move(c));
    }
    return true;
}

bool ScriptRunner::LoadFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return Load(ss.str(), error);
}

void ScriptRunner::SetHandler(const std::string& command, Handler handler) { handlers_[command] = std::move(handler); }

bool ScriptRunner::BeforeFrame(double now) {
    lastNow_ = now;
    if (Failed()) return false;
    while (next_ < commands_.size() && now + 1e-9 >= waitUntil_) {
        const Command& c = commands_[next_++];
        if (c.name == "wait") {
            waitUntil_ = now + c.seconds;
            continue;
        }
        if (c.name == "quit") {
            quit_ = true;
            return true;
        }
        auto it = handlers_.find(c.name);
        std::string err = it == handlers_.end() ? "unknown command " + c.name : it->second(c.args);
        if (!err.empty()) {
            error_ = "line " + std::to_string(c.line) + " (" + c.name + "): " + err;
            return false;
        }
    }
    return true;
}

}  // namespace app

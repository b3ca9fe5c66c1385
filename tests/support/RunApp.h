#pragma once
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"

// Runs the desktop program with arguments and reports its exit status and output (stdout+stderr).
struct AppRun {
    int status = -1;
    std::string output;
};

// `prefix` goes before the program on the shell line: "cd DIR &&", "env -u DISPLAY", ...
inline AppRun RunApp(const std::string& args, const std::string& prefix = "") {
    AppRun run;
    std::string cmd = prefix + " " + std::string(NC_APP_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) run.output.append(buf, n);
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

inline nlohmann::json ReadJson(const std::string& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return nlohmann::json::parse(ss.str(), nullptr, false);
}

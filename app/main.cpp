/*
 * Parses the command line, then ends at the first case that applies: a parse error gives status 2,
 * help gives 0, the content check returns its own result, and otherwise the desktop app runs.
 */
#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "DesktopApp.h"
#include "Boot/GameContentCheck.h"
#include "GameTool/Content/ContentCheck.h"

namespace {
void OnSignal(int) { app::DesktopApp::RequestStop(); }
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::CommandLine::Parse(args);
    if (!parsed.ok) {
        std::fprintf(stderr, "nightcrew: %s\n", parsed.error.c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(app::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.checkContent) return Boot::GameContentCheck::ForGame().Run(std::cout);
    // Reached only when the app will run, so SIGINT keeps its earlier handling during the content
    // check.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    int status = app::DesktopApp::Run(parsed.options);
    SDL_Quit();  // also ends what SDL started on the side (its D-Bus connection)
    return status;
}

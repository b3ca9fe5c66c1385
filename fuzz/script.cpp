// The automation script parser and its command arguments: the input as a script, loaded and run
// with the real commands over an empty engine. Commands that write files are stubbed out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::Application::SetHeadless(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    app::ScriptRunner runner;
    std::string error;
    if (!runner.Load(fuzz::Text(data, size), error)) return 0;
    app::ScriptCommands::Install(runner);
    auto stub = [](const std::vector<std::string>&) { return std::string(); };
    runner.SetHandler("dump", stub);
    runner.SetHandler("screenshot", stub);
    double now = 0;
    for (int frame = 0; frame < 64 && !runner.Finished() && runner.BeforeFrame(now); ++frame) {
        engine::Application::Step(1);
        now += 1e3;  // every wait of a sane length has passed by the next frame
    }
    engine::Application::Reset();
    return 0;
}

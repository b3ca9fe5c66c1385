#include "DesktopApp.h"

#include "ScriptCommands.h"
#include "ScriptRunner.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "GameTool/GameScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRenderer.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"

namespace app {
namespace {
std::atomic<bool> stopRequested{false};

// The automation script of --script, when one was given.
ScriptRunner* script = nullptr;

// Runs the script's due commands; false when the loop must stop (failed or asked to quit).
bool StepScript() {
    if (!script) return true;
    if (!script->BeforeFrame(engine::Time::UnscaledNow())) return false;
    return !script->QuitRequested();
}

bool LimitReached(const AppOptions& o, long framesRun) {
    if (o.frames && framesRun >= *o.frames) return true;
    // Headless with a script and no other limit: stop when the script is done.
    if (script && o.headless && !o.frames && !o.seconds && script->Finished()) return true;
    // The clock of --seconds is real time (fixed 1/60 s steps when headless), so a paused game ends too.
    if (o.seconds && engine::Time::UnscaledNow() + 1e-6 >= *o.seconds) return true;
    return false;
}

// Writes the --screenshot file, if one was asked for; false when that fails.
bool WriteScreenshot(const AppOptions& o) {
    return o.screenshot.empty() || engine::RenderSystem::SaveScreenshot(o.screenshot);
}

int RunHeadless(const AppOptions& o) {
    // Drawing costs nothing without a screenshot; with one (or a script, which may take some),
    // frames are drawn off screen.
    if (o.screenshot.empty() && o.script.empty())
        engine::RenderSystem::Install(std::make_unique<engine::NullRenderer>());
    else
        engine::RenderSystem::Install(std::make_unique<engine::OffscreenRenderer>());
    long frames = 0;
    while (!stopRequested && !engine::Application::QuitRequested() && !LimitReached(o, frames)) {
        if (!StepScript()) break;
        engine::Application::Frame(engine::Application::kHeadlessFrame);
        ++frames;
    }
    int status = WriteScreenshot(o) ? 0 : 1;
    engine::RenderSystem::Shutdown();
    return status;
}

int RunWindow(const AppOptions& o) {
    engine::Window window;
    if (!window.Open("Night Crew", 540, 960)) {
        std::fprintf(stderr, "nightcrew: no display available; use --headless\n");
        return 1;
    }
    engine::RenderSystem::Install(std::make_unique<engine::WindowRenderer>(window));
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (!stopRequested && !engine::Application::QuitRequested() && !LimitReached(o, frames)) {
        bool open = window.PollEvents([](const SDL_Event& e) { engine::SdlInput::Feed(e); });
        if (!open || !StepScript()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Application::Frame(std::min(dt, 0.1f));
        ++frames;
        int fps = std::max(1, engine::Application::TargetFrameRate());
        auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
    int status = WriteScreenshot(o) ? 0 : 1;
    engine::RenderSystem::Shutdown();  // its textures belong to the window's renderer
    return status;
}
}  // namespace

void DesktopApp::RequestStop() { stopRequested = true; }

int DesktopApp::Run(const AppOptions& o) {
    stopRequested = false;
    engine::Application::SetHeadless(o.headless);
    engine::Random::Seed(o.seed ? *o.seed : (o.headless ? 12345u : uint32_t(std::random_device{}())));
    if (!o.dataDir.empty()) engine::Application::SetSetting("data-dir", o.dataDir);
    if (!o.deviceId.empty()) engine::Application::SetSetting("device-id", o.deviceId);
    if (!o.remoteConfig.empty()) engine::Application::SetSetting("remote-config", o.remoteConfig);
    engine::DataFolder::SetApplicationName("nightcrew");

    GameTool::RegisterGameScenes();
    if (!engine::SceneManager::HasScene(o.scene)) {
        std::fprintf(stderr, "nightcrew: --scene has no scene named '%s'\n", o.scene.c_str());
        return 2;
    }
    if (std::string why; engine::DataFolder::Lock(&why) == engine::DataFolder::LockResult::InUse) {
        std::fprintf(stderr, "nightcrew: the data folder %s is in use by another instance\n",
                     engine::DataFolder::Path().c_str());
        return 2;
    } else if (!why.empty()) {
        engine::Log::Warning("Data folder not locked: " + why);
    }
    ScriptRunner runner;
    if (!o.script.empty()) {
        std::string error;
        if (!runner.LoadFile(o.script, error)) {
            std::fprintf(stderr, "nightcrew: --script %s\n", error.c_str());
            return 2;
        }
        ScriptCommands::Install(runner);
        script = &runner;
    }
    engine::AudioSystem::Start(!o.headless || o.audio);
    engine::SceneManager::LoadScene(o.scene);

    int status = o.headless ? RunHeadless(o) : RunWindow(o);

    if (script && script->Failed()) {
        std::fprintf(stderr, "nightcrew: script failed at %s\n", script->Error().c_str());
        status = 3;
    }
    script = nullptr;
    engine::Lifecycle::BroadcastQuit();
    if (!o.dumpState.empty() && !engine::StateDump::WriteTo(o.dumpState)) status = status ? status : 1;
    engine::Application::Reset();
    engine::AudioSystem::Shutdown();
    return status;
}

}  // namespace app

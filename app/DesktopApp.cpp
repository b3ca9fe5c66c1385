#include "DesktopApp.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "GameTool/GameScenes.h"
#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/platform/Window.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"

namespace app {
namespace {
std::atomic<bool> stopRequested{false};

bool LimitReached(const AppOptions& o, long framesRun) {
    if (o.frames && framesRun >= *o.frames) return true;
    // The clock of --seconds is real time (fixed 1/60 s steps when headless), so a paused game ends too.
    if (o.seconds && engine::Time::UnscaledNow() + 1e-6 >= *o.seconds) return true;
    return false;
}

void RunHeadless(const AppOptions& o) {
    long frames = 0;
    while (!stopRequested && !engine::Application::QuitRequested() && !LimitReached(o, frames)) {
        engine::Application::Frame(engine::Application::kHeadlessFrame);
        ++frames;
    }
}

int RunWindow(const AppOptions& o) {
    engine::Window window;
    if (!window.Open("Night Crew", 540, 960)) {
        std::fprintf(stderr, "nightcrew: no display available; use --headless\n");
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    long frames = 0;
    while (!stopRequested && !engine::Application::QuitRequested() && !LimitReached(o, frames)) {
        bool open = window.PollEvents([](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                engine::Application::SetFocused(true);
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                engine::Application::SetFocused(false);
        });
        if (!open) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Application::Frame(std::min(dt, 0.1f));
        ++frames;
        SDL_SetRenderDrawColor(window.Renderer(), 18, 20, 32, 255);
        SDL_RenderClear(window.Renderer());
        SDL_RenderPresent(window.Renderer());
        int fps = std::max(1, engine::Application::TargetFrameRate());
        auto frameEnd = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        std::this_thread::sleep_until(frameEnd);
    }
    return 0;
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
    engine::SceneManager::LoadScene(o.scene);

    int status = o.headless ? (RunHeadless(o), 0) : RunWindow(o);

    engine::Lifecycle::BroadcastQuit();
    if (!o.dumpState.empty() && !engine::StateDump::WriteTo(o.dumpState)) status = status ? status : 1;
    engine::Application::Reset();
    return status;
}

}  // namespace app

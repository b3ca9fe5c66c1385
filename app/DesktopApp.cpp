#include "DesktopApp.h"

#include "ScriptCommands.h"
#include "ScriptRunner.h"
#include "StartChecks.h"
#include "autoplay/AutoPlayer.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>

#include "Boot/GameScenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/SoundCardMessages.h"
#include "engine/platform/Window.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowRenderer.h"
#include "engine/services/ads/AdScript.h"
#include "engine/storage/DataFolder.h"
#include "engine/time/Time.h"

namespace app {
namespace {
std::atomic<bool> stopRequested{false};

// The automation script of --script, when one was given.
ScriptRunner* script = nullptr;

// The automatic player of --autoplay, when one was asked for.
autoplay::AutoPlayer* autoPlayer = nullptr;

// Start-up refusals: one line on stderr and the exit status.
int Refuse(const std::string& line, int status) {
    std::fprintf(stderr, "nightcrew: %s\n", line.c_str());
    return status;
}

// Feeds the automatic player's input and runs the script's due commands; false when the loop
// must stop (the script failed or asked to quit).
bool StepAutomation() {
    if (autoPlayer) autoPlayer->BeforeFrame();
    if (!script) return true;
    if (!script->BeforeFrame(engine::Time::UnscaledNow())) return false;
    return !script->QuitRequested();
}

bool LimitReached(const AppOptions& o, long framesRun) {
    if (o.frames && framesRun >= *o.frames) return true;
    // Headless, the automatic player's night ends the run once its result has settled.
    if (autoPlayer && o.headless && autoPlayer->Finished()) return true;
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
        if (!StepAutomation()) break;
        engine::Application::Frame(engine::Application::kHeadlessFrame);
        if (++frames == 1) engine::Application::AnnounceFocus();
    }
    int status = WriteScreenshot(o) ? 0 : 1;
    engine::RenderSystem::Shutdown();
    return status;
}

// The window's loop: events, the script, a frame, then a wait for the next frame's turn, so a
// static menu costs its drawing and no more.
int RunWindow(const AppOptions& o, engine::Window& window) {
    engine::RenderSystem::Install(std::make_unique<engine::WindowRenderer>(window));
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    engine::FramePacer pacer;
    long frames = 0;
    while (!stopRequested && !engine::Application::QuitRequested() && !LimitReached(o, frames)) {
        bool open = window.PollEvents([](const SDL_Event& e) { engine::SdlInput::Feed(e); });
        if (!open || !StepAutomation()) break;
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        engine::Application::Frame(std::min(dt, 0.1f));
        if (++frames == 1) engine::Application::AnnounceFocus();
        pacer.WaitForNextFrame(engine::Application::TargetFrameRate(), window.HasVsync());
    }
    int status = WriteScreenshot(o) ? 0 : 1;
    engine::RenderSystem::Shutdown();  // its textures belong to the window's renderer
    return status;
}

void ApplySettings(const AppOptions& o) {
    engine::Application::SetHeadless(o.headless);
    engine::Random::Seed(o.seed ? *o.seed : (o.headless ? 12345u : uint32_t(std::random_device{}())));
    if (!o.dataDir.empty()) engine::Application::SetSetting("data-dir", o.dataDir);
    if (!o.deviceId.empty()) engine::Application::SetSetting("device-id", o.deviceId);
    if (!o.remoteConfig.empty()) engine::Application::SetSetting("remote-config", o.remoteConfig);
    if (o.offline) engine::Application::SetSetting("offline", "1");
    engine::AdScript::SetMode(o.AdsMode());
    engine::Log::SetLevel(o.verbose ? engine::LogLevel::Debug : engine::LogLevel::Info);
    engine::DataFolder::SetApplicationName("nightcrew");
}

// Everything the run needs before the first scene loads: false with the exit status when the
// program must stop at once (nothing has been written but the data folder).
bool Prepare(const AppOptions& o, ScriptRunner& runner, engine::Window& window, int& status) {
    if (std::string problem = StartChecks::Problem(o); !problem.empty()) {
        status = Refuse(problem, 2);
        return false;
    }
    // One program per data folder: two would write over each other's keys.
    if (std::string why; engine::DataFolder::Lock(&why) == engine::DataFolder::LockResult::InUse) {
        status = Refuse("the data folder " + engine::DataFolder::Path() + " is in use by another instance", 2);
        return false;
    } else if (!why.empty()) {
        engine::Log::Warning("Data folder not locked: " + why);
    }
    if (!o.script.empty()) {
        std::string error;
        if (!runner.LoadFile(o.script, error)) {
            // Checked before anything runs, like every other option: status 2.
            status = Refuse("--script " + error, 2);
            return false;
        }
        ScriptCommands::Install(runner);
    }
    std::string why;
    if (!o.headless && !window.Open({.title = "Night Crew", .width = 540, .height = 960}, &why)) {
        status = Refuse(why + "; run with --headless", 2);
        return false;
    }
    return true;
}
}  // namespace

void DesktopApp::RequestStop() { stopRequested = true; }

int DesktopApp::Run(const AppOptions& o) {
    // The log level is the run's: whoever called gets theirs back, however the run ends.
    struct LevelBack {
        engine::LogLevel old = engine::Log::Level();
        ~LevelBack() { engine::Log::SetLevel(old); }
    } levelBack;
    stopRequested = false;
    ApplySettings(o);
    GameTool::RegisterGameScenes();
    ScriptRunner runner;
    engine::Window window;
    int status = 0;
    if (!Prepare(o, runner, window, status)) return status;
    if (!o.script.empty()) script = &runner;
    std::unique_ptr<autoplay::AutoPlayer> player;
    if (autoplay::AutoPlayer::Mode mode; autoplay::AutoPlayer::ParseMode(o.autoplay, mode)) {
        player = std::make_unique<autoplay::AutoPlayer>(mode);
        autoPlayer = player.get();
    }

    bool device = !o.headless || o.audio;
    if (device) engine::SoundCardMessages::SilenceWithoutSoundCard();
    engine::AudioSystem::Start(device);
    engine::SceneManager::LoadScene(o.scene);

    status = o.headless ? RunHeadless(o) : RunWindow(o, window);

    if (script && script->Failed()) {
        std::fprintf(stderr, "nightcrew: script failed at %s\n", script->Error().c_str());
        status = 3;
    }
    script = nullptr;
    autoPlayer = nullptr;
    player.reset();
    engine::Lifecycle::BroadcastQuit();
    if (!o.dumpState.empty() && !engine::StateDump::WriteTo(o.dumpState)) status = status ? status : 1;
    engine::Application::Reset();
    engine::AudioSystem::Shutdown();
    return status;
}

}  // namespace app

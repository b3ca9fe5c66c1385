// Cold start: the desktop program from process start to its first drawn splash frame (headless,
// drawn by the off-screen backend and written out), and the whole headless start-up from the
// splash to the home scene with the curtain gone, counted in frames of 1/60 s: a later start
// (the profile's files exist) and a first start (an empty data folder each time).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Boot/GameScenes.h"
#include "GameTool/Scenes/LoadingTransitionFX.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/net/Reachability.h"

// POSIX has the program declare this itself; handing it to posix_spawn gives the child the same
// environment as the benchmark.
extern char** environ;

namespace {

// The process id keeps benchmark processes running side by side apart. Within one process every
// call returns the same folder, so each benchmark removes it at its end and the next call creates
// it again.
std::filesystem::path Scratch() {
    auto dir = std::filesystem::temp_directory_path() / ("nc_bench_startup_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    return dir;
}

// One iteration is a spawn and a wait, so the time also covers writing the picture and the exit of
// the process. The iterations share one data folder.
void BM_ProcessStartToFirstSplashFrame(benchmark::State& state) {
    // Linux resolves this link to the running binary, so nightcrew must lie in the same folder as
    // the benchmark.
    auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "nightcrew";
    auto dir = Scratch();
    std::vector<std::string> args = {program.string(), "--headless", "--frames", "1", "--data-dir",
                                     (dir / "data").string(), "--screenshot", (dir / "first.png").string()};
    std::vector<char*> argv;
    // The pointers lead into the strings of args, which must stay unchanged until the last spawn;
    // the null after them marks the end of the list.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", 0, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        // posix_spawn returns its error number directly, so zero is success.
        if (posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start nightcrew");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal fails the first test, and its exit status is then not read.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("nightcrew failed");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ProcessStartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

// Reset, settings, scene registration and scene load run again in every iteration, inside the
// measured time; only the deletion of the data folder is kept out of it.
void StartUpToHome(benchmark::State& state, bool firstStart) {
    engine::Log::SetEcho(false);
    auto dir = Scratch();
    long frames = 0;
    for (auto _ : state) {
        if (firstStart) {
            state.PauseTiming();
            std::filesystem::remove_all(dir / "data");
            state.ResumeTiming();
        }
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        engine::Application::SetSetting("data-dir", (dir / "data").string());
        engine::Reachability::SetOverride(true);
        GameTool::RegisterGameScenes();
        engine::SceneManager::LoadScene("SplashScene");
        frames = 0;
        // The scene's name is tested before the curtain, so the curtain is asked for only once the
        // home scene is active.
        auto home = [] {
            auto* scene = engine::SceneManager::GetActiveScene();
            return scene && scene->Name() == "HomeScene" && !GameTool::LoadingTransitionFX::Instance()->IsShowing();
        };
        // Gives up after 1800 frames, 30 s at 60 frames a second, so a start that never gets home
        // still ends; the counter then reads 1800.
        while (!home() && frames < 60 * 30) {
            engine::Application::Step(1);
            ++frames;
        }
    }
    // The count starts again in each iteration, so this reports the last one.
    state.counters["frames"] = double(frames);
    engine::Application::SetSetting("data-dir", "");
    engine::Application::Reset();
    std::filesystem::remove_all(dir);
}

void BM_HeadlessStartUpToHome(benchmark::State& state) { StartUpToHome(state, false); }
BENCHMARK(BM_HeadlessStartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_HeadlessFirstStartUpToHome(benchmark::State& state) { StartUpToHome(state, true); }
BENCHMARK(BM_HeadlessFirstStartUpToHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

/*
 * Drives the program one frame at a time over a process-wide table of callbacks. Registration
 * keeps the table sorted by order, and each system stage of a frame walks a shared snapshot of it,
 * running the entries of its phase. Frame fixes the sequence between those stages and the scene,
 * dispatcher and Lifecycle calls. Settings, focus and the quit flag live in the same state object,
 * and one id counter serves both systems and reset hooks.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/time/MainThreadDispatcher.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// Held by shared pointer in both the live table and the snapshots, so setting `removed` through
// one is seen through the other.
struct System {
    int id;
    FramePhase phase;
    int order;
    std::function<void()> fn;
    bool removed = false;
};
using SystemList = std::vector<std::shared_ptr<System>>;
struct AppState {
    SystemList systems;
    // What the frame walks: rebuilt only when systems come or go, so that a frame copies nothing
    // and a system may add or remove systems while it runs.
    std::shared_ptr<const SystemList> snapshot = std::make_shared<SystemList>();
    bool snapshotDirty = false;
    int nextId = 1;
    std::map<int, std::function<void()>> resetHooks;
    int targetFrameRate = 60;
    bool headless = false;
    bool focused = true;
    bool quit = false;
    std::map<std::string, std::string> settings;
};
// Built on first use, so code running during static initialisation can already register systems
// and hooks.
AppState& S() {
    static AppState s;
    return s;
}

// The caller's shared pointer keeps its list alive even when a system changes the table and a
// later call replaces the snapshot. Such changes show from the next RunSystems on, which may be a
// later phase of the same frame.
std::shared_ptr<const SystemList> Snapshot() {
    auto& s = S();
    if (s.snapshotDirty) {
        s.snapshot = std::make_shared<SystemList>(s.systems);
        s.snapshotDirty = false;
    }
    return s.snapshot;
}

void RunSystems(FramePhase phase) {
    auto systems = Snapshot();
    for (auto& sys : *systems) {
        if (sys->phase != phase || sys->removed) continue;
        // A standard exception ends only this system's turn: the rest of the phase still runs, and
        // the system is called again next time.
        try {
            sys->fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("Frame system failed: ") + e.what());
        }
    }
}
}  // namespace

int Application::AddSystem(FramePhase phase, std::function<void()> system, int order) {
    auto& s = S();
    int id = s.nextId++;
    s.systems.push_back(std::make_shared<System>(System{id, phase, order, std::move(system)}));
    // Stable, so equal orders keep their registration order: orders 0, 5, 0 run as first, third,
    // second.
    std::stable_sort(s.systems.begin(), s.systems.end(), [](auto& a, auto& b) { return a->order < b->order; });
    s.snapshotDirty = true;
    return id;
}

int Application::AddSystem(FramePhase phase, const Ref<Component>& owner, std::function<void()> system, int order) {
    // The wrapper needs its own id to remove itself, but the id exists only once AddSystem
    // returns; the shared int is filled in then.
    auto id = std::make_shared<int>(0);
    *id = AddSystem(
        phase,
        [owner, id, system = std::move(system)] {
            Component* c = owner.Get();
            if (!c) {
                // The snapshot being walked still owns this entry, so the running function
                // outlives its removal from the table.
                RemoveSystem(*id);
                return;
            }
            if (c->IsActiveAndEnabled()) system();
        },
        order);
    return *id;
}

void Application::RemoveSystem(int id) {
    auto& s = S();
    std::erase_if(s.systems, [id, &s](auto& sys) {
        if (sys->id != id) return false;
        sys->removed = true;  // a frame walking an older snapshot skips it
        s.snapshotDirty = true;
        return true;
    });
}

void Application::Frame(float realDelta) {
    Time::BeginFrame(realDelta);
    SceneManager::ProcessPendingLoads();
    RunSystems(FramePhase::Input);
    MainThreadDispatcher::Drain();
    Lifecycle::RunPendingStarts();
    while (Time::ConsumeFixedStep()) {
        Time::BeginFixedStep();
        Lifecycle::RunFixedUpdates();
        RunSystems(FramePhase::FixedStep);
        Time::EndFixedStep();
    }
    // Starts queued during the fixed steps run here, ahead of this frame's updates.
    Lifecycle::RunPendingStarts();
    Lifecycle::RunUpdates();
    Lifecycle::RunRoutines(RoutineScheduler::Routines);
    RunSystems(FramePhase::Animation);
    RunSystems(FramePhase::Tweens);
    Lifecycle::RunLateUpdates();
    RunSystems(FramePhase::CameraFollow);
    RunSystems(FramePhase::Draw);
    Lifecycle::RunRoutines(RoutineScheduler::EndOfFrame);
    // Comes after drawing and the end-of-frame routines, so destruction queued earlier in the
    // frame is carried out once those stages are over.
    Lifecycle::ProcessDestroyQueue();
    Lifecycle::FreeGraveyard();
    SceneManager::FreeUnloaded();
}

void Application::Step(int frames, float delta) {
    for (int i = 0; i < frames; ++i) Frame(delta);
}

void Application::Reset() {
    SceneManager::Reset(true);
    Lifecycle::Reset();
    MainThreadDispatcher::Clear();
    Time::Reset();
    // Walks a copy, so a hook may register another without disturbing the loop; the new one first
    // runs at the next Reset. Ids ascend, so hooks run in registration order.
    auto hooks = S().resetHooks;
    for (auto& [id, hook] : hooks) hook();
    S().quit = false;
    S().focused = true;
}

int Application::AddResetHook(std::function<void()> hook) {
    int id = S().nextId++;
    S().resetHooks[id] = std::move(hook);
    return id;
}

int Application::TargetFrameRate() { return S().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
bool Application::IsHeadless() { return S().headless; }
void Application::SetHeadless(bool headless) { S().headless = headless; }
bool Application::IsFocused() { return S().focused; }
void Application::SetFocused(bool focused) {
    if (S().focused == focused) return;
    // Stored before the broadcast, so a behaviour asking IsFocused from its callback gets the new
    // value.
    S().focused = focused;
    Lifecycle::BroadcastFocus(focused);
}
void Application::AnnounceFocus() { Lifecycle::BroadcastFocus(S().focused); }
void Application::Quit() { S().quit = true; }
bool Application::QuitRequested() { return S().quit; }

void Application::SetSetting(const std::string& key, const std::string& value) { S().settings[key] = value; }
// The fallback is for absent keys only; a key stored with an empty value returns that empty value.
std::string Application::Setting(const std::string& key, const std::string& fallback) {
    auto it = S().settings.find(key);
    return it == S().settings.end() ? fallback : it->second;
}
bool Application::HasSetting(const std::string& key) { return S().settings.count(key) != 0; }
void Application::ClearSetting(const std::string& key) { S().settings.erase(key); }

}  // namespace engine

#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// The stages of a frame, in order. Engine modules hook their work into a stage as systems.
enum class FramePhase { Input, FixedStep, Animation, Tweens, CameraFollow, Draw };

// The frame loop and process-wide settings.
//
// A frame: time advances; pending asynchronous scene loads run; input systems; main-thread
// actions; pending starts; fixed steps (fixed updates, then fixed-step systems such as physics);
// pending starts; updates; routines and delayed calls; animation systems; tween systems; late
// updates; camera-follow systems; draw systems; end-of-frame routines; deferred destroys.
class Application {
public:
    static constexpr float kHeadlessFrame = 1.f / 60.f;

    static int AddSystem(FramePhase phase, std::function<void()> system, int order = 0);
    static void RemoveSystem(int id);
    // A system tied to an object: it is skipped while the object is inactive or disabled and
    // removes itself once the object is destroyed.
    static int AddSystem(FramePhase phase, const Ref<Component>& owner, std::function<void()> system, int order = 0);

    static void Frame(float realDelta);
    // Runs frames on the fixed headless clock.
    static void Step(int frames, float delta = kHeadlessFrame);

    // Drops every scene, object and pending work and resets the clocks (tests, shutdown).
    // Registered scenes and systems stay; reset hooks let modules clear their own state.
    static void Reset();
    static int AddResetHook(std::function<void()> hook);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool IsHeadless();
    static void SetHeadless(bool headless);
    static bool IsFocused();
    // Tells every behaviour the current focus, as a phone does once the app is up at launch.
    static void AnnounceFocus();
    static void SetFocused(bool focused);  // notifies behaviours when it changes
    static void Quit();
    static bool QuitRequested();

    // Named start-up settings (from the command line), read by the modules that use them.
    static void SetSetting(const std::string& key, const std::string& value);
    static std::string Setting(const std::string& key, const std::string& fallback = "");
    static bool HasSetting(const std::string& key);
    // The setting is no longer given (HasSetting answers false again).
    static void ClearSetting(const std::string& key);
};

}  // namespace engine

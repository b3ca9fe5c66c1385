#pragma once

namespace engine {

namespace detail {
struct TimeState {
    double now = 0, unscaledNow = 0, fixedTime = 0;
    float delta = 0, unscaledDelta = 0;
    float scale = 1;
    unsigned long scaleWrites = 0;
    float fixedStep = 0.02f;
    float maxDelta = 1.f / 3.f;
    double fixedAccumulator = 0;
    long frame = 0;
    bool inFixed = false;
};
}  // namespace detail

// The frame clock. Now() is scaled game time: it stops while the time scale is 0.
// UnscaledNow() is real time since start (on the fixed clock when headless).
class Time {
public:
    static double Now() { return s_.now; }
    static double UnscaledNow() { return s_.unscaledNow; }
    // Scaled; the fixed step inside fixed updates.
    static float DeltaTime() { return s_.inFixed ? s_.fixedStep : s_.delta; }
    static float UnscaledDeltaTime() { return s_.unscaledDelta; }
    static float TimeScale() { return s_.scale; }
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    // How many times the time scale has been set (whatever the value): lets a temporary hold on
    // the clock tell whether someone else set it meanwhile, even to the value it already had.
    static unsigned long TimeScaleWrites() { return s_.scaleWrites; }
    static float FixedDeltaTime() { return s_.fixedStep; }
    static void SetFixedDeltaTime(float step);  // values <= 0 are ignored
    static double FixedTime() { return s_.fixedTime; }
    static long FrameCount() { return s_.frame; }
    static float MaximumDeltaTime() { return s_.maxDelta; }
    static bool InFixedTimeStep() { return s_.inFixed; }

    // Driven by the frame loop.
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static bool ConsumeFixedStep();  // true while another fixed step is due this frame
    static void Reset();

private:
    // Read inline by every behaviour and routine each frame.
    static inline detail::TimeState s_;
};

}  // namespace engine

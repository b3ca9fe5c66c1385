#pragma once

namespace engine {

// The frame clock. Now() is scaled game time: it stops while the time scale is 0.
// UnscaledNow() is real time since start (on the fixed clock when headless).
class Time {
public:
    static double Now();
    static double UnscaledNow();
    static float DeltaTime();          // scaled; the fixed step inside fixed updates
    static float UnscaledDeltaTime();
    static float TimeScale();
    static void SetTimeScale(float scale);  // negative values are clamped to 0
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);  // values <= 0 are ignored
    static double FixedTime();
    static long FrameCount();
    static float MaximumDeltaTime();
    static bool InFixedTimeStep();

    // Driven by the frame loop.
    static void BeginFrame(float realDelta);
    static void BeginFixedStep();
    static void EndFixedStep();
    static bool ConsumeFixedStep();  // true while another fixed step is due this frame
    static void Reset();
};

}  // namespace engine

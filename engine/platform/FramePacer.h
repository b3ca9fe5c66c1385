#pragma once
#include <chrono>

namespace engine {

// Keeps the window's frames to the target rate: after each frame it waits until the next one is
// due instead of starting it at once. Deadlines follow each other by whole periods, so a late
// frame does not shift the ones after it; a frame more than a period late starts a new count.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // With vsync the display's refresh already paces presenting; the deadline then sits a little
    // earlier than the period so it never makes a frame miss its refresh, and it only holds back
    // displays that claim vsync without waiting (software ones).
    void WaitForNextFrame(int fps, bool vsync);
    // When the next frame is due (for tests).
    Clock::time_point Deadline() const { return next_; }
    // The deadline after one at `previous` for a frame ending at `now`.
    static Clock::time_point NextDeadline(Clock::time_point previous, Clock::time_point now, int fps, bool vsync);

private:
    Clock::time_point next_{};
};

}  // namespace engine

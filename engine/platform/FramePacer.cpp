/*
 * Derives each frame's deadline from the previous one and sleeps the calling thread until it; a
 * deadline already past does not block.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::NextDeadline(Clock::time_point previous, Clock::time_point now, int fps,
                                                       bool vsync) {
    double seconds = 1.0 / std::max(1, fps);
    if (vsync) seconds *= 0.9;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    Clock::time_point next = previous + period;
    // At 50 fps without vsync, after a deadline at 100 ms, a frame ending at 125 keeps 120; one
    // ending at 145 restarts from 145.
    return next + period < now ? now : next;
}

void FramePacer::WaitForNextFrame(int fps, bool vsync) {
    next_ = NextDeadline(next_, Clock::now(), fps, vsync);
    std::this_thread::sleep_until(next_);
}

}  // namespace engine

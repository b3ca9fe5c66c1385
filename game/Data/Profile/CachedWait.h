#pragma once
#include "engine/time/Routine.h"

namespace GameTool {

// A wait that timed routines share: a duration and the clock it runs on. It is a plain value,
// so one constant serves every routine at once and nothing is allocated per wait; awaiting it
// (`co_await GameData::DelayOpenDoor();`) suspends the routine for that long. A scaled wait stops
// while the time scale is 0, a real-time one does not.
struct CachedWait {
    double seconds = 0;
    bool realtime = false;

    engine::WaitAwaiter operator co_await() const {
        return realtime ? engine::WaitRealtime(seconds) : engine::Wait(seconds);
    }
};

}  // namespace GameTool

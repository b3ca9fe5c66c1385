#pragma once
#include <memory>

#include "engine/time/Routine.h"

namespace engine {

// Decides when a suspended routine is ready and runs one step of it.
class RoutineScheduler {
public:
    enum Phase { Other = 0, Routines = 1, EndOfFrame = 2 };

    static int CurrentPhase();
    static void SetPhase(Phase phase);

    // Whether the record's wait is over in the given phase of the current frame.
    static bool IsReady(const RoutineRecord& record, Phase phase);
    // Resumes the record's innermost coroutine once. Returns false when the routine is over
    // (finished, failed or stopped); a failure is logged with the owner and routine names.
    static bool Step(RoutineRecord& record, const std::string& ownerName);
};

}  // namespace engine

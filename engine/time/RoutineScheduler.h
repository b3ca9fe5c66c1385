#pragma once
#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "engine/time/Routine.h"
#include "engine/time/Time.h"

namespace engine {

class Object;

// Decides when a suspended routine is ready and runs one step of it. The checks and the step
// are inline: the frame runs them for every routine; only failures leave the header.
class RoutineScheduler {
public:
    enum Phase { Other = 0, Routines = 1, EndOfFrame = 2 };

    static int CurrentPhase() { return phase_; }
    static void SetPhase(Phase phase) { phase_ = phase; }

    // Whether the record's wait is over in the given phase of the current frame. A wait condition
    // that throws is logged and stops the routine.
    static bool IsReady(RoutineRecord& record, Phase phase);
    // Resumes the record's innermost coroutine once. Returns false when the routine is over
    // (finished, failed or stopped); a failure is logged with the owner and routine names.
    static bool Step(RoutineRecord& record, const std::string& ownerName);
    // The same; the owner's name is only read when a failure is logged.
    static bool Step(RoutineRecord& record, const Object* owner);
    // Step for a record known to be neither stopped, running nor finished.
    static bool Resume(RoutineRecord& record, const Object* owner) { return ResumeFrom(record, owner, nullptr); }

    // Whether a routine may be waiting for the end of the frame (one suspended that way since the
    // last end-of-frame step); the end-of-frame step is skipped when none can be.
    static bool TakeEndOfFrameWaits() { return std::exchange(endOfFrameWaits_, false); }
    static void NoteEndOfFrameWait() { endOfFrameWaits_ = true; }

private:
    static bool IsTimedReady(RoutineRecord& record);
    // The failure paths: an exception out of a step, or a routine that ended by throwing.
    static void ReportThrow(RoutineRecord& record, const Object* owner, const std::string* ownerName,
                            const char* what);
    static void ReportEnd(RoutineRecord& record, const Object* owner, const std::string* ownerName);
    static bool ResumeFrom(RoutineRecord& record, const Object* owner, const std::string* ownerName);

    static inline int phase_ = Other;
    static inline bool endOfFrameWaits_ = false;
};

inline bool RoutineScheduler::IsReady(RoutineRecord& r, Phase phase) {
    const RoutineWait& w = r.wait;
    long frame = Time::FrameCount();
    if (phase == EndOfFrame) {
        return w.kind == RoutineWait::Kind::EndOfFrame && (w.frame < frame || w.phase != EndOfFrame);
    }
    if (w.kind == RoutineWait::Kind::EndOfFrame || w.frame >= frame) return false;
    if (w.kind == RoutineWait::Kind::Frame) return true;
    return IsTimedReady(r);
}

inline bool RoutineScheduler::ResumeFrom(RoutineRecord& r, const Object* owner, const std::string* ownerName) {
    RoutineRecord* previous = RoutineRecord::Current();
    RoutineRecord::Current() = &r;
    ++r.running;
    std::coroutine_handle<> leaf = r.leaf ? r.leaf : std::coroutine_handle<>(r.routine.GetHandle());
    try {
        leaf.resume();
    } catch (const std::exception& e) {
        ReportThrow(r, owner, ownerName, e.what());
    }
    --r.running;
    RoutineRecord::Current() = previous;
    if (r.routine.Done()) {
        if (r.routine.GetHandle().promise().exception) ReportEnd(r, owner, ownerName);
        return false;
    }
    return !r.stopped;
}

inline bool RoutineScheduler::Step(RoutineRecord& r, const std::string& ownerName) {
    return !r.stopped && !r.routine.Done() && ResumeFrom(r, nullptr, &ownerName);
}
inline bool RoutineScheduler::Step(RoutineRecord& r, const Object* owner) {
    return !r.stopped && !r.routine.Done() && ResumeFrom(r, owner, nullptr);
}

}  // namespace engine

/*
 * Tests timed and conditional waits and logs routine failures. The inline IsReady turns away
 * end-of-frame waits and waits begun this frame before it asks IsTimedReady. ResumeFrom calls
 * ReportThrow when a std::exception leaves the resume, and ReportEnd when a finished routine's
 * promise holds one. After a failure the record is either stopped or done, and Step refuses both.
 */
#include "engine/time/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {
namespace {
// Lets a wait end when the summed clock lands just short: for a target of 2.0, a clock at
// 1.9999995 counts as reached.
constexpr double kTimeEpsilon = 1e-6;

std::string OwnerName(const Object* owner, const std::string* ownerName) {
    if (ownerName) return *ownerName;
    return owner ? owner->Name() : std::string("?");
}
}  // namespace

bool RoutineScheduler::IsTimedReady(RoutineRecord& r) {
    const RoutineWait& w = r.wait;
    switch (w.kind) {
        case RoutineWait::Kind::ScaledSeconds: return Time::Now() + kTimeEpsilon >= w.target;
        case RoutineWait::Kind::RealSeconds: return Time::UnscaledNow() + kTimeEpsilon >= w.target;
        case RoutineWait::Kind::Until:
            try {
                // An empty predicate counts as met.
                if (w.predicate && !w.predicate()) return false;
                // Met: the condition (and whatever it holds) goes before the routine resumes.
                // Moved out first, so it is not destroyed while it still runs.
                auto done = std::move(r.wait.predicate);
                // Moving from the field need not leave it empty, so it is cleared explicitly.
                r.wait.predicate = nullptr;
                return true;
            } catch (const std::exception& e) {
                Log::Error("Routine " + (r.name.empty() ? std::string("(unnamed)") : r.name) +
                           ": its wait condition failed: " + e.what());
            } catch (...) {
                Log::Error("Routine " + (r.name.empty() ? std::string("(unnamed)") : r.name) +
                           ": its wait condition failed");
            }
            // Both catch blocks fall through to here; without the flag the failing condition would
            // be tested and logged again.
            r.stopped = true;
            return false;
        default: return false;
    }
}

void RoutineScheduler::ReportThrow(RoutineRecord& r, const Object* owner, const std::string* ownerName,
                                   const char* what) {
    Log::Error(OwnerName(owner, ownerName) + " routine " + r.name + ": " + what);
    r.stopped = true;
}

void RoutineScheduler::ReportEnd(RoutineRecord& r, const Object* owner, const std::string* ownerName) {
    try {
        // Rethrowing recovers the stored exception's type and message. The pointer must not be
        // null, which ResumeFrom checks before calling.
        std::rethrow_exception(r.routine.GetHandle().promise().exception);
    } catch (const std::exception& e) {
        Log::Error(OwnerName(owner, ownerName) + " routine " + (r.name.empty() ? "(unnamed)" : r.name) + ": " +
                   e.what());
    } catch (...) {
        Log::Error(OwnerName(owner, ownerName) + " routine " + r.name + " failed");
    }
}

}  // namespace engine

#include "engine/time/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
int& PhaseRef() {
    static int phase = RoutineScheduler::Other;
    return phase;
}
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

int RoutineScheduler::CurrentPhase() { return PhaseRef(); }
void RoutineScheduler::SetPhase(Phase phase) { PhaseRef() = phase; }

bool RoutineScheduler::IsReady(const RoutineRecord& r, Phase phase) {
    const RoutineWait& w = r.wait;
    long frame = Time::FrameCount();
    if (phase == EndOfFrame) {
        return w.kind == RoutineWait::Kind::EndOfFrame && (w.frame < frame || w.phase != EndOfFrame);
    }
    if (w.kind == RoutineWait::Kind::EndOfFrame || w.frame >= frame) return false;
    switch (w.kind) {
        case RoutineWait::Kind::Frame: return true;
        case RoutineWait::Kind::ScaledSeconds: return Time::Now() + kTimeEpsilon >= w.target;
        case RoutineWait::Kind::RealSeconds: return Time::UnscaledNow() + kTimeEpsilon >= w.target;
        case RoutineWait::Kind::Until: return !w.predicate || w.predicate();
        default: return false;
    }
}

bool RoutineScheduler::Step(RoutineRecord& r, const std::string& ownerName) {
    if (r.stopped || r.routine.Done()) return false;
    RoutineRecord* previous = RoutineRecord::Current();
    RoutineRecord::Current() = &r;
    ++r.running;
    std::coroutine_handle<> leaf = r.leaf ? r.leaf : std::coroutine_handle<>(r.routine.GetHandle());
    try {
        leaf.resume();
    } catch (const std::exception& e) {
        Log::Error(ownerName + " routine " + r.name + ": " + e.what());
        r.stopped = true;
    }
    --r.running;
    RoutineRecord::Current() = previous;
    if (r.routine.Done()) {
        if (auto ex = r.routine.GetHandle().promise().exception) {
            try {
                std::rethrow_exception(ex);
            } catch (const std::exception& e) {
                Log::Error(ownerName + " routine " + (r.name.empty() ? "(unnamed)" : r.name) + ": " + e.what());
            } catch (...) {
                Log::Error(ownerName + " routine " + r.name + " failed");
            }
        }
        return false;
    }
    return !r.stopped;
}

}  // namespace engine

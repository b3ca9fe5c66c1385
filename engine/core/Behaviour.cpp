/*
 * Keeps a behaviour's routines and delayed calls, and finds its methods by name. Both kinds of
 * work sit in lists of shared records: stopping or cancelling marks a record, and pruning erases
 * marked ones only while no walk is under way, so a callback may cancel entries of the list being
 * walked. Adding or pruning work also calls Lifecycle::WatchRoutines.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

Behaviour::~Behaviour() { Lifecycle::Unregister(this); }

RoutineHandle Behaviour::StartRoutine(std::string name, Routine routine) {
    if (!IsAlive() || !GetGameObject() || !GetGameObject()->ActiveInHierarchy()) {
        Log::Warning("Routine " + (name.empty() ? std::string("(unnamed)") : name) +
                     " couldn't be started because the object " + Name() + " is inactive");
        return {};
    }
    if (!routine.Valid()) return {};
    auto record = std::make_shared<RoutineRecord>();
    record->name = std::move(name);
    record->routine = std::move(routine);
    // Listed before its first step, so code inside that step can already find the routine by name,
    // to stop it for instance.
    routines_.push_back(record);
    Lifecycle::WatchRoutines(this);
    RoutineScheduler::Step(*record, this);
    // A routine that finished within its first step is dropped at once, unless a walk is under
    // way.
    PruneRoutines();
    return RoutineHandle(record);
}

RoutineHandle Behaviour::RestartRoutine(std::string name, Routine routine) {
    // Must precede the start: the new copy shares the name and would be marked as well.
    StopRoutine(name);
    return StartRoutine(std::move(name), std::move(routine));
}

// Marks every copy with that name; an empty name matches all routines started without one.
void Behaviour::StopRoutine(const std::string& name) {
    for (auto& r : routines_)
        if (r->name == name) r->stopped = true;
    PruneRoutines();
}

void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto r = handle.Lock()) {
        r->stopped = true;
        PruneRoutines();
    }
}

void Behaviour::StopAllRoutines() {
    for (auto& r : routines_) r->stopped = true;
    PruneRoutines();
}

// Stopped or finished records can linger in the list until a prune, so presence alone proves
// nothing.
bool Behaviour::IsRoutineRunning(const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& r) { return r->name == name && !r->stopped && !r->routine.Done(); });
}

int Behaviour::RunningRoutineCount() const {
    return int(std::count_if(routines_.begin(), routines_.end(),
                             [](auto& r) { return !r->stopped && !r->routine.Done(); }));
}

void Behaviour::PruneRoutines() {
    // During a walk over the list nothing is erased; the walk prunes when it ends. A routine whose
    // step is executing is only marked; it goes once its step returns.
    if (stepping_ > 0) return;
    std::erase_if(routines_, [](auto& r) { return r->running == 0 && (r->stopped || r->routine.Done()); });
    Lifecycle::WatchRoutines(this);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // A rate of 0 makes StepInvokes treat the call as one-shot.
    InvokeRepeating(name, delay, 0, std::move(fn));
}

// Stores an absolute due time and runs nothing here; even a zero or negative delay waits for
// StepInvokes.
void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    invokes_.push_back(
        std::make_shared<DelayedCall>(DelayedCall{name, Time::Now() + std::max(0.f, delay), rate, std::move(fn)}));
    Lifecycle::WatchRoutines(this);
}

void Behaviour::CancelInvoke(const std::string& name) {
    for (auto& c : invokes_)
        if (c->name == name) c->cancelled = true;
    PruneInvokes();
}

void Behaviour::CancelInvoke() {
    for (auto& c : invokes_) c->cancelled = true;
    PruneInvokes();
}

void Behaviour::PruneInvokes() {
    if (stepping_ > 0) return;
    std::erase_if(invokes_, [](auto& c) { return c->cancelled; });
    Lifecycle::WatchRoutines(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& c) { return c->name == name && !c->cancelled; });
}

void Behaviour::StepInvokes() {
    double now = Time::Now();
    ++stepping_;
    bool ended = false;
    // Fixed up front, so calls added by a callback wait for the next walk.
    const size_t count = invokes_.size();
    for (size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (!IsAlive()) break;
        // Entries are not erased while the walk runs, so the pointer stays valid through the call.
        DelayedCall* call = invokes_[i].get();
        if (call->cancelled) {
            ended = true;
            continue;
        }
        // The small tolerance lets a call run on time when rounding leaves the clock just short of
        // its due time.
        if (now + 1e-6 < call->due) continue;
        if (call->rate > 0) {
            // Advances from the due time, not from now, so lateness doesn't accumulate: due 1.0
            // with rate 0.5, run at 1.02, is next due at 1.5. One walk makes at most one call per
            // entry, so a backlog is worked off over later walks.
            call->due += call->rate;
        } else {
            // Marked before the call, so the function can Invoke the same name again and only the
            // new entry counts as pending.
            call->cancelled = true;
            ended = true;
        }
        try {
            if (call->fn)
                call->fn();
            else if (!CallMethod(call->name))
                Log::Warning("Invoke: " + Name() + " has no method named " + call->name);
        } catch (const std::exception& e) {
            Log::Error("Invoke " + call->name + " of " + Name() + ": " + e.what());
        }
    }
    --stepping_;
    // Has to follow the decrement, since PruneInvokes does nothing while stepping_ is above zero.
    if (ended && IsAlive()) PruneInvokes();
}

bool Behaviour::CallMethod(const std::string& name, const MethodArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may re-register itself
    fn(arg);
    return true;
}

}  // namespace engine

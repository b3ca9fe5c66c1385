#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace engine {

Behaviour::~Behaviour() = default;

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
    routines_.push_back(record);
    RoutineScheduler::Step(*record, Name());
    PruneRoutines();
    return RoutineHandle(record);
}

RoutineHandle Behaviour::RestartRoutine(std::string name, Routine routine) {
    StopRoutine(name);
    return StartRoutine(std::move(name), std::move(routine));
}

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

bool Behaviour::IsRoutineRunning(const std::string& name) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](auto& r) { return r->name == name && !r->stopped && !r->routine.Done(); });
}

int Behaviour::RunningRoutineCount() const {
    return int(std::count_if(routines_.begin(), routines_.end(),
                             [](auto& r) { return !r->stopped && !r->routine.Done(); }));
}

void Behaviour::PruneRoutines() {
    // A routine whose step is executing is only marked; it goes once its step returns.
    std::erase_if(routines_, [](auto& r) { return r->running == 0 && (r->stopped || r->routine.Done()); });
}

void Behaviour::StepRoutines(int phase) {
    auto snapshot = routines_;
    for (auto& r : snapshot) {
        if (!IsAlive()) return;
        if (r->stopped || r->running || r->routine.Done()) continue;
        if (!RoutineScheduler::IsReady(*r, RoutineScheduler::Phase(phase))) continue;
        RoutineScheduler::Step(*r, Name());
    }
    if (IsAlive()) PruneRoutines();
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    invokes_.push_back(std::make_shared<DelayedCall>(DelayedCall{name, Time::Now() + std::max(0.f, delay), 0, std::move(fn)}));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    invokes_.push_back(
        std::make_shared<DelayedCall>(DelayedCall{name, Time::Now() + std::max(0.f, delay), rate, std::move(fn)}));
}

void Behaviour::CancelInvoke(const std::string& name) {
    for (auto& c : invokes_)
        if (c->name == name) c->cancelled = true;
    std::erase_if(invokes_, [](auto& c) { return c->cancelled; });
}

void Behaviour::CancelInvoke() {
    for (auto& c : invokes_) c->cancelled = true;
    invokes_.clear();
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](auto& c) { return c->name == name && !c->cancelled; });
}

void Behaviour::StepInvokes() {
    auto snapshot = invokes_;
    double now = Time::Now();
    for (auto& call : snapshot) {
        if (!IsAlive()) return;
        if (call->cancelled || now + 1e-6 < call->due) continue;
        if (call->rate > 0)
            call->due += call->rate;
        else
            call->cancelled = true;
        try {
            if (call->fn)
                call->fn();
            else if (!CallMethod(call->name))
                Log::Warning("Invoke: " + Name() + " has no method named " + call->name);
        } catch (const std::exception& e) {
            Log::Error("Invoke " + call->name + " of " + Name() + ": " + e.what());
        }
    }
    if (IsAlive()) std::erase_if(invokes_, [](auto& c) { return c->cancelled; });
}

bool Behaviour::CallMethod(const std::string& name, const MethodArg& arg) {
    auto it = methods_.find(name);
    if (it == methods_.end()) return false;
    auto fn = it->second;  // the method may re-register itself
    fn(arg);
    return true;
}

}  // namespace engine

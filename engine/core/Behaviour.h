#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Component.h"
#include "engine/time/Routine.h"

namespace engine {

// The argument of a method called by name (animation events, SendMessage, delayed calls).
using MethodArg = std::variant<std::monostate, int, float, std::string>;

namespace detail {
// Converts to X and nothing else: tells a handler taking a float from one taking an int,
// since plain numbers convert to both.
template <class X>
struct ConvertsOnlyTo {
    template <class T, class = std::enable_if_t<std::is_same_v<std::decay_t<T>, X>>>
    operator T() const { return T{}; }
};
}  // namespace detail

// A scripted component: start, the three updates, routines, delayed calls and named methods.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool HasStarted() const { return started_; }
    Behaviour* AsBehaviour() final { return this; }

    // Routines. The first step runs inside the call. Starting on an inactive object logs a
    // warning and starts nothing. Deactivating the object stops every routine.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine("", std::move(routine)); }
    // Stops the running copies of that name first (also when called from inside one of them).
    RoutineHandle RestartRoutine(std::string name, Routine routine);
    void StopRoutine(const std::string& name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& name) const;
    int RunningRoutineCount() const;

    // Delayed calls by name, in scaled time. Without a function, the method registered under that
    // name is called. A repeat rate > 0 calls again every that many seconds until cancelled.
    void Invoke(const std::string& name, float delay, std::function<void()> fn = nullptr);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn = nullptr);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // Methods callable by name. F takes nothing, an int, a float, a string or a MethodArg.
    template <class F>
    void RegisterMethod(const std::string& name, F fn);
    // Calls the method registered under that name; false when there is none.
    bool CallMethod(const std::string& name, const MethodArg& arg = {});
    bool HasMethod(const std::string& name) const { return methods_.count(name) != 0; }

    // Engine callbacks delivered to every behaviour of an object.
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

protected:
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

private:
    struct DelayedCall {
        std::string name;
        double due;
        float rate;
        std::function<void()> fn;
        bool cancelled = false;
    };

    // Walks by index, as the routine walk of Lifecycle does: what ends or is cancelled meanwhile
    // is only marked and pruned after the walk, and what starts meanwhile waits for the next walk.
    void StepInvokes();
    void PruneRoutines();
    void PruneInvokes();
    bool HasPendingWork() const { return !routines_.empty() || !invokes_.empty(); }

    // What the frame reads of every behaviour sits together, right after Component's flags.
    bool started_ = false;
    bool startQueued_ = false;
    uint8_t stepping_ = 0;  // one of its own walks is under way
    std::vector<std::shared_ptr<RoutineRecord>> routines_;
    std::vector<std::shared_ptr<DelayedCall>> invokes_;
    // Frame-loop bookkeeping (see Lifecycle): the hooks the class overrides and its place in each
    // list the frame walks (-1: not in it).
    static constexpr int kWalkLists = 4;
    unsigned hooks_ = ~0u;
    int slots_[kWalkLists] = {-1, -1, -1, -1};
    std::map<std::string, std::function<void(const MethodArg&)>> methods_;
    friend class Lifecycle;
};

template <class F>
void Behaviour::RegisterMethod(const std::string& name, F fn) {
    std::function<void(const MethodArg&)> wrapped;
    if constexpr (std::is_invocable_v<F>) {
        wrapped = [fn](const MethodArg&) { fn(); };
    } else if constexpr (std::is_invocable_v<F, const MethodArg&>) {
        wrapped = fn;
    } else if constexpr (std::is_invocable_v<F, detail::ConvertsOnlyTo<float>>) {
        wrapped = [fn](const MethodArg& a) {
            if (auto* f = std::get_if<float>(&a)) fn(*f);
            else if (auto* i = std::get_if<int>(&a)) fn(float(*i));
            else fn(0.f);
        };
    } else if constexpr (std::is_invocable_v<F, int> && !std::is_invocable_v<F, std::string>) {
        wrapped = [fn](const MethodArg& a) {
            if (auto* i = std::get_if<int>(&a)) fn(*i);
            else if (auto* f = std::get_if<float>(&a)) fn(int(*f));
            else fn(0);
        };
    } else {
        static_assert(std::is_invocable_v<F, std::string>, "unsupported method signature");
        wrapped = [fn](const MethodArg& a) {
            if (auto* s = std::get_if<std::string>(&a)) fn(*s);
            else fn(std::string());
        };
    }
    methods_[name] = std::move(wrapped);
}

}  // namespace engine

/*
 * Plays the states of a controller on an object: each update moves the state's clock, writes the
 * clip's curves to their components, fires the events passed and then looks for a transition.
 * Parameters are the animator's own copy, set by game code and read by the transition conditions.
 * Event handlers may call back into the animator at any point, so a generation number goes up with
 * every state entry and rebind; work that began under an older number stops. Setting a controller
 * or rebinding only clears the state, and the next Update begins the default one.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/AnimatorControllerLoader.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Events may call back into their own animator (Rebind then Update(0), for example); deeper
// nesting than this is a loop in the authored content.
constexpr int kMaxUpdateDepth = 4;

// CurrentStateName returns a reference, so the empty answer needs an object that outlives the
// call.
const std::string kNoState;

// Lowers the depth on every way out of Update, so an early return can't leave the count raised.
struct DepthGuard {
    explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DepthGuard() { --depth_; }
    int& depth_;
};
}  // namespace

Animator::Animator() { AnimatorSystem::Register(this); }

Animator::Animator(const std::string& controllerName) : Animator() { SetController(controllerName); }

Animator::~Animator() = default;

// The name is stored before loading, so warnings can still say which controller was asked for if
// the load gives null.
void Animator::SetController(const std::string& controllerName) {
    controllerName_ = controllerName;
    SetController(AnimatorControllerLoader::Load(controllerName));
}

// A controller without an update mode leaves the animator's own in place. Rebind also runs for
// null, which drops the old controller's parameters and bindings.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    if (controller_) {
        controllerName_ = controller_->name;
        if (controller_->updateMode) updateMode_ = *controller_->updateMode;
    }
    Rebind();
}

// --- parameters ---

std::string Animator::Describe() const {
    std::string object = GetGameObject() ? GetGameObject()->Name() : std::string("?");
    return "Animator on '" + object + "' (" + controllerName_ + ")";
}

// The insert succeeds only for a new key, so a problem met in every frame is logged once per
// animator. The prefixes of the keys keep a state and a parameter of the same name apart.
void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Log::Warning(Describe() + ": " + text);
}

// The index found in the controller also fits parameters_, because Rebind copies the list in the
// same order. Without a controller the answer is null with no warning, so setters do nothing and
// getters return false or 0.
const AnimatorParameter* Animator::Parameter(const std::string& name, AnimatorParameterType type) const {
    if (!controller_) return nullptr;
    int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce("parameter:" + name, "no parameter named '" + name + "'");
        return nullptr;
    }
    const AnimatorParameter& p = parameters_[size_t(index)];
    if (p.type != type) {
        WarnOnce("type:" + name, "parameter '" + name + "' is a " + EnumName(p.type) + ", not a " + EnumName(type));
        return nullptr;
    }
    return &p;
}

AnimatorParameter* Animator::Parameter(const std::string& name, AnimatorParameterType type) {
    // as_const picks the const overload; without it this method would call itself forever.
    return const_cast<AnimatorParameter*>(std::as_const(*this).Parameter(name, type));
}

// At most one trigger is set at a time: a new one replaces the one still waiting. A wrong name
// leaves the waiting trigger alone, since the clearing happens only after the lookup succeeds.
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) {
        ClearTriggers();
        p->boolValue = true;
    }
}

void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = Parameter(name, AnimatorParameterType::Trigger)) p->boolValue = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Bool)) p->boolValue = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Int)) p->intValue = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto* p = Parameter(name, AnimatorParameterType::Float)) p->floatValue = value;
}

bool Animator::IsTriggerSet(const std::string& name) const {
    auto* p = Parameter(name, AnimatorParameterType::Trigger);
    return p && p->boolValue;
}

bool Animator::GetBool(const std::string& name) const {
    auto* p = Parameter(name, AnimatorParameterType::Bool);
    return p && p->boolValue;
}

int Animator::GetInteger(const std::string& name) const {
    auto* p = Parameter(name, AnimatorParameterType::Int);
    return p ? p->intValue : 0;
}

float Animator::GetFloat(const std::string& name) const {
    auto* p = Parameter(name, AnimatorParameterType::Float);
    return p ? p->floatValue : 0.f;
}

bool Animator::HasParameter(const std::string& name) const {
    return controller_ && controller_->FindParameter(name) >= 0;
}

void Animator::ClearTriggers() {
    for (auto& p : parameters_)
        if (p.type == AnimatorParameterType::Trigger) p.boolValue = false;
}

// --- states ---

void Animator::Play(const std::string& stateName) {
    if (!controller_) return;
    int state = controller_->FindState(stateName);
    if (state < 0) {
        WarnOnce("state:" + stateName, "no state named '" + stateName + "'");
        return;
    }
    // Only noted here; the next Update enters the state, and a later Play before that replaces it.
    // Naming the current state restarts it from time 0.
    pendingState_ = state;
}

// Puts parameters back to the controller's defaults and leaves no state, so the next Update begins
// the default one. Bindings are keyed by the addresses of the controller's curves and must go when
// the controller changes. The new generation stops an event loop that is still running further up
// the stack.
void Animator::Rebind() {
    parameters_ = controller_ ? controller_->parameters : std::vector<AnimatorParameter>{};
    state_ = -1;
    pendingState_ = -1;
    stateTime_ = 0;
    bindings_.clear();
    ++generation_;
}

// Unless the state is kept, an animator switched off and on again starts over, and parameters set
// before are lost.
void Animator::OnDisable() {
    if (!keepStateOnDisable_) Rebind();
}

bool Animator::IsInState(const std::string& stateName) const { return state_ >= 0 && CurrentStateName() == stateName; }

const std::string& Animator::CurrentStateName() const {
    return state_ >= 0 && controller_ ? controller_->states[size_t(state_)].name : kNoState;
}

// Counts whole passes without wrapping: 2.5 is halfway through the third pass of a loop. A state
// without a clip, or with one of length zero, counts as finished, so exit times up to 1 are met at
// once.
double Animator::NormalizedAt(double stateTime) const {
    const AnimationClip* clip = controller_ ? controller_->ClipOf(state_) : nullptr;
    if (!clip || clip->Duration() <= 0) return 1;
    return stateTime / clip->Duration();
}

float Animator::NormalizedTime() const { return state_ >= 0 ? float(NormalizedAt(stateTime_)) : 0.f; }

// Asked after each call into outside code. A changed generation means another state was entered or
// a rebind happened, even if the state index is the same as before.
bool Animator::StillCurrent(unsigned generation) const {
    return IsAlive() && generation == generation_ && IsActiveAndEnabled();
}

void Animator::Update(float deltaTime) {
    if (!controller_ || !IsActiveAndEnabled()) return;
    if (updateDepth_ >= kMaxUpdateDepth) {
        WarnOnce("depth", "animation events keep re-entering the animator; update skipped");
        return;
    }
    auto keep = controller_;  // an event may swap the controller while this one runs
    DepthGuard depth(updateDepth_);
    // A state asked for by Play comes before the default state and before any transition. The
    // request is cleared before its events fire, so a Play from one of those handlers waits for
    // the next update. Entering a state uses up the update: its time isn't added to the new state.
    if (pendingState_ >= 0)
        EnterState(std::exchange(pendingState_, -1));
    else if (state_ < 0)
        Begin(controller_->defaultState);  // keeps triggers set before the start: none set at spawn is lost
    else
        Advance(deltaTime);
}

// The animator's speed and the step are held at 0 or above, then multiplied by the state's speed:
// speed 1.5, state speed 2 and a step of 0.1 s add 0.3 s. The generation is read before the pose
// is written, because setters and events can both change or disable the animator; transitions are
// then left for a later update.
void Animator::Advance(float deltaTime) {
    float rate = std::max(0.f, speed_) * controller_->states[size_t(state_)].speed;
    double from = stateTime_;
    stateTime_ += double(std::max(0.f, deltaTime)) * rate;
    unsigned generation = generation_;
    ApplyPose();
    FireEvents(from, stateTime_, false);
    if (StillCurrent(generation)) FollowTransitions(NormalizedAt(from), NormalizedAt(stateTime_));
}

// Triggers are cleared first, so the one that led here can't fire a second transition, while one
// set by an event at the new state's start survives.
void Animator::EnterState(int state) {
    ClearTriggers();
    Begin(state);
}

// The number goes up before the events fire: an older event loop sees the change and stops, while
// the one started here works under the new number. The span from 0 to 0 with its start included
// fires just the events at time 0.
void Animator::Begin(int state) {
    state_ = state;
    stateTime_ = 0;
    ++generation_;
    ApplyPose();
    FireEvents(0, 0, true);
}

// --- transitions ---

bool Animator::ConditionHolds(const AnimatorCondition& condition) const {
    const AnimatorParameter& p = parameters_[size_t(condition.parameter)];
    // Whole numbers are compared as floats, so one set of thresholds serves both types; beyond
    // 16,777,216 neighbouring integers can compare equal. The true, false and trigger modes don't
    // use this value.
    float value = p.type == AnimatorParameterType::Int ? float(p.intValue) : p.floatValue;
    switch (condition.mode) {
        case AnimatorConditionMode::Set:
        case AnimatorConditionMode::IsTrue: return p.boolValue;
        case AnimatorConditionMode::IsFalse: return !p.boolValue;
        case AnimatorConditionMode::Greater: return value > condition.threshold;
        case AnimatorConditionMode::Less: return value < condition.threshold;
        case AnimatorConditionMode::Equals: return value == condition.threshold;
        case AnimatorConditionMode::NotEquals: return value != condition.threshold;
    }
    return false;
}

// Tests the cheap exclusions first, then the exit time, then the conditions. Times are in passes
// of the current clip.
bool Animator::CanFire(const AnimatorTransition& t, double fromNormalized, double toNormalized) const {
    if (t.from == AnimatorTransition::kAnyState && t.to == state_ && !t.canTransitionToSelf) return false;
    if (t.exitTime) {
        double exit = *t.exitTime;
        const AnimationClip* clip = controller_->ClipOf(state_);
        // Without a loop, or with an exit time of 1 or more, the time since entry counts: an exit
        // of 1.5 is met after one and a half passes and stays met.
        if (!clip || !clip->Loop() || exit >= 1) {
            if (toNormalized < exit) return false;
        } else {
            // On a loop an exit time below 1 comes round once per pass: it must be crossed now.
            double passes = std::floor(toNormalized - exit);
            // With an exit of 0.75, a step from 1.6 to 1.8 has its latest crossing at 1.75, inside
            // the step, so it passes. A step from 1.8 to 1.9 finds the same 1.75 already behind it
            // and fails. Up to 0.5 the result is -1: not reached yet.
            if (passes < 0) return false;
            double crossing = exit + passes;
            // A step that starts at 0 is let through, so an exit time of 0 can be met in the first
            // step after entry.
            if (crossing <= fromNormalized && fromNormalized > 0) return false;
        }
    }
    // An empty list counts as true, so a transition without conditions fires on its exit time
    // alone, or at the first check if it has none.
    return std::all_of(t.conditions.begin(), t.conditions.end(), [this](auto& c) { return ConditionHolds(c); });
}

void Animator::FollowTransitions(double fromNormalized, double toNormalized) {
    // Any-state transitions first, then the current state's, each in authored order.
    for (bool any : {true, false})
        for (auto& t : controller_->transitions) {
            bool fromHere = any ? t.from == AnimatorTransition::kAnyState : t.from == state_;
            if (fromHere && CanFire(t, fromNormalized, toNormalized)) {
                // Leaves at once, so one call follows at most one transition; handlers run by the
                // entry may already have moved the animator on.
                EnterState(t.to);
                return;
            }
        }
}

// --- clips ---

const Animator::Binding* Animator::Bind(const AnimationClip& clip, const AnimationClip::Curve& curve) {
    if (auto it = bindings_.find(&curve); it != bindings_.end()) {
        if (!it->second.property) return nullptr;  // missing until the next Rebind
        // A target that has since been destroyed falls through to a new lookup, which can find a
        // component put in its place.
        if (it->second.target) return &it->second;
    }
    Binding binding;
    Transform* root = GetTransform();
    Transform* node = curve.path.empty() ? root : root->Find(curve.path);
    const auto* property = AnimationBindings::Find(curve.property);
    Component* target = node && property ? property->resolve(*node->GetGameObject()) : nullptr;
    std::string where = (curve.path.empty() ? std::string() : curve.path + "/") + curve.property;
    if (!node)
        WarnOnce("bind:" + where, "clip '" + clip.Name() + "' animates " + where + " but there is no object '" + curve.path + "'; skipped");
    else if (!property)
        WarnOnce("bind:" + where, "clip '" + clip.Name() + "' animates " + where + ", an unknown property; skipped");
    else if (!target)
        WarnOnce("bind:" + where, "clip '" + clip.Name() + "' animates " + where + " but the object has no such component; skipped");
    else
        binding = {Ref<Component>(target), property};
    // Failed lookups are stored as well, so a missing object or property isn't searched for again
    // in every frame.
    auto& stored = bindings_[&curve] = binding;
    return stored.property ? &stored : nullptr;
}

// Writes every curve of the clip at the current local time; a curve without a binding is skipped
// and the others still apply. A state without a clip writes nothing.
void Animator::ApplyPose() {
    const AnimationClip* clip = controller_->ClipOf(state_);
    if (!clip) return;
    float time = float(clip->LocalTime(stateTime_));
    for (auto& curve : clip->Curves())
        if (const Binding* b = Bind(*clip, curve)) b->property->set(*b->target.Get(), curve.curve.Evaluate(time));
}

void Animator::FireEvents(double from, double to, bool includeFrom) {
    const AnimationClip* clip = controller_->ClipOf(state_);
    if (!clip) return;
    std::vector<const AnimationEvent*> due;
    // The due events are gathered before the first handler runs. The list points into the clip,
    // which the controller reference held by Update keeps alive even if a handler swaps the
    // controller.
    clip->CollectEvents(from, to, includeFrom, due);
    unsigned generation = generation_;
    for (const AnimationEvent* e : due) {
        if (!GetGameObject()->SendMessage(e->method, e->argument))
            WarnOnce("event:" + e->method, "clip '" + clip->Name() + "' calls '" + e->method + "', which nothing on the object handles");
        // The handler may have switched the state, rebound, disabled or destroyed the animator.
        if (!StillCurrent(generation)) return;
    }
}

}  // namespace engine

#pragma once
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimationBindings.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

// Runs an animation-state machine on its object: keeps the parameters, plays the current
// state's clip on the bound properties, fires the clip's events as named method calls on the
// object's behaviours and follows the transitions. The animation frame stage advances every
// active, enabled animator once per frame, by scaled or unscaled time.
//
// Triggers: setting one clears every other pending trigger (the last one of a frame wins), and
// entering a state by a transition or Play clears them all (the default state's entry at start
// or after Rebind keeps them). Transitions are hard switches. Play and Rebind take effect
// at the next Update, which then only enters the state (its first frame and its time-0 events).
// Disabling the animator or its object forgets the state and the parameters (as Rebind does),
// unless KeepStateOnDisable is set.
class Animator : public Component {
public:
    Animator();
    // Uses the controller content/animators/<controllerName>.json.
    explicit Animator(const std::string& controllerName);
    ~Animator() override;

    void SetController(const std::string& controllerName);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    // Null when none is set or its file was rejected; the animator then does nothing.
    const AnimatorController* Controller() const { return controller_.get(); }

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool IsTriggerSet(const std::string& name) const;
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Enters the state from its start at the next Update.
    void Play(const std::string& stateName);
    // Back to the default state with every parameter at its default, bindings looked up anew;
    // the next Update enters the default state.
    void Rebind();
    // Advances by deltaTime seconds (times the speeds). Does nothing on an inactive object or a
    // disabled animator.
    void Update(float deltaTime);

    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    bool KeepStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    bool IsInState(const std::string& stateName) const;
    // Empty until a state has been entered.
    const std::string& CurrentStateName() const;
    // Time in the current state over its clip's length (a state without a clip: 1 once entered).
    float NormalizedTime() const;
    float StateTime() const { return float(stateTime_); }

protected:
    void OnDisable() override;

private:
    struct Binding {
        Ref<Component> target;
        const AnimationBindings::Property* property = nullptr;
    };

    void EnterState(int state);
    void Begin(int state);
    void Advance(float deltaTime);
    void ApplyPose();
    void FireEvents(double from, double to, bool includeFrom);
    bool StillCurrent(unsigned generation) const;
    void FollowTransitions(double fromNormalized, double toNormalized);
    bool CanFire(const AnimatorTransition& transition, double fromNormalized, double toNormalized) const;
    bool ConditionHolds(const AnimatorCondition& condition) const;
    void ClearTriggers();
    double NormalizedAt(double stateTime) const;
    const Binding* Bind(const AnimationClip& clip, const AnimationClip::Curve& curve);
    AnimatorParameter* Parameter(const std::string& name, AnimatorParameterType type);
    const AnimatorParameter* Parameter(const std::string& name, AnimatorParameterType type) const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::string controllerName_;
    std::vector<AnimatorParameter> parameters_;
    int state_ = -1;
    int pendingState_ = -1;
    double stateTime_ = 0;
    unsigned generation_ = 0;  // changes whenever the state is entered, left or rebound
    int updateDepth_ = 0;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    float speed_ = 1;
    bool keepStateOnDisable_ = false;
    std::unordered_map<const AnimationClip::Curve*, Binding> bindings_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorParameter.h"
#include "engine/anim/AnimatorState.h"
#include "engine/anim/AnimatorTransition.h"
#include "engine/anim/AnimatorUpdateMode.h"

namespace engine {

// An animation-state machine as authored: parameters with their defaults, states with their
// clips, the default state and the transitions. Immutable once loaded; shared by every animator
// that uses it.
struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimationClip> clips;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;
    // The clock the controller's animators start with; they may change it afterwards.
    std::optional<AnimatorUpdateMode> updateMode;

    int FindState(const std::string& stateName) const;
    int FindParameter(const std::string& parameterName) const;
    int FindClip(const std::string& clipName) const;
    // The clip of a state, or null for a state without one.
    const AnimationClip* ClipOf(int state) const;
};

}  // namespace engine

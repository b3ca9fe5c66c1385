#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace engine {

// Reads animator controllers from content/animators/<name>.json. Each file is read once and
// cached until the engine is reset; a malformed file is rejected with one error line naming the
// file and the field ("Animator controller animators/X.json rejected: states[1].clip: ..."), and
// stays rejected (null) until then. Unknown members are ignored.
//
//   {
//     "updateMode": "UnscaledTime",              optional: Normal (default) or UnscaledTime
//     "parameters": [                            optional
//       {"name": "Run", "type": "trigger"},      type: trigger, bool, int or float
//       {"name": "open", "type": "bool", "default": false}
//     ],
//     "defaultState": "Idle",                    required, names a state
//     "states": [                                required, at least one; names unique, not "*"
//       {"name": "Idle", "clip": "Idle", "speed": 1}   clip and speed (>= 0) optional
//     ],
//     "transitions": [                           optional; checked any-state first, then in order
//       {"from": "*", "to": "Run",               "*" is any state
//        "conditions": [{"parameter": "Run"}],   all must hold
//        "exitTime": 1,                          optional, normalized time of the source state
//        "duration": 0.1,                        optional; played as a hard switch
//        "canTransitionToSelf": false}           optional, any-state only
//     ],
//     "clips": {                                 optional, by name
//       "Idle": {
//         "duration": 1, "loop": true,           duration (s) required, loop optional
//         "curves": [{"path": "Body/Arm",        optional; '/'-separated child names, "" the object
//                     "property": "Transform.localScale.x",   Component.property (AnimationBindings)
//                     "interpolation": "linear", linear (default), step or smooth
//                     "keys": [[0, 1], [0.5, 1.2]]}],         [time, value], in time order
//         "events": [{"time": 0, "method": "StartAnimEvent", "int": 0}]
//       }                                        time within [0, duration]; at most one of
//     }                                          "int", "float" or "string" as the argument
//   }
//
// Condition modes: "set" (trigger, the default for triggers), "true" / "false" (bool, "true" by
// default), "greater", "less", "equals", "notEquals" with a "threshold" (int and float; required).
// A transition needs conditions or an exit time.
class AnimatorControllerLoader {
public:
    static std::shared_ptr<const AnimatorController> Load(const std::string& name);
    // Parses a controller from text; `file` names it in error lines. Null when malformed.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& file,
                                                           const std::string& name);
    // The content path of a controller: "animators/<name>.json".
    static std::string PathOf(const std::string& name);
    static void ClearCache();
};

}  // namespace engine

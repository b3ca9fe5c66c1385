#pragma once
#include <string>

#include "engine/rig/SkeletonData.h"

namespace engine {

// Reads skeleton data from content/skeletons/<name>.json ("Crew/Character" is
// skeletons/Crew/Character.json). Each file is read once and cached until the engine is reset; a
// malformed file is rejected with one error line naming the file and the field
// ("Skeleton skeletons/X.json rejected: animations[2].timelines[0].bone: no bone named arm") and
// stays rejected (null) until then. The file is read through the content reader: a value of the
// wrong type, a number out of range (1e400) or text that is not JSON rejects it the same way.
// Absent members take the defaults shown below; unknown members are ignored.
//
//   {
//     "bones": [{"name": "root"},                                  the first bone is the root
//               {"name": "body", "parent": "root", "x": 0, "y": 0.5, "rotation": 0,
//                "scaleX": 1, "scaleY": 1}],                       parents come before children
//     "slots": [{"name": "body", "bone": "body", "color": "#FFFFFF"}],   in draw order
//     "skins": [{"name": "default",
//                "attachments": [{"slot": "body", "sprite": "RigCapsule", "x": 0, "y": 0,
//                                 "width": 0.6, "height": 0.7, "rotation": 0, "color": "#E8574F"}]}],
//     "animations": [{"name": "idle", "duration": 0.8, "loop": true,
//                     "timelines": [{"bone": "body", "property": "y",      x, y, rotation, scaleX, scaleY
//                                    "keys": [[0, 0], [0.4, 0.03], [0.8, 0]]},
//                                   {"slot": "body", "property": "alpha",  alpha, r, g, b
//                                    "keys": [[0, 1]]}],
//                     "events": [{"name": "footstep", "time": 0.2}]}]   optional int, float, string
//   }
//
// Bone keys are offsets from the setup pose (factors for scales); key and event times lie within
// [0, duration]. Colours are "#RRGGBB" or "#RRGGBBAA".
class SkeletonDataLoader {
public:
    static SkeletonDataPtr Load(const std::string& name);
    // Parses skeleton data from text; `file` names it in error lines. Null when malformed.
    static SkeletonDataPtr Parse(const std::string& text, const std::string& file, const std::string& name);
    // The content path of a skeleton: "skeletons/<name>.json".
    static std::string PathOf(const std::string& name);
    static void ClearCache();
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/rig/SkeletonDataLoader.h"
#include "support/EngineTest.h"

// Times are exact binary fractions so that a 1/16 s clock lands on them. A small figure: two bones, three slots, part skins that overlap on one slot, and animations
// with keyframe events, one looping and one not.
class RigFixture : public EngineTest {
protected:
    static constexpr const char* kFigure = R"({
      "bones": [{"name": "root"}, {"name": "leg", "parent": "root", "y": 0.3}],
      "slots": [{"name": "body", "bone": "root"}, {"name": "leg", "bone": "leg"}, {"name": "item", "bone": "root"}],
      "skins": [
        {"name": "default", "attachments": [{"slot": "leg", "sprite": "Square", "width": 0.1, "height": 0.3}]},
        {"name": "Char/B1", "attachments": [{"slot": "body", "sprite": "Circle", "width": 0.6, "height": 0.7, "color": "#FF0000"},
                                            {"slot": "item", "sprite": "Square", "width": 0.2, "height": 0.2, "color": "#00FF00"}]},
        {"name": "Bird/I3", "attachments": [{"slot": "item", "sprite": "Triangle", "width": 0.3, "height": 0.3, "color": "#0000FF"}]}
      ],
      "animations": [
        {"name": "run", "duration": 0.5, "loop": true,
         "timelines": [{"bone": "leg", "property": "rotation", "keys": [[0, 0], [0.25, 30], [0.5, 0]]}],
         "events": [{"name": "footstep", "time": 0.125}, {"name": "footstep", "time": 0.375}]},
        {"name": "hit", "duration": 0.375,
         "timelines": [{"slot": "body", "property": "alpha", "keys": [[0, 0.5], [0.375, 1]]}],
         "events": [{"name": "hit", "time": 0.25, "int": 7}]}
      ]})";

    static engine::SkeletonDataPtr Figure() { return engine::SkeletonDataLoader::Parse(kFigure, "test.json", "Test/Figure"); }
};

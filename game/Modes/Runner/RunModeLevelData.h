#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/json/ContentReader.h"

namespace Modes {

// One thing on a runner level's map, at its distance `x` from the runner's start.
struct RunModeLevelItem {
    std::string kind;
    float x = 0;
    float y = 0;  // pickups: the height above the ground
};

// A runner level template, content/levels/LevelRunMode/LevelRunMode_<number>.json:
//
//   {
//     "number": 1,
//     "finish": 140,               the finish gate's distance from the runner's start
//     "ground": [-30, 170],        the one floor, from and to (the level has no gaps to fall into)
//     "chaser": {"spawn": -8, "move": -2.2},   where the chaser waits and where its entry run ends
//     "obstacles": [{"kind": "wall" | "woodbar", "x": 24}, ...],
//     "pickups": [{"kind": "coin" | "diamond", "x": 12, "y": 0.6}, ...],
//     "hazards": [{"kind": "knife", "x": 60}, ...]
//   }
//
// Distances are world units along the run; the runner starts at 0 and the map scrolls under it.
// A wall stands in the way (vault it); a wood bar hangs at head height (slide under it). A hazard
// stands at its `x`: knives that spring from the floor ("knife"), a flame sewer ("flame"), a
// swinging axe ("axe"), a laser gate that fires once ("laser") or sweeps ("laser_sweep"), a
// launcher off the right of the screen that fires a rocket ("rocket") or a boomerang
// ("boomerang"), a thrower that flies along the floor ("thrower"), a flying bomb ("bomb"). Each
// reaches some way before and after its place (RunModeHazardTemplates::ReachOf); nothing else
// may stand in that span.
struct RunModeLevelData {
    static constexpr float kWallWidth = 0.6f;
    static constexpr float kWallHeight = 1.7f;
    static constexpr float kBarWidth = 0.4f;
    static constexpr float kBarBottom = 0.72f;
    static constexpr float kBarTop = 1.02f;
    static constexpr float kStartClearance = 4;  // nothing stands this close to the start
    static constexpr float kObstacleGap = 6;     // room to land and run between two obstacles
    static constexpr float kRunOut = 15;         // floor past the gate for the finish run
    static constexpr float kHazardClearance = 3; // room to land or rise between a hazard's span and the next thing

    int number = 0;
    std::string file;
    float finish = 0;
    float groundFrom = 0, groundTo = 0;
    float chaserSpawn = -8, chaserMove = -2.2f;
    std::vector<RunModeLevelItem> obstacles, pickups, hazards;

    static std::string FileName(int number);
    static std::optional<RunModeLevelData> Load(int number, engine::ContentReader::ProblemSink sink = {});
    static std::optional<RunModeLevelData> LoadFile(const std::string& file, engine::ContentReader::ProblemSink sink = {});
    // What is wrong with the level's layout, one line each (empty: playable).
    std::vector<std::string> Faults() const;
};

}  // namespace Modes

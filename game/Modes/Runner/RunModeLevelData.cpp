/*
 * Turns a runner level's JSON into plain item lists and checks the layout they describe. Load
 * builds the path for a number and hands over to LoadFile, which reads the fields and passes each
 * list through ReadItems. Problems in the content go to the reader, and a level still comes back;
 * only a file that does not open yields nullopt. Faults is a separate step that loading does not
 * run, and it relies on the order by distance that ReadItems leaves behind.
 */
#include "Modes/Runner/RunModeLevelData.h"

#include <algorithm>
#include <cmath>

#include "Modes/Runner/RunModeHazardTemplates.h"
#include "engine/json/ContentNode.h"

namespace Modes {

namespace {
// An entry whose kind is not in `kinds` is reported on its own node and dropped, while the rest of
// the list is still read.
std::vector<RunModeLevelItem> ReadItems(const engine::ContentNode& root, const char* field,
                                        std::initializer_list<const char*> kinds) {
    std::vector<RunModeLevelItem> items;
    for (const engine::ContentNode& node : root.ItemsOr(field)) {
        RunModeLevelItem item;
        item.kind = node.Text("kind");
        item.x = node.Float("x");
        // The 0.6 default is given to obstacles and hazards too, but Faults reads the height of
        // pickups only.
        item.y = node.FloatOr("y", 0.6f);
        if (std::find_if(kinds.begin(), kinds.end(), [&](const char* k) { return item.kind == k; }) == kinds.end()) {
            node.Problem("kind", "\"" + item.kind + "\" is not a kind of " + field);
            continue;
        }
        items.push_back(std::move(item));
    }
    // Faults compares an obstacle or hazard only with its neighbour in the list, so the order by x
    // must hold whatever order the file uses.
    std::sort(items.begin(), items.end(), [](const RunModeLevelItem& a, const RunModeLevelItem& b) { return a.x < b.x; });
    return items;
}

// %g drops trailing zeros, so 24 prints as "24" and -2.2f as "-2.2" in the messages.
std::string At(float x) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(x));
    return text;
}
}  // namespace

std::string RunModeLevelData::FileName(int number) {
    return "levels/LevelRunMode/LevelRunMode_" + std::to_string(number) + ".json";
}

std::optional<RunModeLevelData> RunModeLevelData::Load(int number, engine::ContentReader::ProblemSink sink) {
    return LoadFile(FileName(number), std::move(sink));
}

std::optional<RunModeLevelData> RunModeLevelData::LoadFile(const std::string& file, engine::ContentReader::ProblemSink sink) {
    engine::ContentReader reader(file, std::move(sink));
    if (!reader.Open()) return std::nullopt;
    engine::ContentNode root = reader.Root();
    RunModeLevelData level;
    level.file = file;
    level.number = root.Int("number");
    level.finish = root.Float("finish");
    auto ground = root.Items("ground");
    // With any other number of entries both ends stay 0, and Faults then finds the floor too short
    // as well, since 0 lies ahead of the chaser's default -8.
    if (ground.size() == 2) {
        level.groundFrom = ground[0].AsFloat().value_or(0);
        level.groundTo = ground[1].AsFloat().value_or(0);
    } else {
        root.Problem("ground", "needs [from, to]");
    }
    engine::ContentNode chaser = root.Member("chaser");
    level.chaserSpawn = chaser.Float("spawn", level.chaserSpawn);
    level.chaserMove = chaser.Float("move", level.chaserMove);
    level.obstacles = ReadItems(root, "obstacles", {"wall", "woodbar"});
    level.pickups = ReadItems(root, "pickups", {"coin", "diamond"});
    level.hazards = ReadItems(root, "hazards", {"knife", "flame", "axe", "laser", "laser_sweep", "rocket", "boomerang", "thrower", "bomb"});
    return level;
}

// Collects every fault instead of stopping at the first, so one bad item can appear in several
// lines.
std::vector<std::string> RunModeLevelData::Faults() const {
    std::vector<std::string> faults;
    if (finish <= kStartClearance) faults.push_back("the finish at " + At(finish) + " is not ahead of the start");
    // With the finish at 140 and the chaser at -8, the floor must begin at -10 or further back and
    // run to at least 155; [-30, 170] passes.
    if (groundFrom > chaserSpawn - 2 || groundTo < finish + kRunOut)
        faults.push_back("the floor [" + At(groundFrom) + ", " + At(groundTo) + "] does not reach from the chaser (" +
                         At(chaserSpawn) + ") to " + At(kRunOut) + " past the finish");
    if (!(chaserSpawn < chaserMove && chaserMove < -1))
        faults.push_back("the chaser's points (spawn " + At(chaserSpawn) + ", move " + At(chaserMove) +
                         ") must lie behind the runner, the spawn further back");
    auto nearStart = [&](const std::vector<RunModeLevelItem>& items) {
        for (const auto& item : items)
            if (std::fabs(item.x) < kStartClearance)
                faults.push_back("the " + item.kind + " at " + At(item.x) + " stands on the start");
    };
    nearStart(obstacles);
    nearStart(pickups);
    nearStart(hazards);
    for (size_t i = 0; i < obstacles.size(); ++i) {
        const auto& o = obstacles[i];
        // Gaps are measured between the x values, without the widths: walls at 24 and 29 fail (5 <
        // 6), and with the finish at 140 the last obstacle may stand at 134.
        if (o.x > finish - kObstacleGap) faults.push_back("the " + o.kind + " at " + At(o.x) + " is too close to the finish");
        if (i > 0 && o.x - obstacles[i - 1].x < kObstacleGap)
            faults.push_back("the " + o.kind + " at " + At(o.x) + " leaves no room to land after the " +
                             obstacles[i - 1].kind + " at " + At(obstacles[i - 1].x));
    }
    for (size_t i = 0; i < hazards.size(); ++i) {
        const auto& h = hazards[i];
        auto reach = RunModeHazardTemplates::ReachOf(h.kind);
        // The span the hazard claims. For instance, a reach of 5 before and 2 after at x = 60
        // gives 55 to 62, and with the clearance of 3 no obstacle may stand strictly between 52
        // and 65.
        float from = h.x - reach.before, to = h.x + reach.after;
        if (from < kStartClearance) faults.push_back("the " + h.kind + " at " + At(h.x) + " wakes before the start");
        if (to > finish - 2) faults.push_back("the " + h.kind + " at " + At(h.x) + " reaches past the finish");
        for (const auto& o : obstacles)
            if (o.x > from - kHazardClearance && o.x < to + kHazardClearance)
                faults.push_back("the " + o.kind + " at " + At(o.x) + " stands in the reach of the " + h.kind + " at " + At(h.x));
        if (i + 1 < hazards.size()) {
            const auto& next = hazards[i + 1];
            // Only the following hazard is compared. In the example above it would have to wake at
            // 65 or later.
            if (next.x - RunModeHazardTemplates::ReachOf(next.kind).before < to + kHazardClearance)
                faults.push_back("the " + next.kind + " at " + At(next.x) + " overlaps the reach of the " + h.kind + " at " +
                                 At(h.x));
        }
    }
    for (const auto& p : pickups) {
        if (p.x > finish) faults.push_back("the " + p.kind + " at " + At(p.x) + " lies past the finish");
        // Within 1 unit of a wall a pickup must be at 2.1 or higher (1.7 + 0.4), and near a wood
        // bar at 0.32 or lower (0.72 - 0.4). The default height of 0.6 is therefore a fault beside
        // either kind.
        for (const auto& o : obstacles)
            if (std::fabs(p.x - o.x) < 1 && (o.kind == "wall" ? p.y < kWallHeight + 0.4f : p.y > kBarBottom - 0.4f))
                faults.push_back("the " + p.kind + " at " + At(p.x) + " sits inside the " + o.kind + " at " + At(o.x));
    }
    return faults;
}

}  // namespace Modes

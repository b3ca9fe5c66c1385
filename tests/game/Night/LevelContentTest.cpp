/*
 * Edits shipped levels and builds small ones in memory, runs the content checks on them and
 * compares the problem lines word for word. A level goes through LevelData::Load or
 * LevelData::Parse first, which turns down one past the size, marker or map limits, and then
 * through LevelContentChecks or FurnitureChecks, which write what they find into a ContentReport.
 * Most tests start from a level that passes and add one fault, so a single expected line shows
 * both that the fault is named and that nothing else is. Each case loads or copies its own level
 * and uses a fresh report, because problems pile up in a report. The wording, the marker index and
 * the cell in a line are all part of what is tested.
 */
#include <gtest/gtest.h>

#include "Night/Level/FurnitureChecks.h"
#include "Night/Level/LevelContentChecks.h"
#include "Night/Level/LevelGeometry.h"
#include "Night/Level/LevelObjects.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

using namespace Night;

// Adds nothing to EngineTest; TEST_F takes the class name as the suite name, so these tests need a
// fixture of their own.
class LevelContentTest : public EngineTest {};

// Each problem becomes its own failure carrying its full line, so one run lists the faults of all
// the levels instead of stopping at the first bad one. The last check ties the race kind to the
// number: 8 and above are race levels, lower ones are not.
TEST_F(LevelContentTest, AllSixLevelsLoadAndPassTheirChecks) {
    for (int number : LevelContentChecks::kLevels) {
        auto level = LevelData::Load(number);
        ASSERT_TRUE(level.has_value()) << number;
        GameTool::ContentReport report;
        LevelContentChecks::Check(*level, report);
        for (const auto& p : report.Problems()) ADD_FAILURE() << p.Line();
        EXPECT_EQ(level->IsRace(), number >= 8);
    }
}

// The line must carry the marker's index, kind and cell, since those lead an editor of the level
// to the entry. The index is searched for and not written down, so the test survives markers being
// reordered in the level file.
TEST_F(LevelContentTest, AMarkerMovedIntoAWallIsNamedWithItsLevel) {
    auto level = LevelData::Load(1);
    ASSERT_TRUE(level.has_value());
    // Level 1 has to hold a station marker, because the search ends only when it meets one.
    size_t index = 0;
    while (level->markers[index].kind != "station") ++index;
    level->markers[index].col = 0;  // the outer wall
    level->markers[index].row = 5;
    GameTool::ContentReport report;
    LevelContentChecks::Check(*level, report);
    // The count is asserted, not just expected, so the test ends here before reading entry 0 of an
    // empty list.
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Line(),
              "levels/Level_1.json: markers[" + std::to_string(index) + "] (station): stands in a wall at [0, 5]");
}

// The crew stands at offsets from the start point, so a start on floor is not enough: the spots
// around it must be floor too. The wall goes on one such spot while the start marker itself stays
// valid.
TEST_F(LevelContentTest, AWallWhereTheCrewStartsIsReported) {
    auto level = LevelData::Load(1);
    ASSERT_TRUE(level.has_value());
    const LevelMarker* start = level->First("start");
    int col = 0, row = 0;
    // CellAt turns the world position into a column and row through its last two arguments. The
    // same two numbers build the expected line, so the test holds wherever level 1 has its start.
    level->CellAt(start->at + engine::Vector2{1.5f, -2.5f}, col, row);  // the last crew-mate's farthest spot
    level->rows[size_t(row)][size_t(col)] = '#';
    GameTool::ContentReport report;
    LevelContentChecks::Check(*level, report);
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Line(), "levels/Level_1.json: rows: the crew's start below the start point runs into a wall at [" +
                                               std::to_string(col) + ", " + std::to_string(row) + "]");
}

// A pickup placed beside the start point: only a race level may hold one, and only a coin.
TEST_F(LevelContentTest, PickupsAreRefusedOutsideTheRaceLevelsAndDiamondsEverywhere) {
    struct Case {
        int level;
        const char* item;
        const char* problem;  // empty: accepted
    };
    // The level's rule comes before the item's: the diamond in level 5 gives only the line about
    // the level, and the line about diamonds crediting nothing appears once the level is a race,
    // as in level 9.
    const Case cases[] = {
        {1, "coin", "a coin pickup in level 1, which no race night draws; night pickups belong to the race rooms"},
        {5, "diamond", "a diamond pickup in level 5, which no race night draws; night pickups belong to the race rooms"},
        {8, "coin", ""},
        {9, "diamond", "a diamond pickup credits nothing in the night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.item);
        auto level = LevelData::Load(c.level);
        ASSERT_TRUE(level.has_value());
        // The start marker is copied by value, so changing the kind leaves the real start in place
        // and growing the marker list cannot affect the copy. The pickup inherits the start's
        // cell, which is known to be open floor.
        LevelMarker pickup = *level->First("start");
        pickup.kind = "pickup";
        pickup.item = c.item;
        level->markers.push_back(pickup);
        GameTool::ContentReport report;
        LevelContentChecks::Check(*level, report);
        std::string where = "levels/Level_" + std::to_string(c.level) + ".json: markers[" +
                            std::to_string(level->markers.size() - 1) + "] (pickup): ";
        // An empty expected text means the marker is accepted, so the report must be empty and
        // there is no entry to compare.
        if (*c.problem == '\0') {
            EXPECT_TRUE(report.Problems().empty());
            continue;
        }
        ASSERT_EQ(report.Problems().size(), 1u);
        EXPECT_EQ(report.Problems()[0].Line(), where + c.problem);
    }
}

// A monster's hunting room and a door's timings, added to a level: a race level takes a room 1 to 4
// and timings on a door's cell; anywhere else they are named.
TEST_F(LevelContentTest, MonsterRoomsAndDoorTimingsAreRefusedWhereTheyMeanNothing) {
    struct Case {
        int level;
        const char* kind;
        int room;
        bool onDoor;          // the marker stands on a door cell (else on the start point)
        const char* problem;  // empty: accepted
    };
    // The two level 9 rows differ only in the cell: the same timing passes on a door and fails on
    // the start point. The level 2 row stands on a real door and still fails, because the door
    // must also belong to a race level.
    const Case cases[] = {
        {8, "monster", 4, false, ""},
        {8, "monster", 5, false, "a monster's hunting room 5 is not a race room 1 to 4"},
        {1, "monster", 1, false, "a monster's hunting room 1 is not a race room 1 to 4"},
        {9, "door", 0, true, ""},
        {9, "door", 0, false, "door timings need a cell of a race door; [{col}, {row}] is none"},
        {2, "door", 0, true, "door timings need a cell of a race door; [{col}, {row}] is none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.kind + " " + std::to_string(c.room));
        auto level = LevelData::Load(c.level);
        ASSERT_TRUE(level.has_value());
        LevelMarker m = *level->First("start");
        m.kind = c.kind;
        m.room = c.room;
        // This gives the door cases a timing to judge. Monster markers carry it as well, and the
        // accepted monster in level 8 shows that it raises no problem there.
        m.closed = 3;
        if (c.onDoor) {
            // The first two numbers of the first door group serve as column and row, so the case
            // follows the level's layout and needs no fixed cell.
            auto doors = LevelObjects::DoorGroups(*level);
            ASSERT_FALSE(doors.empty());
            m.col = doors[0][0];
            m.row = doors[0][1];
        }
        level->markers.push_back(m);
        GameTool::ContentReport report;
        LevelContentChecks::Check(*level, report);
        if (*c.problem == '\0') {
            for (const auto& p : report.Problems()) ADD_FAILURE() << p.Line();
            continue;
        }
        std::string problem = c.problem;
        // Both placeholders are five characters long, hence the fixed length in the replacement.
        // With a marker at column 12, row 7, "[{col}, {row}]" becomes "[12, 7]"; texts without
        // placeholders pass through unchanged.
        for (auto [key, value] : {std::pair{"{col}", m.col}, {"{row}", m.row}})
            if (auto at = problem.find(key); at != std::string::npos) problem.replace(at, 5, std::to_string(value));
        ASSERT_EQ(report.Problems().size(), 1u);
        EXPECT_EQ(report.Problems()[0].Line(), "levels/Level_" + std::to_string(c.level) + ".json: markers[" +
                                                   std::to_string(level->markers.size() - 1) + "] (" + c.kind + "): " + problem);
    }
}

// Column 5 is wall in every row, so the start at [1, 1] and the finish at [7, 2] lie in two sealed
// halves. The level breaks several rules at once, yet it must still parse: these faults are for
// the check to report, not reasons to refuse the file.
TEST_F(LevelContentTest, SealedRoomsAndMissingRaceRoomsAreReported) {
    const char* text = R"({"number": 8, "kind": "race",
      "rows": ["##########", "#....#...#", "#....#...#", "##########"],
      "markers": [{"kind": "start", "at": [1, 1]}, {"kind": "finish", "at": [7, 2]},
                  {"kind": "room", "room": 7, "at": [2, 2]}],
      "spawn": {"3": ["BossQuilloBirdAI"]}})";
    auto level = LevelData::Parse("levels/Level_8.json", text);
    ASSERT_TRUE(level.has_value());
    GameTool::ContentReport report;
    LevelContentChecks::Check(*level, report);
    // The lines are joined and searched for fragments, so neither their order nor further problems
    // matter here.
    std::string all;
    for (const auto& p : report.Problems()) all += p.Line() + "\n";
    EXPECT_NE(all.find("markers[1] (finish): cannot be reached"), std::string::npos) << all;
    EXPECT_NE(all.find("race room 7 is not 0 to 4"), std::string::npos) << all;
    EXPECT_NE(all.find("race room 0 has no room"), std::string::npos) << all;
    EXPECT_NE(all.find("race room 4 has no checkpoint"), std::string::npos) << all;
    EXPECT_NE(all.find("spawn.3"), std::string::npos) << all;
    EXPECT_NE(all.find("key cells"), std::string::npos) << all;
}

// Half of 41 truncates to 20, so the first column lies at x = -20. Twenty evenly spaced columns
// ending at 18 are 2 apart, and the two rows left after the blocked one make 40 cells.
TEST_F(LevelContentTest, FreeCellGridIsOffsetByTheTruncatedHalfWidth) {
    std::string row(41, '.');
    LevelData level;
    level.width = 41;
    level.height = 6;  // rows at y = -3 touch the outside and are blocked
    level.rows = {row, row, row, row, row, row};
    LevelGeometry geometry(level);
    auto cells = geometry.FreeCells(0.4f);
    ASSERT_EQ(cells.size(), 20u * 2u);
    EXPECT_EQ(cells.front().x, -20);
    EXPECT_EQ(cells.back().x, 18);
}

// A small level with two rooms of furniture, one piece moved at a time onto a fault.
TEST_F(LevelContentTest, FurnitureStandsOnFloorCellsOfARoomThatHoldsItsKind) {
    // A desk covers two cells side by side and a bed two cells one below the other; turning a
    // piece swaps the two. The expected cells in the cases below follow from these sizes.
    const char* catalogText = R"({"kinds": {
        "desk": {"cells": [2, 1], "parts": [{"at": [0, 0], "size": [1.8, 0.8], "color": "#6B5640"}]},
        "bed": {"cells": [1, 2], "parts": [{"sprite": "Square", "size": [0.9, 1.8], "color": "#4A5270"}]}},
      "rooms": {"office": ["desk"], "dorm": ["bed"]}})";
    auto catalog = FurnitureCatalog::Parse(catalogText);
    ASSERT_TRUE(catalog.has_value());
    LevelData base;
    base.file = "levels/Level_7.json";
    base.rows = {"##########",   // columns 0..9
                 "#....#...#",   // row 1: the office (rows 1 and 2), the dorm (rows 1 to 3)
                 "#....D...#",   // row 2: a doorway between them
                 "#....#...#",   // row 3: the office's corridor
                 "##########"};
    base.height = 5;
    base.width = 10;
    LevelMarker start;
    start.kind = "start";
    start.col = 1;
    start.row = 3;
    base.markers.push_back(start);
    // The numbers are first column, first row, last column and last row, with both ends included:
    // the office covers columns 1 to 4 and rows 1 to 2.
    base.rooms = {{"office", 1, 1, 4, 2}, {"dorm", 6, 1, 8, 3}};
    base.furniture = {{"desk", 1, 1, false}, {"bed", 8, 1, false}};
    struct Case {
        const char* what;
        LevelFurniture moved;  // replaces the desk
        const char* problem;   // the first problem; empty: accepted
    };
    // Each cell named is the first one at fault. A desk at [4, 1] also covers [5, 1], which is
    // wall; turned, it covers [4, 1] and [4, 2] and fits. A bed at [8, 2] meets the one at [8, 1]
    // on their shared cell [8, 2], and the later entry in the list is the one blamed.
    const Case cases[] = {
        {"in place", {"desk", 2, 2, false}, ""},
        {"turned", {"desk", 4, 1, true}, ""},
        {"unknown", {"sofa", 2, 2, false}, "furniture[0] (sofa): is not a furniture kind of levels/furniture.json"},
        {"off the map", {"desk", 3, 9, false}, "furniture[0] (desk): lies outside the level at [3, 9]"},
        {"on a wall", {"desk", 4, 1, false}, "furniture[0] (desk): stands on a wall at [5, 1]"},
        {"in a doorway", {"desk", 4, 2, false}, "furniture[0] (desk): stands in a doorway at [5, 2]"},
        {"on a marker", {"desk", 1, 3, false}, "furniture[0] (desk): covers markers[0] (start) at [1, 3]"},
        {"out of its room", {"desk", 2, 2, true}, "furniture[0] (desk): reaches out of its room at [2, 3]"},
        {"in a corridor", {"desk", 2, 3, false}, "furniture[0] (desk): stands in no room at [2, 3]"},
        {"wrong room", {"bed", 2, 1, false}, "furniture[0] (bed): a room of kind \"office\" holds no bed"},
        {"over the bed", {"bed", 8, 2, false}, "furniture[1] (bed): overlaps furniture[0] (bed) at [8, 2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelData level = base;
        level.furniture[0] = c.moved;
        GameTool::ContentReport report;
        FurnitureChecks::Check(level, *catalog, report);
        if (*c.problem == '\0') {
            for (const auto& p : report.Problems()) ADD_FAILURE() << p.Line();
            continue;
        }
        // Only the first line is compared, which also fixes the order of the rules: the desk at
        // [1, 3] lies on the start marker and outside both rooms, and the marker is named first.
        ASSERT_FALSE(report.Problems().empty());
        EXPECT_EQ(report.Problems()[0].Line(), std::string("levels/Level_7.json: ") + c.problem);
    }
    // The cases are done with the base, so it can now take a bad room. The attic runs to column 12
    // while the level ends at 9, and it covers both other rooms, but only the overlap with the
    // first is expected.
    base.rooms.push_back({"attic", 0, 0, 12, 3});
    GameTool::ContentReport report;
    FurnitureChecks::Check(base, *catalog, report);
    std::vector<std::string> lines;
    for (const auto& p : report.Problems()) lines.push_back(p.Line());
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "levels/Level_7.json: rooms[2] (attic): is not a room kind of levels/furniture.json",
                         "levels/Level_7.json: rooms[2] (attic): reaches outside the level",
                         "levels/Level_7.json: rooms[2] (attic): overlaps rooms[0] (office) at [1, 1]"}));
}

// A catalogue keeps its good kinds and names each bad one; the game's own reads cleanly.
TEST_F(LevelContentTest, TheFurnitureCatalogueNamesItsFaultsAndTheGamesReadsCleanly) {
    // Each bad entry breaks one rule. The rug and the mat give no cells and get no line for it, so
    // that field may be left out.
    const char* text = R"({"kinds": {
        "desk": {"cells": [2, 1], "parts": [{"size": [1.8, 0.8], "color": "#6B5640"}]},
        "lamp": {"cells": [0, 1], "parts": [{"size": [1, 1], "color": "#FFFFFF"}]},
        "rug": {"parts": [{"size": [1, 1], "color": "blue"}]},
        "mat": {"parts": [{"size": [0, 1], "color": "#102030"}]}},
      "rooms": {"office": ["desk", "sofa"]}})";
    std::vector<std::string> problems;
    auto catalog = FurnitureCatalog::Parse(text, [&](const std::string& f, const std::string& field, const std::string& m) {
        problems.push_back(engine::ContentReader::Line(f, field, m));
    });
    ASSERT_TRUE(catalog.has_value());
    // A shape with a fault is dropped, so a kind whose only shape is bad gets a second line for
    // having none. The lines follow the order of the text, with the rug before the mat.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            "levels/furniture.json: kinds.lamp.cells: needs whole numbers of cells, 1 or more",
                            "levels/furniture.json: kinds.rug.parts[0].color: needs a colour \"#RRGGBB\"",
                            "levels/furniture.json: kinds.rug.parts: needs at least one shape",
                            "levels/furniture.json: kinds.mat.parts[0].size: needs a width and height above 0",
                            "levels/furniture.json: kinds.mat.parts: needs at least one shape",
                            "levels/furniture.json: rooms.office[1]: names the unknown furniture kind \"sofa\""}));
    // Faults do not cost the whole catalogue: the desk stays, and the office still holds it
    // although its other entry is unknown.
    EXPECT_EQ(catalog->kinds.size(), 1u);
    EXPECT_TRUE(catalog->RoomHolds("office", "desk"));

    problems.clear();
    auto game = FurnitureCatalog::Load([&](const std::string& f, const std::string& field, const std::string& m) {
        problems.push_back(engine::ContentReader::Line(f, field, m));
    });
    ASSERT_TRUE(game.has_value());
    // The streamed text is evaluated only when the expectation fails, and then the list has a
    // first entry to print.
    EXPECT_TRUE(problems.empty()) << problems.front();
    GameTool::ContentReport report;
    FurnitureChecks::CheckCatalog(*game, report);
    EXPECT_TRUE(report.Ok());
    // Every room kind holds something, and every level furnishes its rooms.
    for (int number : LevelContentChecks::kLevels) {
        auto level = LevelData::Load(number);
        ASSERT_TRUE(level.has_value());
        EXPECT_FALSE(level->rooms.empty()) << number;
        for (const LevelRoom& room : level->rooms) {
            size_t pieces = 0;
            // A piece counts for the room that contains its own cell; the cells it stretches over
            // are not looked at here.
            for (const LevelFurniture& f : level->furniture) pieces += room.Contains(f.col, f.row) ? 1 : 0;
            EXPECT_GT(pieces, 0u) << number << " " << room.kind;
        }
    }
}

namespace {
// A walled level of the given size, floor inside, its start in the middle, plus extra markers.
std::string HostileLevel(int width, int height, const std::string& extraMarkers) {
    // The header is written as JSON and the markers are added as text, so thousands of them can be
    // passed in ready made. The width must be at least 2, since the floor length is width - 2
    // converted to an unsigned size.
    nlohmann::json doc = {{"number", 1}, {"kind", "normal"}};
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < height; ++r)
        rows.push_back(r == 0 || r == height - 1 ? std::string(size_t(width), '#')
                                                 : "#" + std::string(size_t(width - 2), '.') + "#");
    doc["rows"] = rows;
    std::string text = doc.dump();
    // Drops the closing brace so that the markers can follow as one more field. The extra markers
    // must be empty or begin with a comma, because they come straight after the start entry.
    text.pop_back();
    return text + R"(, "markers": [{"kind": "start", "at": [)" + std::to_string(width / 2) + ", " +
           std::to_string(height / 2) + "]}" + extraMarkers + "]}";
}
// Every entry brings its own leading comma, as HostileLevel needs, and a count of 0 gives an empty
// string. All cabinets share one cell, so the number of markers can grow without a larger map.
std::string Cabinets(int count, int col, int row) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += R"(, {"kind": "cabinet", "at": [)" + std::to_string(col) + ", " + std::to_string(row) + "]}";
    return out;
}
}  // namespace

// A level past a limit is refused at load with one line naming it; at the limits it loads.
TEST_F(LevelContentTest, LevelsPastTheSizeAndMarkerLimitsAreRefusedAtLoad) {
    struct Case {
        const char* name;
        std::string text;
        const char* problem;  // empty: loads
    };
    // The start counts as a marker: 4095 cabinets make exactly 4096 and load, one more makes 4097
    // and is refused. Cells count from 0, so column 20 is already outside a level 20 wide, and
    // that cabinet is markers[1] because the start is entry 0.
    const Case cases[] = {
        {"512 x 512 with 4096 markers", HostileLevel(512, 512, Cabinets(4095, 5, 5)), ""},
        {"513 wide", HostileLevel(513, 20, ""), "rows: the level is 513 x 20 cells; at most 512 x 512; the level is refused"},
        {"513 high", HostileLevel(20, 513, ""), "rows: the level is 20 x 513 cells; at most 512 x 512; the level is refused"},
        {"4097 markers on one cell", HostileLevel(20, 20, Cabinets(4096, 5, 5)),
         "markers: 4097 entries; at most 4096; the level is refused"},
        {"a cabinet off the map", HostileLevel(20, 20, Cabinets(1, 20, 3)),
         "markers[1] (cabinet): lies outside the level at [20, 3]; the level is refused"},
        {"the start off the map", R"({"number": 1, "rows": ["###", "#.#", "###"], "markers": [{"kind": "start", "at": [-1, 1]}]})",
         "markers[0] (start): lies outside the level at [-1, 1]; the level is refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        auto level = LevelData::Parse("levels/Level_1.json", c.text,
                                      [&](const std::string&, const std::string& field, const std::string& problem) {
                                          problems.push_back(field + ": " + problem);
                                      });
        if (*c.problem == '\0') {
            EXPECT_TRUE(level.has_value());
            EXPECT_TRUE(problems.empty());
            continue;
        }
        // A refused level comes back as an empty optional, together with exactly one line saying
        // why.
        EXPECT_FALSE(level.has_value());
        ASSERT_EQ(problems.size(), 1u) << problems[0];
        EXPECT_EQ(problems[0], c.problem);
    }
}

// The content check of the largest level a file may hold finishes: each check is linear in its
// cells (the key cells too, which once compared every free cell with every chosen one).
TEST_F(LevelContentTest, TheLargestLevelIsCheckedInLinearTime) {
    // No time is measured. With 512 x 512 = 262,144 cells, work that grew with the square of the
    // cells would run so long that simply finishing is the evidence.
    auto level = LevelData::Parse("levels/Level_1.json", HostileLevel(512, 512, Cabinets(4095, 100, 100)));
    ASSERT_TRUE(level.has_value());
    GameTool::ContentReport report;
    LevelContentChecks::Check(*level, report);
    // Other problems are allowed in this bare level; only a complaint about the key cells fails
    // the test.
    for (const auto& p : report.Problems()) EXPECT_EQ(p.Line().find("key cells"), std::string::npos) << p.Line();
    // A level past the limits built in memory is named by the check too.
    level->markers.back().col = 600;
    // A second report keeps the lines of the first check out of the count. The moved marker is the
    // last of 4096, hence index 4095.
    GameTool::ContentReport past;
    LevelContentChecks::Check(*level, past);
    ASSERT_EQ(past.Problems().size(), 1u);
    EXPECT_EQ(past.Problems()[0].Line(), "levels/Level_1.json: markers[4095] (cabinet): lies outside the level at [600, 100]");
}

#include <gtest/gtest.h>

#include "Night/Level/LevelContentChecks.h"
#include "Night/Level/LevelGeometry.h"
#include "support/EngineTest.h"

using namespace Night;

class LevelContentTest : public EngineTest {};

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

TEST_F(LevelContentTest, AMarkerMovedIntoAWallIsNamedWithItsLevel) {
    auto level = LevelData::Load(1);
    ASSERT_TRUE(level.has_value());
    size_t index = 0;
    while (level->markers[index].kind != "station") ++index;
    level->markers[index].col = 0;  // the outer wall
    level->markers[index].row = 5;
    GameTool::ContentReport report;
    LevelContentChecks::Check(*level, report);
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Line(),
              "levels/Level_1.json: markers[" + std::to_string(index) + "] (station): stands in a wall at [0, 5]");
}

TEST_F(LevelContentTest, AWallWhereTheCrewStartsIsReported) {
    auto level = LevelData::Load(1);
    ASSERT_TRUE(level.has_value());
    const LevelMarker* start = level->First("start");
    int col = 0, row = 0;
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
        LevelMarker pickup = *level->First("start");
        pickup.kind = "pickup";
        pickup.item = c.item;
        level->markers.push_back(pickup);
        GameTool::ContentReport report;
        LevelContentChecks::Check(*level, report);
        std::string where = "levels/Level_" + std::to_string(c.level) + ".json: markers[" +
                            std::to_string(level->markers.size() - 1) + "] (pickup): ";
        if (*c.problem == '\0') {
            EXPECT_TRUE(report.Problems().empty());
            continue;
        }
        ASSERT_EQ(report.Problems().size(), 1u);
        EXPECT_EQ(report.Problems()[0].Line(), where + c.problem);
    }
}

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
    std::string all;
    for (const auto& p : report.Problems()) all += p.Line() + "\n";
    EXPECT_NE(all.find("markers[1] (finish): cannot be reached"), std::string::npos) << all;
    EXPECT_NE(all.find("race room 7 is not 1 to 4"), std::string::npos) << all;
    EXPECT_NE(all.find("race room 4 has no checkpoint"), std::string::npos) << all;
    EXPECT_NE(all.find("spawn.3"), std::string::npos) << all;
    EXPECT_NE(all.find("key cells"), std::string::npos) << all;
}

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

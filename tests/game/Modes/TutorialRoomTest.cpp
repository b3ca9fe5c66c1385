/*
 * Checks the rules that a tutorial room must keep before its lesson can be played. Small rooms are
 * written as JSON text, parsed into a level and handed to CheckLevel, whose reports are gathered
 * as plain strings. The shipped room goes through LoadLevel with the same kind of callback. The
 * broken rooms differ from a good one in a single respect, so the first report can be tied to that
 * change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Modes/Tutorial/TutorialScene.h"
#include "support/EngineTest.h"

namespace {
// A room of `rows` with the markers given.
std::string Room(const std::vector<std::string>& rows, const std::string& markers) {
    // The rows and markers are joined in without any escaping, so a row must not contain a quote
    // or a backslash, and the markers must already be valid JSON.
    std::string text = "{\"number\": 0, \"rows\": [";
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? ",\"" : "\"") + rows[i] + "\"";
    return text + "], \"markers\": [" + markers + "]}";
}

const std::vector<std::string> kOpen = {"#########", "#.......#", "#.......#", "#.......#", "#.......#", "#.......#",
                                        "#########"};
// Positions are column and row, counted from 0 at the top left: the captain at [7, 1] stands in
// the last open column of the first open row.
const std::string kMarkers =
    R"({"kind": "player", "at": [4, 5]}, {"kind": "start", "at": [4, 4]}, {"kind": "key", "at": [1, 1]},
       {"kind": "station", "at": [4, 1], "mission": 6}, {"kind": "captain", "at": [7, 1]},
       {"kind": "monster", "at": [1, 3], "item": "BossQuilloBirdAI"}, {"kind": "monster", "at": [4, 3], "item": "BossSivvyAI"},
       {"kind": "monster", "at": [7, 3], "item": "BossKrondoBrontAI"})";

std::vector<std::string> Problems(const std::string& text) {
    std::vector<std::string> problems;
    auto level = Night::LevelData::Parse("room.json", text);
    // A text that does not parse gives one entry of its own, so a slip in the test's JSON cannot
    // pass for a room without problems.
    if (!level) return {"unreadable"};
    Modes::TutorialScene::CheckLevel(*level, [&](const std::string&, const std::string& field, const std::string& message) {
        problems.push_back(field + ": " + message);
    });
    return problems;
}
}  // namespace

class TutorialRoomTest : public EngineTest {};

TEST_F(TutorialRoomTest, TheShippedRoomKeepsEveryRule) {
    std::vector<std::string> problems;
    EXPECT_TRUE(Modes::TutorialScene::LoadLevel([&](const std::string&, const std::string& field, const std::string& message) {
                    problems.push_back(field + ": " + message);
                }).has_value());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_TRUE(Problems(Room(kOpen, kMarkers)).empty());
}

TEST_F(TutorialRoomTest, ARoomThatWouldHangOrMissesItsObjectsIsRefused) {
    struct Case {
        const char* what;
        std::string room;
        std::string problem;
    };
    // Walls shut the key in and the bird in a corridor of its own.
    std::vector<std::string> split = {"#########", "#.#.....#", "###.....#", "#.#.....#", "#.#.....#", "#.#.....#", "#########"};
    std::string noKey = kMarkers;
    // The quotes are part of the search, and the counts are the lengths of the replaced texts: 5
    // for the quoted key and 12 for the mission with its number.
    noKey.replace(noKey.find("\"key\""), 5, "\"yek\"");
    std::string badTask = kMarkers;
    badTask.replace(badTask.find("\"mission\": 6"), 12, "\"mission\": 40");
    const Case cases[] = {
        {"unreachable key", Room(split, kMarkers), "markers (monster BossQuilloBirdAI): cannot reach the key"},
        {"no key", Room(kOpen, noKey), "markers: no \"key\" marker"},
        {"task out of the table", Room(kOpen, badTask), "markers (station): task 40"},
    };
    for (const Case& c : cases) {
        auto problems = Problems(c.room);
        ASSERT_FALSE(problems.empty()) << c.what;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(problems.front().rfind(c.problem, 0), 0u) << c.what << ": " << problems.front();
    }
}

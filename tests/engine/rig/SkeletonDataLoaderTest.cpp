/*
 * Feeds JSON text to the skeleton loader and checks both what it builds and how it refuses. In a
 * good file names are resolved to indexes, so a bone refers to its parent and a skin to its slot
 * by number. A malformed file yields null and a log message with the file and the field at fault,
 * which a table of cases matches by substring. Load finds a file by key, and is checked here for
 * one that does not exist.
 */
#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/core/Log.h"
#include "engine/rig/SkeletonDataLoader.h"

using namespace engine;

class SkeletonDataLoaderTest : public RigFixture {};

TEST_F(SkeletonDataLoaderTest, ReadsBonesSlotsSkinsAndAnimationsWithEventsInTimeOrder) {
    auto data = Figure();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->bones.size(), 2u);
    // Indexes are positions in the file's lists: root is 0, so leg has parent 0, and item as the
    // third slot is 2. Find(0) below therefore asks the skin for its body attachment.
    EXPECT_EQ(data->bones[1].parent, 0);
    EXPECT_EQ(data->FindSlot("item"), 2);
    ASSERT_NE(data->FindSkin("Bird/I3"), nullptr);
    EXPECT_EQ(data->FindSkin("Char/B1")->Find(0)->color, Color(1, 0, 0, 1));
    const RigAnimation* hit = data->FindAnimation("hit");
    ASSERT_NE(hit, nullptr);
    // The fixture gives hit no loop field, so false is the default.
    EXPECT_FALSE(hit->loop);
    ASSERT_EQ(hit->events.size(), 1u);
    EXPECT_EQ(hit->events[0].intValue, 7);
    EXPECT_EQ(data->FindAnimation("nothing"), nullptr);
}

TEST_F(SkeletonDataLoaderTest, RejectsAMalformedFileNamingTheField) {
    struct Case {
        const char* text;
        // A part of the expected log message; a row may give just the path, or the path with the
        // reason.
        const char* field;
    };
    // Each text carries one mistake, so the message has to come from the rule under test. Paths
    // count from zero: bones[1] is the second row, and keys[0][1] is the value of the first key.
    // An event at 2 lies beyond its animation's duration of 1, and 1e400 is correct JSON syntax
    // but more than a double can hold, which ends near 1.8e308.
    const Case cases[] = {
        {R"({"bones": []})", "bones: needs at least the root bone"},
        {R"({"bones": [{"name": "root"}, {"name": "a", "parent": "b"}]})", "bones[1].parent: no earlier bone named b"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "x"}]})", "slots[0].bone"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root", "color": "red"}]})", "slots[0].color"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "arm", "property": "x", "keys": [[0, 1]]}]}]})",
         "animations[0].timelines[0].bone: no bone named arm"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "time": 2}]}]})",
         "animations[0].events[0].time"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "root", "property": "x", "keys": [[0.5, 1], [0.2, 0]]}]}]})", "keys must be in time order"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "root", "property": "z", "keys": [[0, 1]]}]}]})",
         "animations[0].timelines[0].property: must be x, y, rotation, scaleX or scaleY"},
        {R"({"bones": [{"name": "root"}], "slots": [{"name": "s", "bone": "root"}], "animations": [{"name": "a",
            "duration": 1, "timelines": [{"slot": "s", "property": "x", "keys": [[0, 1]]}]}]})",
         "animations[0].timelines[0].property: must be alpha, r, g or b"},
        {R"({"bones": "root"})", "bones: expected a list"},
        {R"({"bones": ["root"]})", "bones[0]: expected a row object"},
        {R"({"bones": [{"name": "root", "x": 1e400}]})", "bones[0].x: number out of range"},
        {R"({"bones": [{"name": "root", "scaleX": "big"}]})", "bones[0].scaleX: expected a number"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1, "loop": 1}]})",
         "animations[0].loop: expected true or false"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "root", "property": "x", "keys": [[0, "up"]]}]}]})",
         "animations[0].timelines[0].keys[0][1]: expected a number"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1,
            "timelines": [{"bone": "root", "property": "x", "keys": [0.5]}]}]})",
         "animations[0].timelines[0].keys[0]: must be [time, value]"},
        {R"({"bones": [{"name": "root"}], "animations": [{"name": "a", "duration": 1, "events": [{"name": "e", "int": 1.5}]}]})",
         "animations[0].events[0].int: expected a whole number"},
        {R"({"bones": [{"name": "root"}]})" "trailing", "not valid JSON"},
        {R"([1, 2])", "expected a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture per case keeps the message of an earlier row from satisfying this one.
        LogCapture log;
        EXPECT_EQ(SkeletonDataLoader::Parse(c.text, "skeletons/Bad.json", "Bad"), nullptr);
        EXPECT_TRUE(log.Contains("Skeleton skeletons/Bad.json rejected: "));
        EXPECT_TRUE(log.Contains(c.field));
    }
}

TEST_F(SkeletonDataLoaderTest, AMissingFileIsLoggedOnceAndStaysNull) {
    LogCapture log;
    EXPECT_EQ(SkeletonDataLoader::Load("Nowhere/Figure"), nullptr);
    // The second call has to give null again without logging, so the failure must be remembered
    // between calls.
    EXPECT_EQ(SkeletonDataLoader::Load("Nowhere/Figure"), nullptr);
    EXPECT_EQ(log.CountContaining("skeletons/Nowhere/Figure.json not found"), 1);
}

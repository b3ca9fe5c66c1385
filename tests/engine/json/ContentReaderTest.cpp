/*
 * Exercises reading JSON through ContentReader and the ContentNode views it hands out. A read that
 * fails answers the caller's fallback and sends one line with the file, the field path and the
 * reason to a callback, which Collected stores for comparison. The tests therefore check both the
 * values and the exact order of the lines. Text that cannot be loaded gives a single line, after
 * which reads from the root quietly answer their fallbacks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/ContentNode.h"
#include "engine/json/ContentReader.h"

using engine::ContentNode;
using engine::ContentReader;

namespace {
enum class Mood { Calm = 0, Angry = 3 };
}  // namespace

template <>
struct engine::EnumTable<Mood> {
    static constexpr std::pair<Mood, std::string_view> entries[] = {{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}};
};

namespace {
// A reader over a text that collects its problems as "file: field: message" lines.
struct Collected {
    // Must stay declared before the reader: members are initialised in declaration order, and the
    // reader's callback appends here through the captured this. That capture also ties the reader
    // to this very object, so a copied Collected would report into the original's lines.
    std::vector<std::string> lines;
    ContentReader reader{"t.json", [this](const std::string& file, const std::string& field, const std::string& text) {
                             lines.push_back(ContentReader::Line(file, field, text));
                         }};
    explicit Collected(const std::string& text, bool wantObject = true) { reader.Parse(text, wantObject); }
    ContentNode Root() const { return reader.Root(); }
};
}  // namespace

TEST(ContentReader, TypedReadsReportTheFieldPathAndAnswerTheFallback) {
    // The numbers probe different limits: 1e400 overflows a double, 1e39 fits a double but not a
    // float, 3.5e12 is whole but too large for an int, and 9223372036854775808 is one past the
    // largest signed 64-bit value.
    Collected c(R"({"rows": [{"n": 3, "f": 0.5, "b": true, "s": "x", "mood": "Angry"},
                             {"n": "three", "f": 1e400, "b": 1, "s": 2, "mood": "Glum"},
                             {"n": 3.5e12, "f": 1e39, "mood": 3},
                             {"n": 2.5, "big": 9223372036854775808, "tiny": 1e-400},
                             7]})");
    // Listing the rows is what reports the 7, so rows[4] comes first in the expected lines
    // although it is read last.
    auto rows = c.Root().Rows("rows");
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].Int("n", -1), 3);
    EXPECT_FLOAT_EQ(rows[0].Float("f", -1), 0.5f);
    EXPECT_TRUE(rows[0].Bool("b"));
    EXPECT_EQ(rows[0].Text("s"), "x");
    EXPECT_EQ(rows[0].Enum("mood", Mood::Calm), Mood::Angry);
    EXPECT_EQ(c.lines.size(), 1u);  // only the row that is not an object, when listed

    EXPECT_EQ(rows[1].Int("n", -1), -1);
    EXPECT_FLOAT_EQ(rows[1].Float("f", -1), -1);
    EXPECT_FALSE(rows[1].Bool("b"));
    EXPECT_EQ(rows[1].Text("s", "fallback"), "fallback");
    EXPECT_EQ(rows[1].Enum("mood", Mood::Calm), Mood::Calm);
    EXPECT_EQ(rows[2].Int("n", -1), -1);
    EXPECT_FLOAT_EQ(rows[2].Float("f", -1), -1);
    EXPECT_EQ(rows[2].Enum("mood", Mood::Calm), Mood::Angry);  // a named number
    // Int reports an absent field as missing while IntOr stays silent, so only "rows[2].absent"
    // appears below, and just once.
    EXPECT_EQ(rows[2].Int("absent", 4), 4);
    EXPECT_EQ(rows[2].IntOr("absent", 5), 5);  // optional: no line
    EXPECT_EQ(rows[3].Int("n", -1), -1);
    EXPECT_EQ(rows[3].Int("big", -1), -1);
    EXPECT_DOUBLE_EQ(rows[3].Double("tiny", -1), 0);  // underflow is just zero
    EXPECT_EQ(rows[4].Int("n", 9), 9);  // reported once when listed, silent after

    EXPECT_EQ(c.lines, (std::vector<std::string>{
                           "t.json: rows[4]: expected a row object",
                           "t.json: rows[1].n: expected a whole number",
                           "t.json: rows[1].f: number out of range",
                           "t.json: rows[1].b: expected true or false",
                           "t.json: rows[1].s: expected a text",
                           "t.json: rows[1].mood: unknown value 'Glum'",
                           "t.json: rows[2].n: number out of range",
                           "t.json: rows[2].f: number out of range",
                           "t.json: rows[2].absent: missing",
                           "t.json: rows[3].n: expected a whole number",
                           "t.json: rows[3].big: number out of range",
                       }));
    EXPECT_EQ(c.reader.ProblemCount(), c.lines.size());
}

TEST(ContentReader, MalformedFilesAreReportedAndReadAsEmpty) {
    struct Case {
        const char* text;
        const char* line;
    } cases[] = {{"{\"a\": [1,", "t.json: not valid JSON"},
                 {"[1, 2]", "t.json: expected a JSON object"},
                 {"{\"a\": \"\xFF\"}", "t.json: not valid JSON"},
                 {"", "t.json: not valid JSON"}};
    for (auto& k : cases) {
        Collected c(k.text);
        EXPECT_FALSE(c.reader.Loaded()) << k.text;
        ASSERT_EQ(c.lines.size(), 1u) << k.text;
        // rfind with position 0 matches only at the start, so the expected line is a prefix and
        // the parser may add details after it.
        EXPECT_EQ(c.lines[0].rfind(k.line, 0), 0u) << c.lines[0];
        // In a loaded object an absent "a" would add a "missing" line. The unchanged count below
        // shows that a failed load suppresses it.
        EXPECT_EQ(c.Root().Int("a", 7), 7);
        EXPECT_TRUE(c.Root().Rows("a").empty());
        EXPECT_EQ(c.lines.size(), 1u) << "an empty file says nothing more";
    }
}

TEST(ContentReader, OnlyNumbersOutsideTextsAreMarked) {
    // The last key holds an escaped quote before 1e400. A scan that took that quote for the end of
    // the text would treat the digits after it as a number.
    std::string text = R"({"a": "1e400", "b": [1e400, -2E+999, 12, 1.5e3], "c\"1e400": 0})";
    std::string marked = ContentReader::MarkOverflowingNumbers(text);
    Collected c(text);
    ASSERT_TRUE(c.reader.Loaded());
    EXPECT_EQ(c.Root().Text("a"), "1e400");
    auto items = c.Root().Items("b");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_FALSE(items[0].AsDouble());
    // Asking an overflowing number for a text reports the wrong type, not the range, as the second
    // expected line shows.
    EXPECT_FALSE(items[1].AsText());
    EXPECT_EQ(items[2].AsInt(), 12);
    EXPECT_EQ(items[3].AsDouble(), 1500.0);
    EXPECT_EQ(c.Root().Int("c\"1e400", -1), 0);
    EXPECT_EQ(c.lines, (std::vector<std::string>{"t.json: b[0]: number out of range", "t.json: b[1]: expected a text"}));
    // Without an overflowing number the text comes back unchanged, spacing included.
    EXPECT_EQ(ContentReader::MarkOverflowingNumbers(R"({"x": [1, 2.5, -3e2]})"), R"({"x": [1, 2.5, -3e2]})");
}

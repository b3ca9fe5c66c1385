/*
 * Covers two helpers: JsonCodec, which turns structs with JsonFields() into JSON text and back,
 * and Utf8, which checks and repairs byte strings. Unlike a lenient reader, the codec throws an
 * Error naming the path on a wrong type, while absent members keep their initial values and
 * unknown keys are ignored. Written text must follow declared order and bring floats back bit for
 * bit in value and sign.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/json/JsonCodec.h"
#include "engine/text/Utf8.h"

using engine::JsonCodec;

namespace {
enum class Kind { None = 0, Big = 7 };

// The initial values here and in Outer are mostly not zero, so a test can tell a kept default from
// a member that was reset.
struct Inner {
    int id = -1;
    std::vector<float> weights;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::Field("id", &Inner::id), engine::Field("weights", &Inner::weights));
    }
};

struct Outer {
    bool on = true;
    std::string name = "x";
    Kind kind = Kind::None;
    std::vector<Inner> items;
    static constexpr auto JsonFields() {
        return std::make_tuple(engine::Field("on", &Outer::on), engine::Field("name", &Outer::name),
                               engine::Field("kind", &Outer::kind), engine::Field("items", &Outer::items));
    }
};
}  // namespace

TEST(JsonCodec, WritesMembersInDeclaredOrderWithEnumsAsNumbers) {
    Outer o;
    o.kind = Kind::Big;
    o.items = {Inner{3, {0.5f}}};
    EXPECT_EQ(JsonCodec::Dump(JsonCodec::Write(o)),
              R"({"on":true,"name":"x","kind":7,"items":[{"id":3,"weights":[0.5]}]})");
}

TEST(JsonCodec, FloatsAreWrittenShortAndReadBackExactly) {
    // Includes the largest finite float, the smallest positive one, and 16777217, which a float
    // cannot hold and which is already 16777216 before it is written.
    for (float f : {0.7f, 22.5f, 1.f, 0.1f, 1e-7f, 3.4028235e38f, -0.f, 16777217.f, 0.33333334f,
                    std::numeric_limits<float>::denorm_min()}) {
        std::string text = JsonCodec::Dump(JsonCodec::Write(f));
        float back = JsonCodec::Parse<float>(text);
        EXPECT_EQ(back, f) << text;
        // -0 and 0 compare equal, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(back), std::signbit(f)) << text;
    }
    // 0.7f widened to a double is about 0.699999988, so printing it as a double would give a
    // longer text.
    EXPECT_EQ(JsonCodec::Dump(JsonCodec::Write(0.7f)), "0.7");
}

TEST(JsonCodec, MissingMembersKeepConstructorValuesAndUnknownOnesAreIgnored) {
    auto o = JsonCodec::Parse<Outer>(R"({"items":[{"weights":[1,2.5]}],"extra":1})");
    EXPECT_TRUE(o.on);
    EXPECT_EQ(o.name, "x");
    ASSERT_EQ(o.items.size(), 1u);
    EXPECT_EQ(o.items[0].id, -1);
    EXPECT_EQ(o.items[0].weights, (std::vector<float>{1.f, 2.5f}));
}

TEST(JsonCodec, WrongTypesAreErrorsNamingThePath) {
    struct Case {
        const char* text;
        const char* message;
    };
    // 4294967296 is 2^32, a whole number that no 32-bit int can hold, so it must fail on range
    // rather than on type. Errors at the root, such as for [1], carry no path.
    for (auto [text, message] : {
             Case{R"({"on":1})", "on: expected true or false"},
             Case{R"({"name":5})", "name: expected a text"},
             Case{R"({"kind":1.5})", "kind: expected a whole number"},
             Case{R"({"items":[{"id":1},{"id":"2"}]})", "items[1].id: expected a whole number"},
             Case{R"({"items":[{"weights":[1,"a"]}]})", "items[0].weights[1]: expected a number"},
             Case{R"({"items":[{"id":4294967296}]})", "items[0].id: number out of range"},
             Case{R"({"items":{}})", "items: expected an array"},
             Case{R"([1])", "expected an object"},
             Case{R"({"on":tru)", "malformed JSON"},
         }) {
        try {
            JsonCodec::Parse<Outer>(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const JsonCodec::Error& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << text << " -> " << e.what();
        }
    }
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    EXPECT_TRUE(engine::Utf8::IsValid("plain {\"value\":1}"));
    EXPECT_TRUE(engine::Utf8::IsValid("caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8C\x99"));
    // In order: a lead byte alone, a continuation byte alone, an overlong slash, a surrogate, a
    // code point above U+10FFFF, a sequence cut short, and a byte that UTF-8 never uses.
    for (const char* bad : {"\xC3", "\x80", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"})
        EXPECT_FALSE(engine::Utf8::IsValid(bad)) << bad;
}

TEST(Utf8, SanitizeReplacesEachIllFormedByteAndKeepsTheRest) {
    const std::string good = "caf\xC3\xA9 \xF0\x9F\x8C\x99";
    EXPECT_EQ(engine::Utf8::Sanitize(good), good);
    // EF BF BD is U+FFFD, written once for each bad byte: the cut-off E2 82 becomes two of them.
    // The literals are split before "b" because b is a hex digit and would otherwise join the
    // escape.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"a\xFF" "b", "a\xEF\xBF\xBD" "b"},
                 {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},
                 {"\xC0\xAF!", "\xEF\xBF\xBD\xEF\xBF\xBD!"},
                 {"x\xC3\xA9\xED\xA0\x80", "x\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}};
    for (auto& c : cases) {
        std::string out = engine::Utf8::Sanitize(c.in);
        EXPECT_EQ(out, c.out) << c.in;
        EXPECT_TRUE(engine::Utf8::IsValid(out));
    }
}

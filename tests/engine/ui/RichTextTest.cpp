/*
 * Parses tagged strings and compares the resulting runs, written as short text so that a case fits
 * on one row. A tag that is unknown, malformed or unmatched has to stay in the text as typed.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/ui/RichText.h"

using engine::RichText;

namespace {
// A run as text: the text, then +b (bold), +s (struck), @N (size other than 30), #RRGGBBAA.
std::string Describe(const std::vector<RichText::Run>& runs) {
    std::string out;
    for (auto& r : runs) {
        if (!out.empty()) out += " | ";
        out += '\'';
        out += r.text;
        out += '\'';
        if (r.bold) out += "+b";
        if (r.strike) out += "+s";
        // 30 is the base size the tests pass to the parser, so a mark here means a tag changed it.
        if (r.size != 30) {
            out += '@';
            out += std::to_string(int(r.size));
        }
        if (r.color) {
            char hex[16];
            // Adding 0.5 before the cut rounds to nearest, so a channel parsed from 80 prints as
            // 80 again.
            std::snprintf(hex, sizeof hex, "#%02X%02X%02X%02X", int(r.color->r * 255 + 0.5f), int(r.color->g * 255 + 0.5f),
                          int(r.color->b * 255 + 0.5f), int(r.color->a * 255 + 0.5f));
            out += hex;
        }
    }
    return out;
}
}  // namespace

TEST(RichTextTest, TagsNestAndBadTagsShowAsWritten) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // In the crossed case, </b> meets the open <s> first and stays as text; <s> then closes
    // properly, and <b>, never closed, shows as written.
    const Case cases[] = {
        {"plain", "'plain'"},
        {"a<b>b</b>c", "'a' | 'b'+b | 'c'"},
        {"<color=#FF000080>r<b>rb</b></color>!", "'r'#FF000080 | 'rb'+b#FF000080 | '!'"},
        {"<size=20>s<s>x</s></size>", "'s'@20 | 'x'+s@20"},
        {"<color=red>R</color><color=\"#00FF00\">G</color>", "'R'#FF0000FF | 'G'#00FF00FF"},
        {"<b>never closed", "'<b>never closed'"},
        {"</b>stray", "'</b>stray'"},
        {"<i>unknown</i>", "'<i>unknown</i>'"},
        {"<color=#GG0000>bad</color>", "'<color=#GG0000>bad</color>'"},
        {"<size=0>zero</size>", "'<size=0>zero</size>'"},
        {"<b><s>x</b></s>", "'<b>' | 'x</b>'+s"},
        {"a < b > c <<b>d</b>", "'a < b > c <' | 'd'+b"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, 30, false)), c.runs) << c.text;
    // The last argument makes the base text bold, so the tag changes nothing and the neighbours
    // merge.
    EXPECT_EQ(Describe(RichText::Parse("x<b>y</b>", 30, true)), "'xy'+b") << "bold inside bold is one run";
    EXPECT_EQ(RichText::StripTags("<b>Hi</b> <x> <color=#FFFFFF>there</color>"), "Hi <x> there");
}

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// The rich-text markup of labels: <b>bold</b>, <s>struck through</s>, <size=N>N units</size> and
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>coloured</color>; tags nest. A tag counts
// only when it is well formed and closed in order; anything else (unknown tags, bad values,
// a tag never closed, a closing tag that does not match the innermost open one) is shown as
// written.
class RichText {
public:
    // A stretch of text in one style.
    struct Run {
        std::string text;
        std::optional<Color> color;  // empty: the label's own colour
        bool bold = false;
        float size = 0;
        bool strike = false;
        bool SameStyle(const Run& o) const {
            return color == o.color && bold == o.bold && size == o.size && strike == o.strike;
        }
    };

    // The runs of a text, starting from the label's size and weight.
    static std::vector<Run> Parse(const std::string& text, float baseSize, bool baseBold);
    // One run of the whole text, tags and all (rich text off).
    static std::vector<Run> Plain(const std::string& text, float baseSize, bool baseBold);
    // The text without the tags that count.
    static std::string StripTags(const std::string& text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, cyan,
    // magenta, grey, gray, orange, purple, brown, lime); empty otherwise.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine

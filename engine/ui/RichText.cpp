/*
 * Turns marked-up text into runs of one style in two passes. Tokenize cuts the string into text,
 * opening and closing tokens and marks the pairs that close in order. Parse then walks the tokens
 * with a stack of styles, pushing at a matched opening tag and popping at its partner. StripTags
 * goes through Parse, so both agree on what counts as markup.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace engine {
namespace {
enum class TagKind { Bold, Strike, Size, Color };

struct Token {
    enum class Type { Text, Open, Close } type = Type::Text;
    TagKind tag = TagKind::Bold;
    // The exact source characters, kept for tags too, so that an unmatched one can be shown as
    // written.
    std::string raw;
    float size = 0;
    Color color;
    // Tokenize sets this on both halves of a pair together; the push and pop in Parse balance
    // because of it.
    bool matched = false;
};

std::optional<TagKind> TagNamed(std::string_view name) {
    if (name == "b") return TagKind::Bold;
    if (name == "s") return TagKind::Strike;
    if (name == "size") return TagKind::Size;
    if (name == "color") return TagKind::Color;
    return std::nullopt;
}

std::string_view Unquoted(std::string_view v) {
    // Quotes go as a pair of the same kind; a lone leading quote stays and makes the value fail to
    // parse.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

std::optional<float> ParseSize(std::string_view v) {
    float f = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
    // from_chars stops at the first character it cannot use, so end must also reach the end of the
    // value: 12px is refused rather than read as 12.
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(f) || f <= 0 || f > 1000) return std::nullopt;
    return f;
}

// The inside of <...>: a known tag with a valid value, or nothing.
std::optional<Token> ParseTag(std::string_view inner, std::string raw) {
    Token t;
    t.raw = std::move(raw);
    if (!inner.empty() && inner.front() == '/') {
        auto kind = TagNamed(inner.substr(1));
        if (!kind) return std::nullopt;
        t.type = Token::Type::Close;
        t.tag = *kind;
        return t;
    }
    auto eq = inner.find('=');
    // Without '=' eq is npos, and substr then takes the whole inside as the name.
    auto kind = TagNamed(inner.substr(0, eq));
    if (!kind) return std::nullopt;
    t.type = Token::Type::Open;
    t.tag = *kind;
    bool needsValue = *kind == TagKind::Size || *kind == TagKind::Color;
    // Refuses both a size or color with no value and a b or s that carries one.
    if (needsValue != (eq != std::string_view::npos)) return std::nullopt;
    if (!needsValue) return t;
    std::string_view value = Unquoted(inner.substr(eq + 1));
    if (*kind == TagKind::Size) {
        auto size = ParseSize(value);
        if (!size) return std::nullopt;
        t.size = *size;
    } else {
        auto color = RichText::ParseColor(value);
        if (!color) return std::nullopt;
        t.color = *color;
    }
    return t;
}

void AddText(std::vector<Token>& tokens, std::string_view text) {
    if (text.empty()) return;
    // Neighbouring text joins one token, so a rejected '<' and the words after it stay together.
    if (tokens.empty() || tokens.back().type != Token::Type::Text) tokens.push_back({});
    tokens.back().raw += text;
}

std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        size_t open = text.find('<', i);
        if (open == std::string::npos) break;
        size_t close = text.find('>', open + 1);
        if (close == std::string::npos) break;
        AddText(tokens, std::string_view(text).substr(i, open - i));
        std::string_view inner = std::string_view(text).substr(open + 1, close - open - 1);
        if (auto tag = ParseTag(inner, text.substr(open, close - open + 1))) {
            tokens.push_back(std::move(*tag));
            i = close + 1;
        } else {
            // Just the '<' becomes text and the scan resumes right after it, so a real tag inside
            // the rejected stretch is still found. A loose '<' before a bold tag first pairs with
            // that tag's '>' and fails; the next round starts at the tag's own '<'.
            AddText(tokens, "<");
            i = open + 1;
        }
    }
    AddText(tokens, std::string_view(text).substr(std::min(i, text.size())));
    // A tag counts when it closes in order.
    std::vector<size_t> open;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].type == Token::Type::Open) open.push_back(k);
        if (tokens[k].type != Token::Type::Close) continue;
        // Compares with the innermost open tag still waiting. For b, s, /b, /s the /b meets s and
        // stays unmatched, then /s pairs with s, and b is left open, so both b tags appear as
        // text.
        if (!open.empty() && tokens[open.back()].tag == tokens[k].tag) {
            tokens[open.back()].matched = tokens[k].matched = true;
            open.pop_back();
        }
    }
    return tokens;
}

void Append(std::vector<RichText::Run>& runs, const RichText::Run& style, const std::string& text) {
    if (text.empty()) return;
    // Merging equal styles keeps an unmatched tag and the text around it in one run.
    if (!runs.empty() && runs.back().SameStyle(style)) {
        runs.back().text += text;
        return;
    }
    RichText::Run run = style;
    run.text = text;
    runs.push_back(std::move(run));
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 255, so six digits give an opaque colour: #FF8000 becomes 255, 128, 0,
        // 255.
        int bytes[4] = {0, 0, 0, 255};
        for (size_t i = 0; i < hex.size(); i += 2) {
            int hi = Hex(hex[i]), lo = Hex(hex[i + 1]);
            if (hi < 0 || lo < 0) return std::nullopt;
            bytes[i / 2] = hi * 16 + lo;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    static constexpr std::pair<std::string_view, Color> kNamed[] = {
        {"red", {1, 0, 0}},       {"green", {0, 0.5f, 0}},        {"blue", {0, 0, 1}},
        {"white", {1, 1, 1}},     {"black", {0, 0, 0}},           {"yellow", {1, 0.92f, 0.016f}},
        {"cyan", {0, 1, 1}},      {"magenta", {1, 0, 1}},         {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}}, {"orange", {1, 0.65f, 0}},  {"purple", {0.5f, 0, 0.5f}},
        {"brown", {0.65f, 0.16f, 0.16f}}, {"lime", {0, 1, 0}},
    };
    for (auto& [name, color] : kNamed)
        if (name == value) return color;
    return std::nullopt;
}

std::vector<RichText::Run> RichText::Parse(const std::string& text, float baseSize, bool baseBold) {
    std::vector<Run> runs;
    // The bottom entry is the label's own style. Pops come only from matched pairs, so it is never
    // removed and styles.back() stays valid.
    std::vector<Run> styles{Run{{}, std::nullopt, baseBold, baseSize, false}};
    for (const Token& t : Tokenize(text)) {
        if (t.type == Token::Type::Text || !t.matched) {
            Append(runs, styles.back(), t.raw);
            continue;
        }
        if (t.type == Token::Type::Close) {
            styles.pop_back();
            continue;
        }
        // Starts from a copy of the enclosing style, so nested tags add to it, and an inner size
        // or colour ends at its closing tag.
        Run s = styles.back();
        switch (t.tag) {
            case TagKind::Bold: s.bold = true; break;
            case TagKind::Strike: s.strike = true; break;
            case TagKind::Size: s.size = t.size; break;
            case TagKind::Color: s.color = t.color; break;
        }
        styles.push_back(s);
    }
    return runs;
}

std::vector<RichText::Run> RichText::Plain(const std::string& text, float baseSize, bool baseBold) {
    if (text.empty()) return {};
    return {Run{text, std::nullopt, baseBold, baseSize, false}};
}

std::string RichText::StripTags(const std::string& text) {
    std::string out;
    // The size and weight passed here do not matter, as only the text of the runs is kept.
    for (auto& run : Parse(text, 1, false)) out += run.text;
    return out;
}

}  // namespace engine

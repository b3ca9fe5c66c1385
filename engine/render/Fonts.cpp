/*
 * Opens fonts on demand, keeps them by style and rounded size, and measures text with them. The
 * state sits in one function-local static, and the first Get starts SDL_ttf. A pointer from Get
 * lasts until the table is cleared, which Get itself does when a new font would pass the limit, so
 * callers should fetch it again rather than keep it.
 */
#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr size_t kMaxOpenFonts = 48;

struct FontState {
    bool initTried = false;
    bool ready = false;
    bool failureLogged = false;
    std::map<std::pair<FontStyle, int>, TTF_Font*> open;
    // Fonts must be closed while SDL_ttf is still running, hence before TTF_Quit.
    ~FontState() {
        for (auto& [key, font] : open) TTF_CloseFont(font);
        if (ready) TTF_Quit();
    }
};

FontState& S() {
    static FontState s;
    return s;
}

bool EnsureInit() {
    auto& s = S();
    if (!s.initTried) {
        // Set before the attempt, so a failed start is not retried.
        s.initTried = true;
        s.ready = TTF_Init() == 0;
        if (!s.ready) Log::Error(std::string("The font system cannot start: ") + TTF_GetError());
    }
    return s.ready;
}

// Counts code points by skipping continuation bytes (10xxxxxx): the two bytes C3 A9 count as 1.
size_t Utf8Length(const std::string& text) {
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
}  // namespace

int Fonts::RoundSize(float pixelSize) { return std::clamp(int(std::lround(pixelSize)), 1, 512); }

TTF_Font* Fonts::Get(FontStyle style, float pixelSize) {
    if (!EnsureInit()) return nullptr;
    auto& s = S();
    // Keyed by the rounded size, so 15.6 and 16.4 share the font opened at 16.
    auto key = std::make_pair(style, RoundSize(pixelSize));
    if (auto it = s.open.find(key); it != s.open.end()) return it->second;
    if (s.open.size() >= kMaxOpenFonts) Clear();
    const char* path = style == FontStyle::Bold ? kBoldPath : kRegularPath;
    TTF_Font* font = TTF_OpenFont(path, key.second);
    if (!font) {
        if (!s.failureLogged) Log::Error(std::string("The font ") + path + " cannot be opened: " + TTF_GetError());
        s.failureLogged = true;
        return nullptr;
    }
    s.open[key] = font;
    return font;
}

TextLayout Fonts::Layout(const std::string& text, float pixelSize, FontStyle style, float lineSpacing) {
    TextLayout layout;
    TTF_Font* font = Get(style, pixelSize);
    float px = float(RoundSize(pixelSize));
    layout.lineHeight = (font ? float(TTF_FontLineSkip(font)) : px * 1.17f) * lineSpacing;
    size_t start = 0;
    // Runs at least once, so empty text still gives one line, and a trailing newline adds an empty
    // last one.
    while (true) {
        size_t end = text.find('\n', start);
        TextLayout::Line line{text.substr(start, end == std::string::npos ? std::string::npos : end - start), 0};
        int w = 0, h = 0;
        if (font && !line.text.empty() && TTF_SizeUTF8(font, line.text.c_str(), &w, &h) == 0)
            line.width = float(w);
        else if (!font)
            line.width = float(Utf8Length(line.text)) * px * 0.55f;
        layout.size.x = std::max(layout.size.x, line.width);
        layout.lines.push_back(std::move(line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    float fontHeight = font ? float(TTF_FontHeight(font)) : px * 1.17f;
    // Line spacing counts between lines, not after the last. Without a font, the lines "abc" and
    // "de" at 20 pixels give a height of 23.4 + 23.4 = 46.8 and a width of 3 x 20 x 0.55 = 33.
    layout.size.y = fontHeight + layout.lineHeight * float(layout.lines.size() - 1);
    return layout;
}

void Fonts::Clear() {
    for (auto& [key, font] : S().open) TTF_CloseFont(font);
    S().open.clear();
}

}  // namespace engine

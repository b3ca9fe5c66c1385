/*
 * Draws scenes through the Pixman backend and checks the pixels against something independent: the
 * SDL surface backend, colours worked out by hand, SDL_ttf's own rendering, or a window without
 * acceleration. DrawEverything is the shared scene; it runs unchanged on two renderers, and the
 * pictures are then compared by ShareDiffering, which tolerates a small share of pixels, or as the
 * bytes of saved PNG files. The narrower tests draw one kind of primitive into a small renderer
 * and read it back with PixelAt, whose y counts upwards from the bottom row. The PNG test needs no
 * renderer and feeds raw pixel arrays to the writer.
 */
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#endif

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <functional>

#include "engine/core/Mathf.h"
#include "engine/platform/Window.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphCache.h"
#include "engine/render/PixmanRenderer.h"
#include "engine/render/PngWriter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SurfaceRenderer.h"
#include "engine/render/WindowRenderer.h"
#include "support/RenderTest.h"
#include "support/TempFolder.h"

using namespace engine;

// Allocations made while one of these lives are not reported as leaks (system libraries only).
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
    // The two calls must stay paired on the same thread. Tying them to an object's life keeps the
    // pair intact when a test returns early from a failed ASSERT or a skip. Without the address
    // sanitizer the struct is empty and costs nothing.
    LeakCheckPause() { __lsan_disable(); }
    ~LeakCheckPause() { __lsan_enable(); }
#endif
};

namespace {
const Color kBackground = Color::FromBytes(30, 36, 56);

// The worst of the three colour channels decides, on a 0 to 1 scale, so callers write tolerances
// as n / 255. Alpha is left out: two colours that differ in alpha alone count as equal here.
float MaxChannelDifference(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

// A frame using every primitive: plain, tinted, translucent, turned, flipped, sliced and partly
// shown sprites, text (straight and turned), a colour ramp line, a textured fan, fills and clips.
void DrawEverything(Renderer& r) {
    // The handle that Get returns is a temporary that lives until the end of the full expression,
    // so the sprite stays alive for the whole draw call it is dereferenced in.
    auto get = [](const char* name) { return SpriteLibrary::Get(name); };
    r.BeginFrame(kBackground);
    r.DrawSprite(*get("Square"), {.rect = {20, 20, 128, 128}, .color = {1, 0.5f, 0.2f, 1}});
    r.DrawSprite(*get("Circle"), {.rect = {100, 60, 150, 150}, .color = Color::White().WithAlpha(0.5f)});
    r.DrawSprite(*get("Triangle"), {.rect = {300, 40, 90, 120}, .color = {0.3f, 0.8f, 1, 1}, .rotation = 30});
    r.DrawSprite(*get("Arrow"), {.rect = {400, 200, 100, 100}, .flipX = true, .flipY = true});
    r.DrawSprite(*get("Button"), {.rect = {40, 300, 300, 90}, .sliceScale = 1});
    r.DrawSprite(*get("Panel"), {.rect = {60, 420, 220, 160}, .color = {0.8f, 0.8f, 1, 1}, .sliceScale = 0.75f});
    r.DrawSprite(*get("Ring"), {.rect = {320, 420, 180, 180}, .uv = {0, 0, 0.5f, 1}});
    r.DrawText("Night Crew jy", {.position = {270, 700}, .pixelSize = 44, .style = FontStyle::Bold, .color = {1, 0.8f, 0.3f, 1}});
    r.DrawText("Turned\nlines", {.position = {420, 820}, .pixelSize = 30, .rotation = 15});
    r.DrawPolyline({{20, 620}, {200, 660}, {260, 600}}, {8, 16, {1, 0, 0, 1}, {0, 0, 1, 1}, false});
    std::vector<Vertex> fan;
    for (int i = 0; i <= 8; ++i) {
        float a = float(i) / 8 * Mathf::PI;
        // Vertex 0 is the centre and vertices 1 to 8 lie on the upper half circle, 22.5 degrees
        // apart. The same f serves as the texture coordinate and, scaled by 120, as the position:
        // for i = 4 the angle is 90 degrees, f is (0.5, 1) and the point lands at (140, 880).
        Vector2 f = i == 0 ? Vector2{0.5f, 0.5f} : Vector2{0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)};
        fan.push_back({{80 + f.x * 120, 760 + f.y * 120}, Color::White(), f});
    }
    std::vector<int> indices;
    // Nine vertices give seven triangles, (0, 1, 2) up to (0, 7, 8), which all share the centre.
    // The bound i + 1 keeps the last index inside the fan.
    for (int i = 1; i + 1 < int(fan.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    r.DrawGeometry(get("Button").get(), fan, indices);
    r.PushClip({300, 880, 100, 60});
    // The fill is larger than the clip on every side and also runs past the top of a 960 pixel
    // high picture, so only the clip's 100 by 60 pixels may change.
    r.FillRect({250, 850, 300, 200}, {0.2f, 1, 0.4f, 0.8f});
    r.PopClip();
    r.EndFrame();
}

// Compares two pictures pixel by pixel: the share of pixels whose colours differ noticeably.
double ShareDiffering(int w, int h, const std::function<Color(int, int)>& a, const std::function<Color(int, int)>& b,
                      float tolerance) {
    // A pixel counts once however many of its channels are off, and a difference equal to the
    // tolerance still passes. Both getters are called for each pixel, so they should only read.
    long differing = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) differing += MaxChannelDifference(a(x, y), b(x, y)) > tolerance ? 1 : 0;
    // The division is done in double to keep small shares. The size must not be zero, or the
    // result is not a number and any comparison with it fails.
    return double(differing) / double(w * h);
}

class PixmanRendererTest : public RenderTest {};
}  // namespace

TEST_F(PixmanRendererTest, DrawsTheSameFrameAsTheSdlBackend) {
    PixmanRenderer pixman(540, 960);
    SurfaceRenderer sdl(540, 960);
    ASSERT_TRUE(pixman.IsReady());
    ASSERT_TRUE(sdl.IsReady());
    DrawEverything(pixman);
    DrawEverything(sdl);
    // Only edges may differ: turned pictures are sampled differently and SDL's geometry has no
    // anti-aliasing.
    double share = ShareDiffering(540, 960, [&](int x, int y) { return pixman.PixelAt(x, y); },
                                  [&](int x, int y) { return sdl.PixelAt(x, y); }, 24.f / 255);
    // Of 518,400 pixels, fewer than 2,592 may be off by more than 24 steps of 255. The second
    // check is stricter in number and looser in size: at most 1,036 pixels may be off by more than
    // 96 steps, so a missing or misplaced shape cannot hide among soft edges.
    EXPECT_LT(share, 0.005) << "share of pixels that differ";
    EXPECT_LT(ShareDiffering(540, 960, [&](int x, int y) { return pixman.PixelAt(x, y); },
                             [&](int x, int y) { return sdl.PixelAt(x, y); }, 96.f / 255),
              0.002);
}

TEST_F(PixmanRendererTest, TintMultipliesEachChannelBeforeTheBlend) {
    PixmanRenderer r(64, 64);
    // An opaque background with a single full channel shows both halves of the blend: how much of
    // the blue remains, and what the tint adds to red and green.
    const Color blue{0, 0, 1, 1};
    struct Case {
        const char* sprite;
        Color tint;
    } cases[] = {{"Square", {1, 0.5f, 0, 0.5f}}, {"Square", {0.2f, 1, 0.6f, 1}}, {"Button", {1, 1, 1, 0.25f}}, {"Button", {0.5f, 0, 1, 0.8f}}};
    for (const Case& c : cases) {
        auto sprite = SpriteLibrary::Get(c.sprite);
        r.BeginFrame(blue);
        r.DrawSprite(*sprite, {.rect = {0, 0, 64, 64}, .color = c.tint, .sliceScale = 0.5f});
        // The middle of either sprite is its fill colour.
        Color fill = sprite->Source().color;
        Color tinted = fill * c.tint;
        // The tinted alpha enters only as the weight of the mix, so the colour being mixed in is
        // taken as opaque. If the fill is white, the first tint {1, 0.5, 0, 0.5} gives halfway
        // between blue and {1, 0.5, 0}, which is {0.5, 0.25, 0.5}.
        Color expected = Color::Lerp(blue, tinted.WithAlpha(1), tinted.a);
        Color got = r.PixelAt(32, 32);
        EXPECT_LE(MaxChannelDifference(got, expected), 2.f / 255)
            << c.sprite << " tint " << c.tint.r << "," << c.tint.g << "," << c.tint.b << "," << c.tint.a;
    }
}

// A mask's points land on their pixels; between them the coverage runs smoothly, with no steps.
TEST_F(PixmanRendererTest, AMaskIsSpreadSmoothlyBetweenItsPointsAndBlendedOnce) {
    // The odd size gives the picture a true middle pixel. A mask rect from 0.5 to 100.5 puts its
    // three points per axis at 0.5, 50.5 and 100.5, the centres of pixels 0, 50 and 100, so those
    // pixels can be checked without any interpolation.
    PixmanRenderer r(101, 101);
    r.BeginFrame(Color::White());
    // 3 x 3 points over the picture: dark in the middle, clear at the edges' middles, half at the corners.
    r.DrawMask({.rect = {0.5f, 0.5f, 100, 100}, .columns = 3, .rows = 3, .alpha = {128, 0, 128, 0, 255, 0, 128, 0, 128},
                .color = Color::Black()});
    // Black over white leaves 255 minus the mask's alpha, so the corners with alpha 128 read 127.
    // A mask blended twice would come out darker there.
    auto green = [&](int x, int y) { return int(std::lround(r.PixelAt(x, y).g * 255)); };
    EXPECT_NEAR(green(50, 50), 0, 1);
    EXPECT_NEAR(green(50, 0), 255, 1);
    EXPECT_NEAR(green(0, 0), 127, 1);
    EXPECT_NEAR(green(25, 50), 128, 2);  // halfway between the middle and an edge
    int steepest = 0;
    // Walks the middle row, where alpha goes 0, 255, 0 over two spans of 50 pixels. An even ramp
    // changes by 255 / 50 = 5.1 a pixel, and the limit of 6 leaves room for rounding only.
    for (int x = 0; x < 100; ++x) steepest = std::max(steepest, std::abs(green(x + 1, 50) - green(x, 50)));
    EXPECT_LE(steepest, 6) << "a 255 change over 50 pixels goes in even steps";
    // A mask whose values do not fill its grid is not drawn, and says why.
    LogCapture log;
    r.BeginFrame(Color::White());
    // Three columns by three rows need nine values and only two are given. The picture must keep
    // its background exactly, which is why the next check compares without a tolerance.
    r.DrawMask({.rect = {0, 0, 101, 101}, .columns = 3, .rows = 3, .alpha = {255, 255}, .color = Color::Black()});
    EXPECT_EQ(r.PixelAt(50, 50), Color::White());
    EXPECT_TRUE(log.Contains("it is not drawn"));
}

TEST_F(PixmanRendererTest, AHeldTurnIsDrawnFromACopyThatLooksTheSameAndIsDroppedWhenUnused) {
    PixmanRenderer r(200, 200);
    auto square = SpriteLibrary::Get("Square");
    SpriteDraw turned{.rect = {50, 60, 100, 40}, .color = {1, 0.4f, 0.2f, 1}, .rotation = 37};
    // The lambda holds turned by reference, so later changes to its rotation reach the next frame.
    // With false it begins a frame that draws nothing, which lets unused copies grow old.
    auto frame = [&](bool draw) {
        r.BeginFrame(Color::Black());
        if (draw) r.DrawSprite(*square, turned);
    };
    frame(true);  // composited turned
    std::vector<Color> composited;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) composited.push_back(r.PixelAt(x, y));
    // The count is taken after the first frame instead of being assumed zero, so the check below
    // measures only what the repeated turn adds.
    size_t before = r.CachedCopies();
    frame(true);  // the same turn again: drawn from a turned copy
    EXPECT_EQ(r.CachedCopies(), before + 1);
    // The copy lands on the nearest pixel, so only the anti-aliased edges may move a little.
    double share = ShareDiffering(200, 200, [&](int x, int y) { return composited[size_t(y) * 200 + size_t(x)]; },
                                  [&](int x, int y) { return r.PixelAt(x, y); }, 0.5f);
    EXPECT_LT(share, 0.01);
    // The rect's centre is (50 + 100 / 2, 60 + 40 / 2) = (100, 80). That pixel is far from every
    // edge, so the copy must match it exactly. The saved colours are stored row by row, hence y *
    // 200 + x.
    EXPECT_EQ(r.PixelAt(100, 80), composited[80 * 200 + 100]);

    turned.rotation = 38;  // a turn that keeps changing gets no copies
    // The rotation takes the values 38, 39, 40, 41 and 42, each for one frame. No angle is seen
    // twice in a row, so the number of copies must not move.
    for (int i = 0; i < 5; ++i, turned.rotation += 1) frame(true);
    EXPECT_EQ(r.CachedCopies(), before + 1);
    for (int i = 0; i < 200; ++i) frame(false);
    // Zero, not the earlier count: anything cached before the turned copy has to go as well once
    // it is unused for long enough.
    EXPECT_EQ(r.CachedCopies(), 0u);
}

TEST_F(PixmanRendererTest, GlyphRunsCoverThePixelsOfSdlTtfLines) {
    GlyphCache glyphs;
    // The lines bring together letter pairs that fonts commonly kern, descenders, characters of
    // two and three UTF-8 bytes, and a single letter. Each is tried in both styles.
    for (const char* line : {"Night Crew", "AVATAR Wo, jy fi", "jump", "Caf\xC3\xA9 \xE2\x82\xAC 42", "x"}) {
        for (FontStyle style : {FontStyle::Normal, FontStyle::Bold}) {
            TTF_Font* font = Fonts::Get(style, 40);
            ASSERT_NE(font, nullptr);
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line, SDL_Color{255, 255, 255, 255});
            ASSERT_NE(rendered, nullptr);
            // SDL_ttf's surface is converted so that alpha is the top byte of each 32-bit pixel.
            // The shift by 24 further down relies on this layout.
            SDL_Surface* expected = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(rendered);
            glyphs.Freeze();
            GlyphCache::Run run;
            ASSERT_TRUE(glyphs.Layout(line, style, 40, run));
            EXPECT_EQ(run.width, expected->w) << line;
            EXPECT_EQ(run.height, expected->h) << line;
            // The picture has exactly the size SDL_ttf gave the line, so any shift of a glyph
            // shows up as a difference. Over black, the red channel of the text reads directly as
            // coverage.
            PixmanRenderer r(expected->w, expected->h);
            r.BeginFrame(Color::Black());
            r.DrawText(line, {.position = {0, float(expected->h)}, .pixelSize = 40, .style = style, .anchor = TextAnchor::UpperLeft});
            glyphs.Thaw();
            int worst = 0;
            for (int y = 0; y < expected->h; ++y)
                for (int x = 0; x < expected->w; ++x) {
                    // The pitch is in bytes and may include padding, so the row is found on a byte
                    // pointer and only then read as 32-bit pixels.
                    auto ink = int(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(expected->pixels) + y * expected->pitch)[x] >> 24);
                    // The surface's rows run from the top and PixelAt's from the bottom, hence h -
                    // 1 - y: row 0 of the surface is compared with the highest y.
                    worst = std::max(worst, std::abs(ink - int(std::lround(r.PixelAt(x, expected->h - 1 - y).r * 255))));
                }
            EXPECT_LE(worst, 1) << line;
            SDL_FreeSurface(expected);
        }
    }
}

TEST_F(PixmanRendererTest, PngFilesKeepTheColoursAndFailClearly) {
    TempFolder dir;
    // Opaque pictures are written as RGB; translucent ones keep straight colour and alpha.
    const uint32_t opaque[4] = {0xFF102030, 0xFFFFFFFF, 0xFF000000, 0xFF808080};
    // The input is premultiplied ARGB. In 0x80400000 the red 0x40 was already scaled by alpha
    // 0x80, so the straight value is 64 * 255 / 128 = 127.5, written as 0x80. The fully clear
    // pixel must not lead to a division by its zero alpha.
    const uint32_t translucent[4] = {0x80400000, 0x00000000, 0xFF00FF00, 0x40202020};
    struct Case {
        const uint32_t* pixels;
        int bytesPerPixel;
        std::vector<int> firstPixel;
        std::vector<int> lastPixel;
    } cases[] = {{opaque, 3, {0x10, 0x20, 0x30, 255}, {0x80, 0x80, 0x80, 255}}, {translucent, 4, {0x80, 0, 0, 0x80}, {0x80, 0x80, 0x80, 0x40}}};
    for (const Case& c : cases) {
        std::string error, file = dir.File("shot.png");
        // Two pixels of four bytes make a row of 8 bytes. Both cases use the same file name, so
        // the second picture replaces the first.
        ASSERT_TRUE(PngWriter::WritePremultiplied(file, c.pixels, 2, 2, 8, error)) << error;
        SDL_Surface* png = IMG_Load(file.c_str());
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(png->format->BytesPerPixel, c.bytesPerPixel);
        // RGBA32 means the byte order red, green, blue, alpha in memory on any machine. The
        // conversion also gives the RGB file an alpha of 255, so one check serves both cases.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
        auto pixel = [&](int x, int y) {
            const Uint8* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
            return std::vector<int>{p[0], p[1], p[2], p[3]};
        };
        EXPECT_EQ(pixel(0, 0), c.firstPixel);
        EXPECT_EQ(pixel(1, 1), c.lastPixel);
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(png);
    }
    std::string error;
    EXPECT_FALSE(PngWriter::WritePremultiplied(dir.File("no/such/folder/shot.png"), opaque, 2, 2, 8, error));
    EXPECT_NE(error.find("cannot open"), std::string::npos);
    EXPECT_TRUE(PngWriter::EncodePremultiplied(nullptr, 2, 2, 8).empty());
}

TEST_F(PixmanRendererTest, DrawsFarAwayOrNotANumberAreSkipped) {
    PixmanRenderer r(64, 64);
    // The large value is finite but far outside the range of an int, so a test for NaN alone would
    // not catch it before coordinates are converted to pixels.
    const float nan = std::nanf(""), far = 1e30f;
    auto square = SpriteLibrary::Get("Square");
    r.BeginFrame(Color::Black());
    r.DrawSprite(*square, {.rect = {far, 0, 10, 10}});
    r.DrawSprite(*square, {.rect = {0, 0, 64, 64}, .rotation = nan});
    r.DrawSprite(*square, {.rect = {0, 0, nan, 64}});
    r.DrawText("far", {.position = {nan, 10}});
    // The rect starts at -1e30 and is 1e30 wide, so it ends at x = 0, the picture's left edge, and
    // must leave no mark. The large mask below has the same shape.
    r.FillRect({-far, -far, far, far * 3}, Color::White());
    r.DrawLine({0, 0}, {far, nan}, 4, Color::White());
    r.DrawGeometry(nullptr, {{{0, 0}, Color::White(), {}}, {{nan, 64}, Color::White(), {}}, {{64, 0}, Color::White(), {}}}, {0, 1, 2});
    r.DrawMask({.rect = {nan, 0, 64, 64}, .columns = 1, .rows = 1, .alpha = {255}, .color = Color::White()});
    r.DrawMask({.rect = {-far, -far, far, far * 3}, .columns = 1, .rows = 1, .alpha = {255}, .color = Color::White()});
    r.PushClip({nan, 0, 64, 64});
    // The clip above has no usable position, so this white fill over the whole picture must not
    // appear.
    r.FillRect({0, 0, 64, 64}, Color::White());
    r.PopClip();
    r.PushClip({-far, -far, 2 * far, 2 * far});  // covers everything: drawing goes on
    r.FillRect({0, 0, 32, 64}, {1, 0, 0, 1});
    r.PopClip();
    r.EndFrame();
    // Pixel 48 lies right of the red fill and would show anything drawn by the earlier calls.
    // Pixel 16 lies inside it and proves that the renderer still draws after all of them.
    EXPECT_EQ(r.PixelAt(48, 32), Color::Black());
    EXPECT_EQ(r.PixelAt(16, 32), Color(1, 0, 0, 1));
}

// A window without an accelerated renderer composites its frames like the off-screen backend,
// so both screenshots are the same picture. Runs where SDL's off-screen video driver exists.
TEST_F(PixmanRendererTest, AWindowWithoutAcceleratedRendererShowsTheOffscreenPicture) {
    // The video drivers SDL loads keep allocations of their own past their unloading.
    LeakCheckPause pause;
    // SDL reads these variables while the window is opened. They are removed straight afterwards,
    // before the result is tested, so a skipped run does not pass them on to later tests.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    Window window;
    bool open = window.Open(WindowDef{.title = "Night Crew"});
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
    if (!open) GTEST_SKIP() << "no off-screen video driver";
    PixmanRenderer pixman(540, 960);
    {
        // The inner scope ends the window renderer's life before the window it was built on is
        // closed.
        WindowRenderer shown(window);
        ASSERT_TRUE(shown.IsComposited());
        ASSERT_EQ(shown.Width(), 540);
        DrawEverything(shown);
        DrawEverything(pixman);
        TempFolder dir;
        ASSERT_TRUE(shown.SavePng(dir.File("window.png")));
        ASSERT_TRUE(pixman.SavePng(dir.File("offscreen.png")));
        // Comparing whole files leaves no tolerance: a single different pixel fails the test.
        EXPECT_EQ(dir.Read("window.png"), dir.Read("offscreen.png"));
    }
    window.Close();
}

/*
 * Compares the draw calls of a UI frame with expected lines of text. A recording renderer takes
 * the place of the real one and turns each sprite, text, shape and clip call into a string; the
 * tests build a canvas, run one frame and read the list. Positions have their origin at the bottom
 * left, and a box is placed by its centre, so a 20 x 20 box at (100, 100) reads as 90,90 20x20.
 * The renderer must be installed before the UI is set up and stay installed while the list is
 * read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "UiTest.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"

using namespace engine;

namespace {
// Writes down what it is asked to draw, one line a call, in whole pixels.
class RecordingRenderer : public Renderer {
public:
    std::vector<std::string> calls;

    int Width() const override { return 1080; }
    int Height() const override { return 1920; }
    // Starting each frame empty keeps the list to the latest frame, so tests can compare it whole.
    void BeginFrame(Color) override { calls.clear(); }
    void EndFrame() override {}
    void DrawSprite(const Sprite& sprite, const SpriteDraw& d) override {
        std::ostringstream s;
        s << "sprite " << sprite.Name() << " " << Box(d.rect) << " a" << Round(d.color.a * 100);
        // The part of the sprite drawn is noted in percent, and left out when it is the whole
        // sprite, which keeps the common lines short.
        if (d.uv != Rect{0, 0, 1, 1}) s << " uv" << Box(Rect{d.uv.x * 100, d.uv.y * 100, d.uv.width * 100, d.uv.height * 100});
        if (d.sliceScale > 0) s << " sliced";
        calls.push_back(s.str());
    }
    void DrawText(const std::string& text, const TextDraw& d) override {
        calls.push_back("text " + text + " " + std::to_string(Round(d.pixelSize)));
    }
    void DrawPolyline(const std::vector<Vector2>&, const LineStyle&) override { calls.push_back("line"); }
    void FillRect(const Rect& rect, Color) override { calls.push_back("rect " + Box(rect)); }
    void DrawGeometry(const Sprite*, const std::vector<Vertex>& v, const std::vector<int>& i) override {
        // Three indices make a triangle, so this reads as vertices/triangles.
        calls.push_back("geometry " + std::to_string(v.size()) + "/" + std::to_string(i.size() / 3));
    }
    void PushClip(const Rect& rect) override { calls.push_back("clip " + Box(rect)); }
    void PopClip() override { calls.push_back("unclip"); }
    bool SavePng(const std::string&) override { return false; }

private:
    // Rounds to nearest, so small float errors in layout don't change the text compared.
    static int Round(float v) { return int(std::lround(v)); }
    static std::string Box(const Rect& r) {
        return std::to_string(Round(r.x)) + "," + std::to_string(Round(r.y)) + " " + std::to_string(Round(r.width)) + "x" +
               std::to_string(Round(r.height));
    }
};

class DrawTest : public UiTest {
protected:
    void SetUp() override {
        auto owned = std::make_unique<RecordingRenderer>();
        // Ownership moves to the render system on install; this plain pointer is taken first and
        // is good only as long as that renderer lives.
        recorder = owned.get();
        RenderSystem::Install(std::move(owned));  // a 1080 x 1920 picture: one pixel per canvas unit
        UiTest::SetUp();
    }
    void TearDown() override {
        // The UI goes first, while there is still a renderer behind it.
        UiTest::TearDown();
        RenderSystem::Shutdown();
    }
    std::vector<std::string> Drawn() {
        Frames(1);
        return recorder->calls;
    }
    RecordingRenderer* recorder = nullptr;
};
}  // namespace

TEST_F(DrawTest, CanvasesDrawInSortingOrderThenHierarchyOrderWithMasksAsClips) {
    UiNode top = ui::MakeCanvas("Top", 3);
    UiNode under = ui::MakeCanvas("Under", -1);
    // Top and Under are created in the opposite order to their sorting, so creation order alone
    // could not give the expected list.
    Box(top, "OnTop", {100, 100}, {10, 10});
    Box(under, "Beneath", {100, 100}, {20, 20});
    Box(canvas, "Back", {540, 960}, {1080, 1920});
    UiNode card = Box(canvas, "Card", {540, 960}, {400, 200});
    card.Get<Image>()->SetSprite("Square");
    card.Add<CanvasGroup>()->SetAlpha(0.5f);
    ui::Label(card, "Title", "Hi", 50);
    Box(canvas, "Hidden", {10, 10}, {5, 5}).Active(false);
    Box(canvas, "Off", {10, 10}, {5, 5}).Get<Image>()->SetEnabled(false);
    UiNode window = Box(canvas, "Window", {200, 300}, {200, 100});
    window.Add<RectMask2D>();
    // The window's bottom-left corner is (100, 250), which puts the bar's centre at (200, 300) and
    // its left edge at 0. A quarter of 400 is the 100 units drawn; the mask does not trim that
    // rectangle, it only wraps it in a clip.
    UiNode bar = Box(window, "Bar", {100, 50}, {400, 40});
    bar.Get<Image>()->SetSprite("Square");
    bar.Get<Image>()->SetType(Image::Type::Filled);
    bar.Get<Image>()->SetFillMethod(Image::FillMethod::Horizontal);
    bar.Get<Image>()->SetFillAmount(0.25f);
    UiNode dial = Box(canvas, "Dial", {900, 300}, {100, 100});
    dial.Get<Image>()->SetType(Image::Type::Filled);
    // 30% is 108 degrees from the middle of an edge. The sweep passes one corner, at 45 degrees,
    // and stops before the next, at 135: centre, start, corner and end make 4 vertices and 2
    // triangles.
    dial.Get<Image>()->SetFillAmount(0.3f);

    EXPECT_EQ(Drawn(), (std::vector<std::string>{
                           "rect 90,90 20x20",                                  // the canvas sorted below
                           "rect 0,0 1080x1920",                                // Back
                           "sprite Square 340,860 400x200 a50",                 // Card, at its group's alpha
                           "text Hi 50",                                        // its label, above it
                           "rect 100,250 200x100",                              // Window
                           "clip 100,250 200x100",                              // ... clipping its children
                           "sprite Square 0,280 100x40 a100 uv0,0 25x100",      // a quarter of the bar
                           "unclip",
                           "geometry 4/2",                                      // 30% of a radial fill
                           "rect 95,95 10x10",                                  // the canvas sorted above
                       }));

    // Drawing order follows the hierarchy: the card moved last draws last in its canvas.
    card.ToFront();
    auto calls = Drawn();
    // Stops here on a wrong count, since the indexing below would run past the end. The card and
    // its label now sit at 7 and 8, with only the Top canvas after them.
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[7], "sprite Square 340,860 400x200 a50");
    EXPECT_EQ(calls[8], "text Hi 50");

    // A disabled canvas draws nothing; a group at alpha 0 skips its subtree's draws.
    top.Get<Canvas>()->SetEnabled(false);
    // Of the 10 calls, the Top canvas takes away one and the card with its label two, which leaves
    // 7.
    card.Get<CanvasGroup>()->SetAlpha(0);
    EXPECT_EQ(Drawn().size(), 7u);
}

TEST_F(DrawTest, RichTextDrawsOneRunAtATimeWithStrikeThrough) {
    auto label = ui::Label(canvas, "Label", "a<b>b</b><s><size=20>c</size></s>", 40).Get<Text>();
    // The recorder notes size but not weight, so the bold run shows only as a call of its own. The
    // line is the strike through c.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"text a 40", "text b 40", "text c 20", "line"}));
    // Without rich text the tags are plain characters, and the label is a single run again.
    label->SetSupportRichText(false);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"text a<b>b</b><s><size=20>c</size></s> 40"}));
    label->SetText("");
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(DrawTest, ALabelThatCannotFitEvenAtItsSmallestSizeDrawsClippedToItsBox) {
    UiNode box = Box(canvas, "Box", {540, 960}, {300, 80});
    auto label = ui::Label(box, "Label", "far too many words for so small a box to hold", 56).Get<Text>();
    auto calls = Drawn();
    // The least that can be here is the box, the clip, one line of text and the unclip; the checks
    // below index on that basis.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[0], "rect 390,920 300x80");
    EXPECT_EQ(calls[1], "clip 390,920 300x80");
    EXPECT_EQ(calls.back(), "unclip");
    // Skips the box and clip in front and the unclip at the end. What remains is text, shrunk from
    // 56 to 28.
    for (size_t i = 2; i + 1 < calls.size(); ++i) EXPECT_EQ(calls[i].substr(calls[i].size() - 3), " 28") << calls[i];
    EXPECT_TRUE(label->Overflows());

    label->SetText("Fits");
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"rect 390,920 300x80", "text Fits 56"})) << "no clip when it fits";
    EXPECT_FALSE(label->Overflows());
}

// Canvas particles live in their rect transform's space: they draw under the groups above them
// and move with their screen, while a stopped and cleared system draws nothing.
TEST_F(DrawTest, CanvasParticlesDrawInTheirScreensSpaceAndAlpha) {
    UiNode card = Box(canvas, "Card", {540, 960}, {400, 200});
    // The card itself stays out of the list but still passes its position and alpha down.
    card.Get<Image>()->SetEnabled(false);
    card.Add<CanvasGroup>()->SetAlpha(0.5f);
    auto node = ui::Group(card, "Sparks").Anchor(UiAnchors::Center()).Size({10, 10}).At({100, -50});
    auto sparks = node.Add<UiParticleSystem>();
    ParticleSystemDef def;
    // These settings make the result exact: one burst of two and no steady emission, no speed so
    // they stay put, and a long life with an end alpha of 1 so that they don't fade between
    // frames.
    def.playOnAwake = false;
    def.looping = false;
    def.emissionRate = 0;
    def.burstCount = 2;
    def.startSpeed = 0;
    def.startSize = 20;
    def.startLifetime = 10;
    def.endAlpha = 1;
    def.sprite = "Circle";
    sparks->Apply(def);
    EXPECT_FALSE(sparks->RaycastTarget());
    EXPECT_EQ(Drawn(), std::vector<std::string>{}) << "nothing before it plays";
    sparks->Play();
    EXPECT_EQ(sparks->ParticleCount(), 2);
    // The card's centre (540, 960) plus (100, -50) is (640, 910); half of the size 20 less on each
    // axis gives 630,900. The a50 comes from the card's group.
    const std::vector<std::string> twoSparks = {"sprite Circle 630,900 20x20 a50", "sprite Circle 630,900 20x20 a50"};
    EXPECT_EQ(Drawn(), twoSparks);
    card.At({340, 960});  // the screen moves: its sparks go with it
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"sprite Circle 430,900 20x20 a50", "sprite Circle 430,900 20x20 a50"}));
    // The argument also clears the living particles, which have most of their 10 seconds left.
    sparks->Stop(true);
    EXPECT_EQ(Drawn(), std::vector<std::string>{});
}

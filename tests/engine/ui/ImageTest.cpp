/*
 * Checks the geometry of partly filled images and the touch test that looks at a sprite's pixels.
 * Fill shapes are compared as rectangles and fans in a unit square with y pointing up; touches are
 * cast at points whose place in the sprite can be worked out. The fixture loads its own small
 * sprite set and reloads the library afterwards, because the sprites are shared with other tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "UiTest.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImageGeometry.h"

using namespace engine;

namespace {
// A disc and a rounded rectangle whose corners are transparent; 100 pixels per unit, so one
// sprite pixel is one canvas unit at the borders of a sliced draw.
constexpr const char* kSprites = R"({"pixelsPerUnit": 100, "sprites": {
  "Dot": {"shape": "Circle", "size": [64, 64]},
  "Round": {"shape": "RoundedRectangle", "size": [96, 96], "radius": 40, "border": [40, 40, 40, 40]}}})";

class ImageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ASSERT_TRUE(SpriteLibrary::Load(kSprites, "test sprites"));
    }
    void TearDown() override {
        UiTest::TearDown();
        SpriteLibrary::Reload();
    }
    static bool Hits(Vector2 p, const char* name) {
        GameObject* go = EventSystem::RaycastAt(p);
        return go && go->Name() == name;
    }
};

using Fan = std::vector<Vector2>;
}  // namespace

TEST_F(ImageTest, FillAmountIsClampedAndShapesTheFill) {
    auto image = Box(canvas, "Bar", {540, 960}, {200, 50}).Get<Image>();
    // NaN needs its own case: it compares false with both limits, so a plain clamp could let it
    // through.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {1.5f, 1.f}, {-1.f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}}) {
        image->SetFillAmount(in);
        EXPECT_EQ(image->GetFillAmount(), out) << in;
    }
    // A horizontal fill from the far end keeps the right quarter, hence x = 0.75; the vertical one
    // keeps the lower half.
    EXPECT_EQ(ImageGeometry::LinearFill(true, true, 0.25f), (Rect{0.75f, 0, 0.25f, 1}));
    EXPECT_EQ(ImageGeometry::LinearFill(false, false, 0.5f), (Rect{0, 0, 1, 0.5f}));

    const Vector2 c{0.5f, 0.5f};
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        Fan fan;
    };
    // A fan is the centre, the start, the corners passed and the end. A quarter clockwise from the
    // bottom goes left through (0, 0) to (0, 0.5). A full turn repeats its start as its end, and
    // an empty fill has no points at all.
    const Case cases[] = {
        {0.25f, Image::Bottom360, true, {c, {0.5f, 0}, {0, 0}, {0, 0.5f}}},
        {0.25f, Image::Bottom360, false, {c, {0.5f, 0}, {1, 0}, {1, 0.5f}}},
        {0.5f, Image::Top360, true, {c, {0.5f, 1}, {1, 1}, {1, 0}, {0.5f, 0}}},
        {1.f, Image::Right360, false, {c, {1, 0.5f}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 0.5f}}},
        {0.f, Image::Left360, true, {}},
    };
    for (const Case& k : cases) {
        Fan fan = ImageGeometry::RadialFan(k.amount, k.origin, k.clockwise);
        ASSERT_EQ(fan.size(), k.fan.size()) << k.amount << " from " << k.origin;
        for (size_t i = 0; i < fan.size(); ++i) {
            EXPECT_NEAR(fan[i].x, k.fan[i].x, 1e-5f) << k.amount << " point " << i;
            EXPECT_NEAR(fan[i].y, k.fan[i].y, 1e-5f) << k.amount << " point " << i;
        }
    }
}

TEST_F(ImageTest, AlphaThresholdLetsTransparentPixelsPassTouches) {
    Box(canvas, "Under", {540, 960}, {1080, 1920});
    auto dot = Box(canvas, "Dot", {540, 960}, {200, 200}).Get<Image>();
    dot->SetSprite("Dot");
    // The corner point is 95 units from the centre on both axes, about 134 in all, outside the
    // disc's radius of 100.
    const Vector2 centre{540, 960}, corner{445, 865};  // 5 units inside the box's corner
    EXPECT_TRUE(Hits(corner, "Dot")) << "threshold 0 takes the whole rectangle";
    dot->SetAlphaHitTestMinimumThreshold(0.5f);
    EXPECT_TRUE(Hits(centre, "Dot"));
    EXPECT_TRUE(Hits(corner, "Under")) << "a transparent corner of the disc";

    // Sliced: the corners keep their pixels, so a point 30 units in from a corner is inside the
    // rounded corner (it would not be if the sprite were stretched).
    auto round = Box(canvas, "Round", {540, 400}, {600, 200}).Get<Image>();
    round->SetSprite("Round");
    round->SetType(Image::Type::Sliced);
    round->SetAlphaHitTestMinimumThreshold(0.5f);
    const Vector2 bottomLeft{240, 300};
    // The corner's arc has its centre at (40, 40) and a radius of 40. (30, 30) is 14 from it,
    // inside; (2, 2) is about 54 away, outside.
    EXPECT_TRUE(Hits(bottomLeft + Vector2{30, 30}, "Round"));
    EXPECT_TRUE(Hits(bottomLeft + Vector2{2, 2}, "Under"));
    // Stretched, 600 x 200 units share 96 x 96 pixels, so (30, 30) falls on about pixel (4.8,
    // 14.4), some 43.5 from the arc's centre and so transparent.
    round->SetType(Image::Type::Simple);
    EXPECT_TRUE(Hits(bottomLeft + Vector2{30, 30}, "Under"));
}

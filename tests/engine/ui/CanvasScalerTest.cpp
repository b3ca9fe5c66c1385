/*
 * Checks how the picture's size becomes a canvas scale factor, and how a root canvas then covers
 * that picture. The factor is first asked for directly with given sizes, then seen through the
 * world corners of a fitted canvas. Screen size is shared state, so the fixture puts the default
 * back after each test.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/RectTransform.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class CanvasScalerTest : public EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    }
};
}  // namespace

TEST_F(CanvasScalerTest, FactorBlendsWidthAndHeightByTheMatch) {
    struct Case {
        float width, height, match, factor;
    };
    // Sizes are measured against 1080 x 1920. At 1080 x 2400 the ratios are 1 and 1.25, and a
    // match of 0.5 gives their geometric mean, sqrt(1.25), not the average 1.125.
    const Case cases[] = {
        {1080, 1920, 0, 1},   {1080, 1920, 1, 1},         {540, 960, 0.5f, 0.5f},
        {1080, 2400, 0, 1},   {1080, 2400, 1, 1.25f},     {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {2160, 1920, 0, 2},   {2160, 1920, 1, 1},         {2160, 1920, 0.5f, std::sqrt(2.f)},
        {1080, 1920, 7, 1},   {720, 1280, -3, 720.f / 1080},
    };
    auto scaler = GameObject::CreateUI("Canvas")->AddComponent<CanvasScaler>();
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFactorFor(c.width, c.height), c.factor, 1e-5f)
            << c.width << " x " << c.height << " match " << c.match;
    }
    // The fixed factor wins in this mode: scaling by size would give 1 for this picture.
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    scaler->SetConstantScaleFactor(2);
    EXPECT_EQ(scaler->ScaleFactorFor(1080, 1920), 2);
}

TEST_F(CanvasScalerTest, RootCanvasCoversThePictureInCanvasUnits) {
    auto node = ui::MakeCanvas("Canvas");
    auto canvas = node.Get<Canvas>();
    RectTransform* rt = node.GetRectTransform();
    // Refits before reading, so that a size or match set just before is taken into account.
    auto corners = [&] {
        canvas->FitToPicture();
        Vector3 c[4];
        rt->GetWorldCorners(c);
        return std::pair{Vector2{c[0].x, c[0].y}, Vector2{c[2].x, c[2].y}};
    };
    EXPECT_EQ(corners(), (std::pair{Vector2{0, 0}, Vector2{1080, 1920}})) << "540 x 960 at scale 0.5";
    Screen::SetSize(1080, 2400);
    EXPECT_EQ(corners(), (std::pair{Vector2{0, 0}, Vector2{1080, 2400}})) << "a taller phone follows the width";
    // Height now decides: 2400 / 1920 is 1.25, and 1080 / 1.25 leaves 864 units across.
    node.Get<CanvasScaler>()->SetMatchWidthOrHeight(1);
    EXPECT_EQ(corners(), (std::pair{Vector2{0, 0}, Vector2{864, 1920}}));
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 1.25f);
}

/*
 * Runs whole engine frames with a renderer that records sprite draws, and compares the pixels a
 * figure lands on. The fixture installs the recorder in SetUp; a test then builds a figure, lets
 * one frame pass and reads the list. One test goes through a camera in the world, the other
 * through a canvas.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RigFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/rig/SkeletonAnimation.h"
#include "engine/rig/SkeletonGraphic.h"
#include "engine/ui/UiBuilder.h"

using namespace engine;

namespace {
// Keeps every sprite draw of the last frame.
class CapturingRenderer : public NullRenderer {
public:
    void BeginFrame(Color background) override {
        NullRenderer::BeginFrame(background);
        // Clearing here leaves just the newest frame in draws. It also ends any reference a test
        // took into the list before that frame.
        draws.clear();
    }
    void DrawSprite(const Sprite& sprite, const SpriteDraw& draw) override {
        NullRenderer::DrawSprite(sprite, draw);
        draws.push_back(draw);
    }
    std::vector<SpriteDraw> draws;
};

class SkeletonDrawingTest : public RigFixture {
protected:
    void SetUp() override {
        RigFixture::SetUp();
        auto owned = std::make_unique<CapturingRenderer>();
        // Install takes over ownership, so the plain pointer is taken first and serves only for
        // reading the draws.
        renderer = owned.get();
        RenderSystem::Install(std::move(owned));
    }
    void TearDown() override {
        // The base teardown comes first, while the renderer is still installed.
        RigFixture::TearDown();
        RenderSystem::Shutdown();
    }
    CapturingRenderer* renderer = nullptr;
};
}  // namespace

TEST_F(SkeletonDrawingTest, AWorldFigureDrawsOneShapePerFilledSlotAtItsPlace) {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>()->SetOrthographicSize(5);  // 96 pixels per unit on 960
    auto figure = GameObject::Create("Figure");
    figure->GetTransform()->SetPosition({1, 0, 0});
    auto skeleton = figure->AddComponent<SkeletonAnimation>();
    skeleton->Instance().SetDataAsset(Figure());
    skeleton->Instance().SetInitialSkinName("Char/B1");
    skeleton->Instance().Initialize(true);
    Frames(1);
    ASSERT_EQ(renderer->draws.size(), 3u);
    const SpriteDraw& body = renderer->draws[0];
    // The picture is 540 wide with its centre at 270, and the figure at x 1 sits 96 pixels to the
    // right of it, at 366. rect.x is the left edge, hence the added half width.
    EXPECT_FLOAT_EQ(body.rect.x + body.rect.width / 2, 270 + 96);
    EXPECT_FLOAT_EQ(body.rect.width, 0.6f * 96);
    EXPECT_EQ(body.color, Color(1, 0, 0, 1));
    skeleton->SetRendererEnabled(false);
    Frames(1);
    EXPECT_TRUE(renderer->draws.empty());
}

TEST_F(SkeletonDrawingTest, AUiFigureDrawsInCanvasUnitsAndFadesWithItsColour) {
    auto canvas = ui::MakeCanvas("Canvas");
    auto holder = ui::Group(canvas, "Preview");
    auto graphic = holder.Add<SkeletonGraphic>();
    graphic->Instance().SetDataAsset(Figure());
    graphic->Instance().SetInitialSkinName("Char/B1");
    graphic->Instance().Initialize(true);
    Frames(1);
    ASSERT_EQ(renderer->draws.size(), 3u);
    // 300 canvas units per skeleton unit, half a pixel per canvas unit on a 540-wide picture.
    EXPECT_NEAR(renderer->draws[0].rect.width, 0.6f * 300 * 0.5f, 0.01f);
    // Zero alpha has to drop the draws altogether, not send transparent ones.
    graphic->SetColor(Color(1, 1, 1, 0));
    Frames(1);
    EXPECT_TRUE(renderer->draws.empty());
}

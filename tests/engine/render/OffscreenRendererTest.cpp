/*
 * Draws into a picture of 540 x 960 pixels held in memory and reads single pixels back to see
 * where shapes, clips and text land and in which colour. SetUp installs this renderer after the
 * base set-up has run. The first test lets a scene draw itself and saves the result, while the
 * others call the renderer directly between BeginFrame and EndFrame. Pixel y counts upward from
 * the bottom, as rectangles do.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/render/OffscreenRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "support/RenderTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
const Color kBackground = Color::FromBytes(51, 102, 153);
const Color kRed{1, 0, 0, 1};

class OffscreenRendererTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        auto owned = std::make_unique<OffscreenRenderer>(540, 960);
        // The pointer is taken before ownership moves to the render system, and it is valid only
        // as long as that renderer lives there.
        picture = owned.get();
        RenderSystem::Install(std::move(owned));
    }
    // The default tolerance allows two steps of an 8-bit channel for rounding; alpha is not
    // compared.
    static void ExpectColor(Color actual, Color expected, float tolerance = 2.f / 255) {
        EXPECT_NEAR(actual.r, expected.r, tolerance);
        EXPECT_NEAR(actual.g, expected.g, tolerance);
        EXPECT_NEAR(actual.b, expected.b, tolerance);
    }
    static std::shared_ptr<const Sprite> Square() { return SpriteLibrary::Get("Square"); }
    OffscreenRenderer* picture = nullptr;
};
}  // namespace

TEST_F(OffscreenRendererTest, AFrameOfTheSceneIsWrittenAsAPngOfTheScreenSize) {
    ASSERT_TRUE(picture->IsReady());
    MakeCamera()->SetBackgroundColor(kBackground);
    auto sprite = GameObject::Create("Box")->AddComponent<SpriteRenderer>();
    sprite->SetSprite("Square");
    sprite->SetColor(kRed);
    auto half = GameObject::Create("Half")->AddComponent<SpriteRenderer>();
    half->SetSprite("Square");
    half->SetColor(Color::White().WithAlpha(0.5f));
    half->GetTransform()->SetPosition({0, 3, 0});
    Frames(1);
    ExpectColor(picture->PixelAt(270, 480), kRed);        // the one-unit square covers 96 px at the centre
    // Half of 96 is 48, so 47 pixels off the centre is still inside the square and 50 is outside.
    ExpectColor(picture->PixelAt(270 + 47, 480 - 47), kRed);
    ExpectColor(picture->PixelAt(270 + 50, 480), kBackground);
    ExpectColor(picture->PixelAt(5, 5), kBackground);
    ExpectColor(picture->PixelAt(270, 480 + 288), Color::Lerp(kBackground, Color::White(), 0.5f), 3.f / 255);

    TempFolder temp;
    std::string file = temp / "shot.png";
    ASSERT_TRUE(RenderSystem::SaveScreenshot(file));
    SDL_Surface* png = IMG_Load(file.c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, 540);
    EXPECT_EQ(png->h, 960);
    // Converting to a fixed R, G, B, A byte order lets the bytes be compared whatever format the
    // file was loaded in.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Image rows run from the top, so y = 480 is row 960 - 1 - 480 = 479. A row takes pitch bytes,
    // which may exceed width times 4.
    const Uint8* centre = static_cast<Uint8*>(rgba->pixels) + (960 - 1 - 480) * rgba->pitch + 270 * 4;
    EXPECT_EQ((std::vector<int>{centre[0], centre[1], centre[2], centre[3]}), (std::vector<int>{255, 0, 0, 255}));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST_F(OffscreenRendererTest, RotationFlipAndSlicingLandWhereExpected) {
    picture->BeginFrame(Color::Black());
    // A 200 x 20 bar turned a quarter turn about its centre stands upright.
    picture->DrawSprite(*Square(), {.rect = {170, 470, 200, 20}, .color = kRed, .rotation = 90});
    // An upward triangle flipped in y points down: its wide side is at the top.
    picture->DrawSprite(*SpriteLibrary::Get("Triangle"), {.rect = {20, 800, 100, 100}, .flipY = true});
    // A sliced rounded rectangle keeps round corners and straight sides when stretched.
    picture->DrawSprite(*SpriteLibrary::Get("RoundedRect"), {.rect = {100, 100, 300, 100}, .sliceScale = 1});
    picture->EndFrame();
    // The bar's centre is (270, 480). Upright it covers y = 380 to 580 and x = 260 to 280, so this
    // point is lit and the next, which only the unturned bar would cover, is not.
    ExpectColor(picture->PixelAt(270, 560), kRed);
    ExpectColor(picture->PixelAt(350, 480), Color::Black());
    ExpectColor(picture->PixelAt(25, 895), Color::White());
    ExpectColor(picture->PixelAt(25, 805), Color::Black());
    ExpectColor(picture->PixelAt(101, 101), Color::Black());  // rounded corner
    ExpectColor(picture->PixelAt(101, 150), Color::White());  // straight side
    // Two pixels below the top edge at y = 200, far from the corners.
    ExpectColor(picture->PixelAt(250, 198), Color::White());
}

TEST_F(OffscreenRendererTest, ClipsLinesAndTextDrawInScreenSpace) {
    picture->BeginFrame(Color::Black());
    picture->PushClip({0, 0, 100, 100});
    picture->FillRect({0, 0, 540, 960}, Color::White());
    picture->PushClip({200, 200, 50, 50});  // outside the first clip: nothing at all
    picture->FillRect({0, 0, 540, 960}, kRed);
    picture->PopClip();
    picture->PopClip();
    // Lies outside both clips, so it appears only if both were popped. With a width of 10 it
    // covers y = 295 to 305, which leaves 310 black.
    picture->DrawLine({0, 300}, {540, 300}, 10, {0, 1, 0, 1});
    picture->DrawText("HHHH", {.position = {200, 600}, .pixelSize = 40, .anchor = TextAnchor::LowerLeft});
    picture->EndFrame();
    ExpectColor(picture->PixelAt(50, 50), Color::White());
    ExpectColor(picture->PixelAt(150, 50), Color::Black());
    ExpectColor(picture->PixelAt(220, 220), Color::Black());
    ExpectColor(picture->PixelAt(270, 300), {0, 1, 0, 1});
    ExpectColor(picture->PixelAt(270, 310), Color::Black());

    Vector2 size = picture->MeasureText("HHHH", 40);
    int inside = 0, outside = 0;
    // The scan reaches beyond the measured box on every side, so text drawn past its reported size
    // is counted as outside.
    for (int y = 560; y < 700; ++y)
        for (int x = 150; x < 400; ++x) {
            bool lit = picture->PixelAt(x, y).r > 0.5f;
            bool inBox = x >= 200 && x <= 200 + size.x && y >= 600 && y <= 600 + size.y;
            (inBox ? inside : outside) += lit ? 1 : 0;
        }
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

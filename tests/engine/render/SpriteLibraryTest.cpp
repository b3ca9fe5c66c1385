/*
 * Loads sprite tables, either the game's own or JSON text written in the test, and checks the
 * names, sizes, pixel bytes and log lines that result. The table is shared by the whole process:
 * Load replaces it, so the fixture loads the game's table again after each test. Faults in an
 * entry are reported while loading, but an image file is read only when its sprite is asked for,
 * so where a LogCapture starts matters. Pixels are read as four bytes each, red, green, blue and
 * alpha, with rows from the top.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>

#include "engine/core/Resources.h"

#include "engine/core/Log.h"
#include "engine/render/ShapeRasterizer.h"
#include "engine/render/SpriteLibrary.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
class SpriteLibraryTest : public EngineTest {
protected:
    void TearDown() override {
        SpriteLibrary::Reload();  // back to the game's table
        EngineTest::TearDown();
    }
    // Four bytes a pixel, with alpha last. In a sprite 32 wide, column 16 of row 2 is byte (2 * 32
    // + 16) * 4 + 3 = 323. The position is not checked against the size.
    static int Alpha(const Sprite& s, int col, int rowFromTop) {
        return s.Pixels()[(size_t(rowFromTop) * size_t(s.Width()) + size_t(col)) * 4 + 3];
    }
};
}  // namespace

TEST_F(SpriteLibraryTest, TheGameTableHasTheBasicShapesAndEveryEntryRasterises) {
    LogCapture log;
    ASSERT_TRUE(SpriteLibrary::Reload());
    for (const char* name : {"White", "Square", "Circle", "RoundedRect", "Triangle", "Ring", "Arrow", "Panel", "Button"})
        EXPECT_TRUE(SpriteLibrary::Has(name)) << name;
    for (auto& name : SpriteLibrary::Names()) {
        auto sprite = SpriteLibrary::Find(name);
        // Asking for the pixels makes each entry produce its picture, so the error count after the
        // loop covers drawing as well as loading.
        EXPECT_EQ(sprite->Pixels().size(), size_t(sprite->Width()) * size_t(sprite->Height()) * 4) << name;
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    auto square = SpriteLibrary::Get("Square");
    EXPECT_EQ(square->WorldSize(), Vector2(1, 1));
}

TEST_F(SpriteLibraryTest, AMissingSpriteDrawsThePlaceholderAndIsLoggedOncePerName) {
    LogCapture log;
    auto a = SpriteLibrary::Get("NoSuchSprite");
    auto b = SpriteLibrary::Get("NoSuchSprite");
    SpriteLibrary::Get("OtherMissing");
    ASSERT_TRUE(a);
    EXPECT_TRUE(a->IsPlaceholder());
    // The repeated request returns the same placeholder object, not a second one.
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.CountContaining("Sprite NoSuchSprite is not in sprites.json"), 1);
    EXPECT_EQ(log.CountContaining("OtherMissing"), 1);
    const auto& px = a->Pixels();
    EXPECT_EQ((std::vector<int>{px[0], px[1], px[2], px[3]}), (std::vector<int>{255, 0, 255, 255}));  // magenta
    EXPECT_EQ(SpriteLibrary::Get(""), nullptr);  // no sprite at all: nothing to log
    // One line for each of the two missing names, and none for the repeat.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(SpriteLibraryTest, MalformedEntriesAreLoggedByFileSpriteAndFieldAndLeftOut) {
    LogCapture log;
    // Load still succeeds although five of the six entries are bad: each faulty entry is dropped
    // alone and the rest of the table stays usable. Only text that cannot be parsed makes it
    // return false, as tested further down.
    ASSERT_TRUE(SpriteLibrary::Load(R"({"sprites": {
        "Good": {"shape": "Circle", "size": [8, 8], "color": "#FF000080", "pivot": [0.5, 0]},
        "NoSize": {"shape": "Circle"},
        "BadShape": {"shape": "Hexagon", "size": [8, 8]},
        "Both": {"shape": "Circle", "image": "x.png", "size": [8, 8]},
        "BadColour": {"shape": "Ring", "size": [8, 8], "color": "red"},
        "BadBorder": {"shape": "Rectangle", "size": [8, 8], "border": [1, 2]}
    }})", "test.json"));
    EXPECT_EQ(SpriteLibrary::Names(), std::vector<std::string>{"Good"});
    EXPECT_TRUE(log.Contains("test.json: sprites.NoSize.size: needs two pixel sizes"));
    EXPECT_TRUE(log.Contains("test.json: sprites.BadShape.shape: needs one of"));
    EXPECT_TRUE(log.Contains("test.json: sprites.Both.shape: needs exactly one"));
    EXPECT_TRUE(log.Contains("test.json: sprites.BadColour.color: needs a colour"));
    EXPECT_TRUE(log.Contains("test.json: sprites.BadBorder.border: needs four pixel widths"));
    auto good = SpriteLibrary::Find("Good");
    EXPECT_EQ(good->Pivot(), Vector2(0.5f, 0));
    // The entry gives no pixelsPerUnit, so this is the default.
    EXPECT_FLOAT_EQ(good->PixelsPerUnit(), 100);

    EXPECT_FALSE(SpriteLibrary::Load("{not json", "broken.json"));
    EXPECT_TRUE(log.Contains("broken.json: not valid JSON"));
    EXPECT_TRUE(log.Contains("broken.json: no sprites are loaded"));
    // A failed load leaves an empty table: Good, from the load before, is gone too.
    EXPECT_TRUE(SpriteLibrary::Names().empty());
}

TEST_F(SpriteLibraryTest, ShapesHaveSoftEdgesAndImagesLoadOrFallBack) {
    ASSERT_TRUE(SpriteLibrary::Load(R"({"sprites": {
        "Dot": {"shape": "Circle", "size": [32, 32]},
        "Band": {"shape": "Ring", "size": [32, 32], "thickness": 4},
        "Up": {"shape": "Triangle", "size": [32, 32]},
        "Lost": {"image": "no/such/file.png"}
    }})", "test.json"));
    auto dot = SpriteLibrary::Get("Dot");
    EXPECT_EQ(Alpha(*dot, 16, 16), 255);  // centre
    EXPECT_EQ(Alpha(*dot, 0, 0), 0);      // corner
    int edge = Alpha(*dot, 16, 0);          // top edge pixel: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    auto ring = SpriteLibrary::Get("Band");
    EXPECT_EQ(Alpha(*ring, 16, 16), 0);  // hollow
    // The band is 4 pixels thick and touches the top of the box, so it fills rows 0 to 3 at the
    // middle column. Row 2 lies well within it, away from both soft edges.
    EXPECT_EQ(Alpha(*ring, 16, 2), 255);
    auto up = SpriteLibrary::Get("Up");
    EXPECT_EQ(Alpha(*up, 1, 1), 0);   // top-left is outside an upward triangle
    EXPECT_GT(Alpha(*up, 2, 31), 100);  // its base spans the bottom row

    // The capture starts after Load on purpose: the missing file is noticed by the Get below, and
    // the message has to be caught there.
    LogCapture log;
    auto lost = SpriteLibrary::Get("Lost");
    EXPECT_EQ(lost->Width(), 32);
    EXPECT_TRUE(log.Contains("the image no/such/file.png cannot be loaded"));
}

TEST_F(SpriteLibraryTest, AnImageSpriteTakesItsSizeAndPixelsFromTheFile) {
    TempFolder temp;
    std::filesystem::path folder = temp.Path();
    // Saving a PNG does not create folders, so the subfolder has to exist first.
    std::filesystem::create_directories(folder / "pics");
    SDL_Surface* image = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(image, nullptr, SDL_MapRGBA(image->format, 10, 200, 30, 255));
    ASSERT_EQ(IMG_SavePNG(image, (folder / "pics/leaf.png").c_str()), 0);
    SDL_FreeSurface(image);
    // The root must be set before Load, because the image's relative path is resolved against it
    // at that point.
    Resources::SetRoot(folder.string());
    ASSERT_TRUE(SpriteLibrary::Load(R"({"sprites": {"Leaf": {"image": "pics/leaf.png", "pixelsPerUnit": 3}}})", "test.json"));
    auto leaf = SpriteLibrary::Get("Leaf");
    Resources::SetRoot("");  // the path was fixed when the table was loaded
    EXPECT_EQ(leaf->Width(), 3);
    EXPECT_EQ(leaf->Height(), 2);
    // Three pixels at 3 pixels per unit make one unit of width, and two pixels make 2 / 3 of
    // height.
    EXPECT_EQ(leaf->WorldSize(), Vector2(1, 2.f / 3));
    EXPECT_EQ((std::vector<int>(leaf->Pixels().begin(), leaf->Pixels().begin() + 4)), (std::vector<int>{10, 200, 30, 255}));
}

// A pictogram: shapes placed, turned and stacked in one box; a grown dark copy outlines a group.
TEST_F(SpriteLibraryTest, LayeredSpritesStackPlacedTurnedShapesAndScaleWithTheirSize) {
    LogCapture log;
    // Layers are painted in list order, each centred on its "at" point. The square covers columns
    // 0 to 20. The 4 by 16 bar, turned by 90 degrees, covers columns 22 to 38 and rows 8 to 12.
    // The disc's radius is 8 / 2 + 2 = 6 with its grow. The pixels checked below follow from these
    // ranges.
    ASSERT_TRUE(SpriteLibrary::Load(R"({"sprites": {
        "Sign": {"size": [40, 20], "layers": [
            {"shape": "Rectangle", "size": [20, 20], "at": [10, 10], "color": "#000000", "grow": 0},
            {"shape": "Rectangle", "size": [4, 16], "at": [30, 10], "rotation": 90, "color": "#FF0000"},
            {"shape": "Circle", "size": [8, 8], "at": [10, 10], "color": "#00FF00", "grow": 2}]},
        "NoShape": {"size": [8, 8], "layers": [{"size": [4, 4]}]},
        "Empty": {"size": [8, 8], "layers": []}
    }})", "test.json"));
    // One bad layer, or an empty list of layers, drops the whole sprite and not just the layer.
    EXPECT_EQ(SpriteLibrary::Names(), std::vector<std::string>{"Sign"});
    EXPECT_TRUE(log.Contains("test.json: sprites.NoShape.layers[0].shape: needs one of"));
    EXPECT_TRUE(log.Contains("test.json: sprites.Empty.layers: needs a list of shapes"));

    auto sign = SpriteLibrary::Get("Sign");
    ASSERT_EQ(sign->Width(), 40);
    // The width is a parameter because the same lookup serves both the 40 and the 80 pixel wide
    // picture.
    auto rgba = [](const std::vector<uint8_t>& px, int width, int col, int row) {
        const uint8_t* p = &px[(size_t(row) * size_t(width) + size_t(col)) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const auto& px = sign->Pixels();
    EXPECT_EQ(rgba(px, 40, 10, 10), (std::vector<int>{0, 255, 0, 255}));  // the disc over the square
    EXPECT_EQ(rgba(px, 40, 14, 10), (std::vector<int>{0, 255, 0, 255}));  // grown by 2 beyond its radius 4
    EXPECT_EQ(rgba(px, 40, 18, 10), (std::vector<int>{0, 0, 0, 255}));    // the square alone
    EXPECT_EQ(rgba(px, 40, 24, 10), (std::vector<int>{255, 0, 0, 255}));  // the bar, turned to lie flat
    EXPECT_EQ(rgba(px, 40, 30, 4)[3], 0);                                 // above and below the flat bar
    EXPECT_EQ(rgba(px, 40, 30, 15)[3], 0);
    // At twice the size every layer keeps its place.
    auto big = sign->PixelsAt(80, 40);
    EXPECT_EQ(rgba(big, 80, 48, 20), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(rgba(big, 80, 20, 20), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(rgba(big, 80, 60, 8)[3], 0);
}

/*
 * Checks the order in which the render system hands renderers to the backend. A recording backend
 * takes the place of the fixture's usual one, and each sprite or label carries its id in the red
 * channel of its colour, so the recorded list reads as ids in draw order. The list belongs to the
 * fixture and is not cleared between frames, so several frames append one after another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/RenderTest.h"

using namespace engine;

namespace {
// Records the order in which things are drawn, by the red channel of their colour.
class RecordingRenderer : public NullRenderer {
public:
    std::vector<int>* order;
    explicit RecordingRenderer(std::vector<int>* out) : order(out) {}
    // An id such as 7 travels as 0.07, and adding 0.5 before the cut to int undoes the rounding
    // error of the float.
    void DrawSprite(const Sprite&, const SpriteDraw& d) override { order->push_back(int(d.color.r * 100 + 0.5f)); }
    void DrawText(const std::string&, const TextDraw& d) override { order->push_back(int(d.color.r * 100 + 0.5f)); }
};

class SortingTest : public RenderTest {
protected:
    void SetUp() override {
        // The base set-up comes first, since the recording renderer has to replace whatever it
        // installs.
        RenderTest::SetUp();
        RenderSystem::Install(std::make_unique<RecordingRenderer>(&drawn));
        MakeCamera();
    }
    void AddSprite(int id, const std::string& layer, int order) {
        auto sprite = GameObject::Create("S" + std::to_string(id))->AddComponent<SpriteRenderer>();
        sprite->SetSprite("Square");
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
        sprite->SetColor({float(id) / 100, 0, 0});
    }
    std::vector<int> drawn;
};
}  // namespace

TEST_F(SortingTest, DrawsByLayerThenOrderThenCreation) {
    AddSprite(1, "Character", 0);
    AddSprite(2, "Default", 5);
    AddSprite(3, "Background", 9);
    AddSprite(4, "Default", -1);
    AddSprite(5, "Default", 5);  // same layer and order as 2: created later, drawn later
    AddSprite(6, "UI", -100);
    auto label = GameObject::Create("Label")->AddComponent<TextMesh>();
    label->SetText("7");
    label->SetColor({0.07f, 0, 0});
    label->SetSortingLayerName("Floor");
    Frames(1);
    // The layer outweighs the order: 3 comes first despite order 9, and 6 last despite -100.
    // Within Default, 4 has order -1, and 2 and 5 tie at 5, so creation decides.
    EXPECT_EQ(drawn, (std::vector<int>{3, 4, 2, 5, 7, 1, 6}));
    EXPECT_EQ(RenderSystem::SortedRenderers().size(), 7u);
}

TEST_F(SortingTest, LayersComeFromContentAndAnUnknownOneDrawsAsDefaultLoggedOnce) {
    auto& names = SortingLayers::Names();
    ASSERT_GE(names.size(), 7u);
    EXPECT_EQ(names.front(), "Background");
    EXPECT_EQ(names.back(), "UI");
    for (const char* n : {"Default", "Floor", "Object", "Character", "Effect"}) EXPECT_TRUE(SortingLayers::Exists(n)) << n;

    LogCapture log;
    AddSprite(1, "Default", 1);
    AddSprite(2, "NoSuchLayer", 0);
    AddSprite(3, "NoSuchLayer", 2);
    Frames(2);
    // The same three ids appear once per frame. Sprite 1 falls between the two with the unknown
    // layer, by orders 0, 1 and 2, which shows that all three share one layer.
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 3, 2, 1, 3}));
    EXPECT_EQ(log.CountContaining("Sorting layer NoSuchLayer does not exist"), 1);
}

/*
 * Checks small core helpers: enum and type names, random ranges, and rectangles laid out inside a
 * parent. The enum lookups read a table specialised for the demo enum, the random draws come from
 * one shared generator that the test seeds, and the layout test builds a chain of canvas, panel
 * and corner in which the parent's size decides the child's place.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeName.h"
#include "support/EngineTest.h"

using namespace engine;

namespace demo {
enum class Fruit { Apple = 0, Pear = 2 };
struct Basket {};
}  // namespace demo

template <>
struct engine::EnumTable<demo::Fruit> {
    static constexpr std::pair<demo::Fruit, std::string_view> entries[] = {{demo::Fruit::Apple, "Apple"},
                                                                          {demo::Fruit::Pear, "Pear"}};
};

TEST(EnumNames, NamesRoundTripAndUnknownsAreSafe) {
    EXPECT_EQ(EnumName(demo::Fruit::Pear), "Pear");
    // A value without an entry comes back as its number in text, so the result is never empty
    // here.
    EXPECT_EQ(EnumName(static_cast<demo::Fruit>(7)), "7");
    EXPECT_EQ(EnumParse<demo::Fruit>("Apple"), demo::Fruit::Apple);
    EXPECT_FALSE(EnumParse<demo::Fruit>("apple").has_value());
    EXPECT_EQ(TypeName<demo::Basket>(), "Basket");
}

TEST(RandomTest, RangesHonourTheirEnds) {
    Random::Seed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        float f = Random::Range(-1.f, 1.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LE(f, 1.f);
        // The int range leaves out its upper end, so 5 is the largest draw; the float range may
        // return its own.
        sawMin |= v == 3;
        sawMax |= v == 5;
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range gives back its lower end.
    EXPECT_EQ(Random::Range(5, 5), 5);
    Random::Seed(7);
    int a = Random::Range(0, 1000);
    Random::Seed(7);
    EXPECT_EQ(Random::Range(0, 1000), a) << "the same seed gives the same draws";
}

class RectTransformTest : public EngineTest {};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsLayOutInTheParent) {
    auto root = GameObject::CreateUI("Canvas");
    root->GetRectTransform()->SetSizeDelta({1080, 1920});
    auto panel = GameObject::CreateUI("Panel", root->GetTransform());
    RectTransform* rt = panel->GetRectTransform();
    rt->Stretch();
    EXPECT_EQ(rt->Size(), Vector2(1080, 1920));
    EXPECT_EQ(rt->LocalPosition(), Vector3(0, 0, 0));

    auto corner = GameObject::CreateUI("Corner", panel->GetTransform());
    RectTransform* c = corner->GetRectTransform();
    c->SetAnchors({1, 1}, {1, 1});
    c->SetPivot({1, 1});
    c->SetSizeDelta({100, 50});
    c->SetAnchoredPosition({-10, -20});
    // The panel is centred on the origin, so its top right is (540, 960). With the pivot at its
    // own top right, the corner covers x 430 to 530 and y 890 to 940.
    EXPECT_FLOAT_EQ(c->Position().x, 540 - 10);
    EXPECT_FLOAT_EQ(c->Position().y, 960 - 20);
    EXPECT_TRUE(c->ContainsWorldPoint({500, 920}));
    EXPECT_FALSE(c->ContainsWorldPoint({400, 920}));

    // The two offsets pull the left and right sides in by 20 each: 1080 - 40 = 1040.
    rt->SetOffsetMin({20, 0});
    rt->SetOffsetMax({-20, 0});
    EXPECT_FLOAT_EQ(rt->Size().x, 1040);
}

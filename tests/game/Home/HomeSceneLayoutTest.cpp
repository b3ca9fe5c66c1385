/*
 * Loads the real home scene and compares the backdrop's pictures and texts with the area the mode
 * cards cover. The active cards' rectangles are joined into one block, and each candidate of the
 * backdrop is tested for overlap with it. Faults are gathered in one string, so a failure names
 * every object that reaches in.
 */
#include <gtest/gtest.h>

#include <string>

#include "Home/HomeMenu.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/NightPopups/NightPopupFixture.h"
#include "support/UiRects.h"

namespace {

class HomeSceneLayoutTest : public NightPopupFixture {};

// The home backdrop shows nothing through the gaps between the mode cards: no picture or text of
// it but its floor reaches into the block of cards.
TEST_F(HomeSceneLayoutTest, NothingOfTheBackdropPeeksBetweenTheModeCards) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("HomeScene"));
    Seconds(3);
    engine::GameObject* backdrop = nullptr;
    for (auto* canvas : engine::Canvas::All())
        if (canvas->GetGameObject()->Name() == "HomeBackground") backdrop = canvas->GetGameObject();
    auto menu = engine::Object::FindObjectOfType<GameTool::HomeMenu>(false);
    ASSERT_TRUE(backdrop != nullptr && menu != nullptr);
    auto* cards = menu->GetTransform()->Find("Modes");
    ASSERT_NE(cards, nullptr);
    // The cards' block, in picture pixels.
    auto pixels = [](engine::GameObject* go, const UiRect& r) {
        // Rectangles come in the units of their own root canvas, so they compare only after
        // scaling: an edge at 100 units under a factor of 1.5 lies at pixel 150.
        float k = engine::Canvas::Of(go)->RootCanvas()->ScaleFactor();
        return UiRect{r.x0 * k, r.y0 * k, r.x1 * k, r.y1 * k};
    };
    // Starts inside out, so the first active card sets all four edges. With no active card x0
    // stays above x1 and the assertion after the loop stops the test.
    UiRect block{1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = 0; i < cards->ChildCount(); ++i) {
        auto* card = cards->GetChild(i)->GetGameObject();
        if (!card->ActiveInHierarchy()) continue;
        UiRect r = pixels(card, UiRect::Of(*card->GetRectTransform()));
        block = {std::min(block.x0, r.x0), std::min(block.y0, r.y0), std::max(block.x1, r.x1), std::max(block.y1, r.y1)};
    }
    ASSERT_LT(block.x0, block.x1);
    std::string faults;
    auto check = [&](engine::GameObject* go, const UiRect& r) {
        UiRect p = pixels(go, r);
        if (p.Overlaps(block)) faults += go->Name() + " reaches into the cards\n";
    };
    // An image without a sprite name is left out, as is the floor, which may run under the cards.
    for (auto& image : engine::Object::FindObjectsOfType<engine::Image>(false))
        if (image->GetTransform()->IsChildOf(backdrop->GetTransform()) && image->GetGameObject()->Name() != "Floor" &&
            !image->SpriteName().empty())
            check(image->GetGameObject(), UiRect::Of(*image->GetGameObject()->GetRectTransform()));
    for (auto& text : engine::Object::FindObjectsOfType<engine::Text>(false))
        if (text->GetTransform()->IsChildOf(backdrop->GetTransform()) && !text->GetText().empty())
            check(text->GetGameObject(), UiRect::OfText(*text));
    EXPECT_TRUE(faults.empty()) << faults;
}

}  // namespace

/*
 * Runs the real start-up flow until the home scene shows its bottom banner, then looks for buttons
 * that lie under the banner's strip. Both sides are measured as world bounds, so they can be
 * compared although they belong to different canvases. The home screen is checked first, then a
 * list of popups, opened one at a time on top of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTool/Screens/BaseUI.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Home/HomeMenu.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/services/ads/AdNetwork.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"
#include "game/GameTool/StartUpFlowFixture.h"

using namespace GameTool;

namespace {

// The home scene with the bottom banner up, as a player reaches it.
class BannerLayoutTest : public StartUpFlowFixture {
protected:
    void ReachHomeWithTheBanner() {
        // The ad mode is set before the flow starts, so the banner can load on the way. Eight
        // seconds have to cover the whole way to the home scene.
        settings.AdMode(TestSettings::kAdsFill);
        Start();
        Seconds(8);
        ASSERT_EQ(Active(), "HomeScene");
        ASSERT_EQ(engine::AdNetwork::Mobile().BannersShowing(), 1);
    }
    static engine::Rect BannerBounds() {
        for (auto& canvas : engine::Object::FindObjectsOfType<engine::Canvas>(false))
            if (canvas->GetGameObject()->Name() == "AdBannerBottom")
                if (auto* band = dynamic_cast<engine::RectTransform*>(canvas->GetTransform()->Find("Banner")))
                    return engine::UiPainter::WorldBounds(*band);
        // Without a banner the rectangle is empty. The test has to check its height first, since
        // an empty strip would cover nothing and the comparisons would pass for no reason.
        return {};
    }
    // The buttons of a screen that the banner's strip covers, by name: the hidden ones too, since
    // a screen shows them as its state changes (a shop's buy button on its paid pages).
    static std::vector<std::string> CoveredButtons(const engine::GameObject& screen, const engine::Rect& banner) {
        std::vector<std::string> covered;
        for (auto& button : screen.GetComponentsInChildren<engine::Button>(true)) {
            auto* rect = dynamic_cast<engine::RectTransform*>(button->GetTransform());
            if (!rect) continue;
            engine::Rect r = engine::UiPainter::WorldBounds(*rect);
            // Buttons without an area are left out, as there is nothing to cover. Names are
            // collected instead of a count, so a failed comparison lists the buttons to move.
            if (r.width > 0 && r.height > 0 && r.Overlaps(banner)) covered.push_back(button->GetGameObject()->Name());
        }
        return covered;
    }
};

TEST_F(BannerLayoutTest, TheBottomBannerCoversNoButtonOfTheHomeScreens) {
    ReachHomeWithTheBanner();
    engine::Rect banner = BannerBounds();
    ASSERT_GT(banner.height, 0) << "the banner's strip is drawn";
    auto screens = CanvasManager::Instance();
    auto home = engine::Object::FindObjectOfType<HomeMenu>(false);
    ASSERT_TRUE(home != nullptr);
    EXPECT_EQ(CoveredButtons(*home->GetGameObject(), banner), std::vector<std::string>{});
    for (eUIName name : {eUIName::SpinPopup, eUIName::DailyRewardPopup, eUIName::SkinPopup, eUIName::PetPopup,
                         eUIName::SettingPopup, eUIName::NotEnoughCoinPopup, eUIName::FirstEditProfilePopup,
                         eUIName::NewSkinPopup}) {
        // A popup is opened, given time to reach its final place, measured and closed again before
        // the next, so the popups are not stacked on one another.
        auto screen = screens->Push(name, {true});
        ASSERT_TRUE(screen != nullptr) << int(name);
        SCOPED_TRACE(screen->GetGameObject()->Name());
        Seconds(1);  // the opening animation has ended
        EXPECT_EQ(CoveredButtons(*screen->GetGameObject(), banner), std::vector<std::string>{});
        screen->Pop();
        Seconds(0.5);
    }
}

}  // namespace

#pragma once
#include <functional>
#include <string>

#include "GameTool/Screens/BasePopup.h"
#include "Home/Shop/ShopFigure.h"
#include "Home/Shop/ShopProgressBar.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace GameTool {

// What the skin and the pet shops share: a large preview figure on a stage, the ads progress bar
// of the previewed item, the rewarded-ad buttons that wait for the answer of the ad they started,
// the diamond balance and the input blocker.
class ShopPopup : public BasePopup {
public:
    engine::Ref<engine::GameObject> che;  // blocks input (while a roll runs)
    engine::Ref<engine::Button> adsGetButton;
    engine::Ref<engine::Button> coinAdsButton;  // coins for an ad, where the shop shows one
    ShopProgressBar progress;
    ShopFigure figure;  // `character`, `currentAnimationState` and `timeanim`
    engine::Ref<engine::Text> diamondText;

    void UpdateProgress(bool active, float currentValue, float maxValue);
    // The figure wears the worn skin.
    void UpdateSkinShow();
    void CloseClick();

protected:
    // Layout pieces, in the shop's canvas units. The title along the top of the panel.
    static void AddTitle(engine::UiNode content, const std::string& text);
    // The shops fill the screen's height: while the bottom banner is up the panel rises by the
    // banner's height less the screen's bottom margin, so the banner covers none of its buttons.
    static void KeepClearOfBanner(engine::UiNode content);
    // A balance pill (icon and value) under the title, `x` from the centre; its value label.
    static engine::Ref<engine::Text> AddBalance(engine::UiNode content, const std::string& name, const std::string& sprite, float x);
    // The preview stage (940 wide, `height` high) with its floor shadow and the figure standing
    // `figureAt` from its bottom centre, drawn `figureScale` units to the skeleton unit.
    engine::UiNode AddStage(engine::UiNode content, float height, float floorWidth, engine::Vector2 figureAt, float figureScale);
    // The wide action button along the bottom of the panel (only one shows at a time); a press
    // runs `click` on the shop T.
    template <class T>
    engine::UiNode AddAction(engine::UiNode content, const std::string& name, const std::string& sprite, void (T::*click)()) {
        engine::Ref<T> self(static_cast<T*>(this));
        return AddAction(content, name, sprite, [self, click] {
            if (self != nullptr) (self.Get()->*click)();
        });
    }
    // A word on the left of an action button, the currency icon and the price on its right; the
    // price label.
    static engine::Ref<engine::Text> AddPrice(engine::UiNode button, const std::string& icon, const std::string& word,
                                              int wordSize);

    // The shop comes back: the figure dances, the blocker is down, the ad buttons answer.
    void Reopen();
    // The rewarded-ad buttons wait for the answer of the ad they started.
    void SetAdBusy(bool busy);
    // The diamond balance follows the purse.
    void ShowDiamonds();

    bool adBusy_ = false;

private:
    engine::UiNode AddAction(engine::UiNode content, const std::string& name, const std::string& sprite, std::function<void()> click);
    int shownDiamond_ = -1;
};

}  // namespace GameTool

#pragma once
#include <string>
#include <vector>

#include "GameTool/Singleton.h"
#include "Home/Shop/ShopPopup.h"
#include "Services/Analytics/AnalyticID.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Button;
class ScrollRect;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace GameTool {

class ItemSkinShop;
class ScrollSnapRect2;

// The skin shop ("SkinPopup"): three pages of skin cells under a large dancing preview. Page 0
// unlocks a skin by rewarded ads (a progress bar per skin), page 1 rolls a random locked skin of
// the page for diamonds, page 2 for coins; each price climbs along its remote ladder with the
// page's skins owned. Tapping an owned cell wears it; a button opens the pet shop.
class SkinPopup : public Singleton<SkinPopup, ShopPopup> {
public:
    static constexpr int kPages = 3;

    int coinRandom = 100;
    int diamondRandom = 3;
    std::vector<engine::Ref<ItemSkinShop>> itemSkinRamdom;
    std::vector<engine::Ref<ItemSkinShop>> itemSkinRamdomPage1;
    std::vector<engine::Ref<ItemSkinShop>> itemSkinRamdomPage0;
    std::vector<engine::Ref<ItemSkinShop>> itemSkinRamdomPage2;
    engine::Ref<engine::Button> randomButton;
    engine::Ref<engine::Button> randomDiamondButton;
    engine::Ref<engine::Button> petShopButton;
    std::vector<engine::Ref<ItemSkinShop>> skinCanRandom;
    int tab = 0;
    int selectedSkin = 0;
    float timeRandomDelay = 0.1f;
    engine::Ref<engine::Text> txtcoinreward;
    engine::Ref<engine::Text> txtrandom;
    engine::Ref<engine::Text> txtDiamondRandom;
    std::vector<engine::Ref<engine::ScrollRect>> scrollRects;
    engine::Ref<ScrollSnapRect2> pager;
    engine::Ref<engine::Text> coinText;
    int pulseCount = 0;  // pulses of the roll's walk so far (the roll's rhythm, read by tests)

    void Init(const Args& args) override;
    void OpenTabClick(int ids);
    void CheckBtn();
    void OnSkinclick(int id);
    void RandomClick();
    void RandomDiamondClick();
    void UnlockWithAds();
    void CoinAdsClick();
    void UnlockWithDiamond();
    void PetShopButtonClick();
    // Whether a roll is running (the blocker is up).
    bool Rolling() const;

    // The needed ads of a skin (SkinConfig.SkinProgress, last entry for a short list).
    static int NeededAds(int skinId);
    // The two roll prices from the ladders and the skins owned on pages 2 and 3 of the lists.
    static int CoinPrice();
    static int DiamondPrice();

    static void RegisterTemplate();

protected:
    void BuildContent(engine::UiNode content) override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine RandomSkin(bool isDiamond);
    engine::Routine WaitShowScrollRect();
    std::vector<engine::Ref<ItemSkinShop>>& Page(int page);
    // Unlocks, wears and tracks a rolled skin.
    // The roll's price (0: free) and the won skin, unlocked and worn, as one decision; false when refused.
    bool CommitRoll(int skinId, bool isDiamond, int price);
    void Pulse(const engine::Ref<ItemSkinShop>& cell);
    void RollEnd();
    void OnPagerPage(int page);
    void RefreshCounters();
    int shownCoin_ = -1;
};

}  // namespace GameTool

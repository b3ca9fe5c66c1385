#pragma once
#include <string>

#include "Home/Shop/ShopCell.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace GameTool {

// One skin cell of the skin shop: the skin's icon and name on a background that lightens once
// the skin is owned, a lock badge while it is locked, a worn marker and badge, the preview
// cursor, and the page's price frame (coins, diamonds) or ad mark. A cell shows entry idItem of
// its page's remote list (the last entry for a short list); a skin id without a row in the skin
// table hides the cell.
class ItemSkinShop : public ShopCell {
public:
    int idSkin = 0;
    int skinTab = 0;  // 1 ads page, 2 diamond page, 3 coin page
    std::string unlockSkin = "Shop/CellOwned";
    std::string diamondFrame = "Shop/DiamondFrame";
    std::string coinFrame = "Shop/CoinFrame";
    std::string lockedSkin = "Shop/Cell";

    // A cell named "SkinCell<tab>_<idItem>" at `at` (its centre, 280 x 266) under the page.
    static engine::Ref<ItemSkinShop> Build(engine::UiNode page, int skinTab, int idItem, engine::Vector2 at);

    void Init();
    void InitSkin();
    void SellectClick() override;
    void CheckSllectSkin(int idSlelected);
    bool IsLocked() const;

private:
    void ShowOwned(bool owned);
};

}  // namespace GameTool

#pragma once
#include <string>

#include "Home/Shop/ShopCell.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/UiNode.h"

namespace GameTool {

// One cell of the pet shop: the pet's icon and name (or the no-pet mark), a lock badge while
// locked, the chosen marker and badge, the preview cursor and, on diamond cells, the diamond
// frame; ads cells carry an ad mark while locked. A pet id without a row in the pet table hides
// the cell.
class ItemPetPopup : public ShopCell {
public:
    int idPet = -1;
    int petTab = 0;  // 1 ads cell, 2 diamond cell, other: the no-pet cell
    std::string unlockPet = "Shop/CellOwned";
    std::string iconNull = "Shop/NoPet";
    std::string lockedPet = "Shop/Cell";

    // A cell named "PetCell<tab>_<idItem>" centred at `at` (230 x 270) under `parent`.
    static engine::Ref<ItemPetPopup> Build(engine::UiNode parent, int petTab, int idItem, engine::Vector2 at);

    void Init();
    void InitPet();
    void SellectClick() override;
    void CheckSellectPet(int idSlelected);
    bool IsLocked() const;

private:
    void ShowOwned(bool owned);
};

}  // namespace GameTool

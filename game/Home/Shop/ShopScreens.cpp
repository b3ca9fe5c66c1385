/*
 * Has each shop popup register its own screen template, all in one call.
 */
#include "Home/Shop/ShopScreens.h"

#include "Home/Shop/NewSkinPopup.h"
#include "Home/Shop/PetPopup.h"
#include "Home/Shop/SkinPopup.h"

namespace GameTool::Shop {

void RegisterScreens() {
    SkinPopup::RegisterTemplate();
    PetPopup::RegisterTemplate();
    NewSkinPopup::RegisterTemplate();
}

}  // namespace GameTool::Shop

#pragma once

namespace GameTool::Shop {

// The screen templates of the shops: the skin shop, the pet shop and the new-skin popup.
void RegisterScreens();

}  // namespace GameTool::Shop

#pragma once

namespace Night {

// Registers the templates of the night's result popups and the booster trial popup.
void RegisterPopupTemplates();

}  // namespace Night

/*
 * Connects the buttons that are set to screen pushes and keeps the plus-button pulse going; a
 * click goes straight to CanvasManager and does nothing when there is no manager.
 */
#include "Presentation/Effects/CurrencyManager.h"

#include "GameTool/Screens/CanvasManager.h"

namespace GameTool {

void CurrencyManager::Start() {
    engine::Ref<CurrencyManager> self(this);
    if (coinButton != nullptr) coinButton->onClick.AddListener([self] { self->ClickCoin(); }, self);
    if (diamondButton != nullptr) diamondButton->onClick.AddListener([self] { self->ClickDiamond(); }, self);
    if (settingButton != nullptr) settingButton->onClick.AddListener([self] { self->OpenSettingPopup(); }, self);
    StartRoutine("AnimPlusButton", AnimPlusButton());
}

void CurrencyManager::ClickCoin() {
    if (auto manager = CanvasManager::Instance()) manager->Push(eUIName::NotEnoughCoinPopup, {true});
}

// The diamond counter opens the same screen as the coin counter.
void CurrencyManager::ClickDiamond() {
    if (auto manager = CanvasManager::Instance()) manager->Push(eUIName::NotEnoughCoinPopup, {true});
}

void CurrencyManager::OpenSettingPopup() {
    if (auto manager = CanvasManager::Instance()) manager->Push(eUIName::SettingPopup, {true});
}

// Runs a single pulse, then starts a fresh routine under the same name instead of looping. The
// animator is checked again at each switch, so without one the passes go on and change nothing.
engine::Routine CurrencyManager::AnimPlusButton() {
    if (animator != nullptr) animator->SetBool("ScaleButton", true);
    co_await engine::Wait(2);
    if (animator != nullptr) animator->SetBool("ScaleButton", false);
    co_await engine::Wait(10);
    StartRoutine("AnimPlusButton", AnimPlusButton());
}

}  // namespace GameTool

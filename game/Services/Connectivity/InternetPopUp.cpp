/*
 * Stops game time each time the popup is enabled and restarts it only from a retry made while
 * online. A retry while still offline changes nothing, so popup and pause both stay.
 */
#include "Services/Connectivity/InternetPopUp.h"

#include "GameTool/Screens/CanvasManager.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

namespace Tollvar {

void InternetPopUp::OnEnable() { engine::Time::SetTimeScale(0); }

void InternetPopUp::Start() {
    if (retryButton != nullptr) retryButton->onClick.AddListener([this] { RetryClick(); }, engine::Ref<engine::Object>(this));
}

void InternetPopUp::RetryClick() {
    if (API::HasTurnOffInternet()) return;
    // The settings popup keeps its own pause.
    bool settingsShowing = GameTool::CanvasManager::IsInstanceValid() &&
                           GameTool::CanvasManager::Instance()->IsShowing(GameTool::eUIName::SettingPopup);
    // Without a canvas manager the settings count as closed, and time runs again.
    if (!settingsShowing) engine::Time::SetTimeScale(1);
    GetGameObject()->SetActive(false);
}

}  // namespace Tollvar

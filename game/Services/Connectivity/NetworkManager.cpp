/*
 * Shows the offline panel and passes retries on. The panel is hidden before retryHandler runs, so
 * a handler that calls ShowPanel again leaves it visible.
 */
#include "Services/Connectivity/NetworkManager.h"

#include "engine/core/Log.h"

namespace Tollvar {

void NetworkManager::Start() {
    if (retryButton != nullptr) retryButton->onClick.AddListener([this] { RetryButtonClick(); }, engine::Ref<engine::Object>(this));
}

void NetworkManager::ShowPanel() {
    engine::Log::Info("NetworkManager: no internet connection");
    if (panel != nullptr) panel->SetActive(true);
}

void NetworkManager::RetryButtonClick() {
    if (panel != nullptr) panel->SetActive(false);
    if (retryHandler) retryHandler();
}

}  // namespace Tollvar

/*
 * Runs the connection check on Start and on focus gained, not on focus lost; without a popup
 * assigned, Check returns before it logs anything.
 */
#include "Services/Connectivity/InternetChecker.h"

#include "Services/Api/API.h"
#include "engine/core/Log.h"

namespace Tollvar {

void InternetChecker::Start() { Check(); }

void InternetChecker::OnApplicationFocus(bool focused) {
    if (focused) Check();
}

void InternetChecker::Check() {
    if (!API::HasTurnOffInternet() || noInternetPopup == nullptr) return;
    engine::Log::Info("InternetChecker: no internet connection");
    noInternetPopup->SetActive(true);
}

}  // namespace Tollvar

/*
 * Initialises the in-game advertising service with default-constructed user data on Start.
 */
#include "Services/Api/InGameAdsStarter.h"

#include "engine/services/InGameAdsService.h"

namespace Tollvar {

void InGameAdsStarter::Start() { engine::InGameAdsService::Initialize(engine::InGameAdsService::UserData{}); }

}  // namespace Tollvar

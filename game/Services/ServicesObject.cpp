/*
 * Creates the service components under the given parent and wires the facade to its ad managers.
 * The first network's manager is made in every case, since the facade holds it separately; the
 * settings then decide whether `adsManager` is a second component or that same one. Code using
 * both pointers must therefore allow for them being equal.
 */
#include "Services/ServicesObject.h"

#include "GameTool/Resources/TollvarSettings.h"
#include "Services/Ads/AdmobManager.h"
#include "Services/Ads/AppOpenAdManager.h"
#include "Services/Ads/IronScrManager.h"
#include "Services/Analytics/TrackingManager.h"
#include "Services/Api/API.h"
#include "engine/core/GameObject.h"

namespace Tollvar {

void BuildServicesObject(engine::Transform* parent) {
    engine::GameObject::Create("TrackingManager", parent)->AddComponent<Analytics::TrackingManager>();
    auto object = engine::GameObject::Create("API", parent);
    auto admob = object->AddComponent<AdmobManager>();
    // A first start opens on the title and home, not on an ad.
    object->AddComponent<AppOpenAdManager>()->skipAdOnFirstSession = true;
    auto api = object->AddComponent<API>();
    api->admobManager = admob;
    if (TollvarSettings::Load()->mendiationType == MendiationType::IronSource)
        api->adsManager = object->AddComponent<IronScrManager>();
    else
        api->adsManager = admob;
}

}  // namespace Tollvar

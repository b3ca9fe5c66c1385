#pragma once
#include "engine/core/Transform.h"

namespace Tollvar {

// The services object under the persistent root: the analytics hub, the facade and the ad
// managers. The settings asset chooses the network behind the facade: the mediation network when
// its `mendiationType` is IronSource, the first network otherwise; the first network also serves
// the placements that must use it, and app-open ads.
void BuildServicesObject(engine::Transform* parent);

}  // namespace Tollvar

/*
 * Switches the component's own object active when its Start runs.
 */
#include "Services/Api/AdsIngame.h"

#include "engine/core/GameObject.h"

namespace Tollvar {

void AdsIngame::Start() { GetGameObject()->SetActive(true); }

}  // namespace Tollvar

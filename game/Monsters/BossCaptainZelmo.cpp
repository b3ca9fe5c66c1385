/*
 * Marks the captain as taken and deactivates its object, or clears the mark again.
 */
#include "Monsters/BossCaptainZelmo.h"

#include "engine/core/GameObject.h"

namespace Monsters {

void BossCaptainZelmo::ColliderWithPlayer() {
    taken = true;
    GetGameObject()->SetActive(false);
}

void BossCaptainZelmo::RandomIdle() { taken = false; }

}  // namespace Monsters

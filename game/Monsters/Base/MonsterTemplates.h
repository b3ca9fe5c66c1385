#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace Monsters {

// The pooled templates of the night monsters: the six hunting kinds ("Pool/Boss<Kind>AI") and the
// three steered ones ("Pool/Boss<Kind>_Control"). Each is the monster on its object tagged "Boss"
// with the skeleton, the animation-state machine, its sound source, the trigger that meets door
// switches and vent pipes, the caught point and the centre of its search boxes; a hunting kind has
// a kinematic body, the race-night body box and the path agent, a steered one a dynamic body, its
// warning marker and its light.
class MonsterTemplates {
public:
    // Registers the nine templates.
    static void RegisterTemplates();
    // Builds one by pool key ("BossQuilloBirdAI", ...); null for a key that is not a monster's.
    static engine::Ref<engine::GameObject> Build(const std::string& poolKey, engine::Transform* parent);
};

}  // namespace Monsters

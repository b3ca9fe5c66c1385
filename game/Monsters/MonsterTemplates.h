#pragma once
#include <string>

#include "engine/core/GameObject.h"

namespace Monsters {

// The pooled templates of the path-following monsters ("Pool/Boss<Kind>AI"): the monster on its
// object tagged "Boss" with the skeleton, the animation-state machine, its sound source, a
// kinematic body with the trigger that meets door switches and vent pipes, the race-night body
// box, the path agent, the caught point and the centre of its search boxes.
class MonsterTemplates {
public:
    // Registers the six templates.
    static void RegisterTemplates();
    // Builds one by pool key ("BossQuilloBirdAI", ...); null for a key that is not a monster's.
    static engine::Ref<engine::GameObject> Build(const std::string& poolKey, engine::Transform* parent);
};

}  // namespace Monsters

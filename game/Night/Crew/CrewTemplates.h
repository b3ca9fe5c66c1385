#pragma once

namespace Night {

// The pooled crew templates: "Pool/Character_Control", "Pool/Character_AI", "Pool/Pet",
// "Pool/CharacterStraw", "Pool/CharacterDie" and "Pool/Blood".
class CrewTemplates {
public:
    static void RegisterTemplates();
};

}  // namespace Night

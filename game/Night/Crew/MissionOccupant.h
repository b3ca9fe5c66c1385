#pragma once
#include "engine/core/Behaviour.h"

namespace Night {
class CharacterManager;
class MissionInGameController;

// Who set a task station waiting, kept on the station's object, so that the station is freed
// when that figure dies, is stunned, wins, loses or walks away, and by nobody else.
class MissionOccupant : public engine::Behaviour {
public:
    engine::Ref<CharacterManager> occupant;

    // The station is waiting for `who` from now on.
    static void Claim(const engine::Ref<MissionInGameController>& station, CharacterManager* who);
    // Frees the station when `who` set it waiting; true when it did.
    static bool Release(const engine::Ref<MissionInGameController>& station, CharacterManager* who);
    // The figure the station waits for, if any.
    static engine::Ref<CharacterManager> Of(const engine::Ref<MissionInGameController>& station);
};

}  // namespace Night

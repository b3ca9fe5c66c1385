/*
 * Keeps the figure that set a station waiting in a component on the station's own object, so a
 * later release can be checked against it.
 */
#include "Night/Crew/MissionOccupant.h"

#include "Night/Crew/CharacterManager.h"
#include "Night/Objects/MissionInGameController.h"
#include "engine/core/GameObject.h"

namespace Night {

void MissionOccupant::Claim(const engine::Ref<MissionInGameController>& station, CharacterManager* who) {
    if (station == nullptr) return;
    station->waiting = true;
    auto record = station->GetGameObject()->GetComponent<MissionOccupant>();
    // The record is made on the first claim and reused afterwards; a later claim overwrites the
    // occupant.
    if (record == nullptr) record = station->GetGameObject()->AddComponent<MissionOccupant>();
    record->occupant = engine::Ref<CharacterManager>(who);
}

bool MissionOccupant::Release(const engine::Ref<MissionInGameController>& station, CharacterManager* who) {
    if (station == nullptr) return false;
    auto record = station->GetGameObject()->GetComponent<MissionOccupant>();
    // Figure B releasing a station claimed by A changes nothing and gets false.
    if (record == nullptr || record->occupant.Get() != who) return false;
    record->occupant = {};
    station->waiting = false;
    return true;
}

engine::Ref<CharacterManager> MissionOccupant::Of(const engine::Ref<MissionInGameController>& station) {
    if (station == nullptr) return {};
    auto record = station->GetGameObject()->GetComponent<MissionOccupant>();
    return record != nullptr ? record->occupant : engine::Ref<CharacterManager>();
}

}  // namespace Night

/*
 * Picks where to head in a room; the empty check comes first because the draw needs an entry.
 */
#include "Night/Objects/RoomControl.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace Night {

engine::Vector3 RoomControl::GetPosRoom() const {
    if (listPosFree.empty()) return GetTransform()->Position();
    return listPosFree[size_t(engine::Random::Range(0, int(listPosFree.size())))];
}

}  // namespace Night

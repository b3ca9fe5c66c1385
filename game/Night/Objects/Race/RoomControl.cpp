/*
 * Scatters a room's coins by random draws from its free positions and hands out random positions
 * for others to head to. Start first fills listPosCoin through GetPosInstanceCoin, then
 * InstanceCoin takes a pooled coin for each entry, so the two must run in that order.
 */
#include "Night/Objects/Race/RoomControl.h"

#include "GameTool/Pooling/PoolingManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Night {
namespace {
constexpr int kDrawsPerCoin = 30;  // tries per coin before the room gives up on it
}

engine::Vector3 RoomControl::GetPosRoom() const {
    if (listPosFree.empty()) return GetTransform()->Position();
    return listPosFree[size_t(engine::Random::Range(0, int(listPosFree.size())))];
}

void RoomControl::Start() {
    // A room without coins leaves here, so its empty position list is not logged as an error.
    if (totalCoinRoom == 0) return;
    GetPosInstanceCoin();
    InstanceCoin();
}

// The comparison is strict: with a spacing of 2, coins exactly 2 apart are accepted. A position
// already used is at distance 0 and is refused for any positive spacing.
bool RoomControl::IsCheckPosInstanceCoin(engine::Vector3 p) const {
    for (const engine::Vector3& c : listPosCoin)
        if ((c - p).Magnitude() < coinSpacing) return false;
    return true;
}

int RoomControl::GetPosInstanceCoin() {
    if (listPosFree.empty()) {
        engine::Log::Error("RoomControl: room " + std::to_string(idRoom) + " has no free position for its " +
                           std::to_string(totalCoinRoom) + " coins");
        return 0;
    }
    int drawn = 0;
    // With two free positions 1 apart, a spacing of 2 and 3 coins wanted, the first coin takes
    // either one, the other two use up their 30 tries each, and the method returns 1.
    for (int i = 0; i < totalCoinRoom; ++i) {
        bool found = false;
        for (int tries = 0; tries < kDrawsPerCoin && !found; ++tries) {
            engine::Vector3 p = listPosFree[size_t(engine::Random::Range(0, int(listPosFree.size())))];
            if (IsCheckPosInstanceCoin(p)) {
                listPosCoin.push_back(p);
                found = true;
            }
        }
        if (found) ++drawn;
    }
    if (drawn < totalCoinRoom)
        engine::Log::Warning("RoomControl: room " + std::to_string(idRoom) + " holds " + std::to_string(drawn) + " of its " +
                             std::to_string(totalCoinRoom) + " coins; the other " + std::to_string(totalCoinRoom - drawn) +
                             " are left out");
    return drawn;
}

void RoomControl::InstanceCoin() {
    if (!GameTool::PoolingManager::IsInstanceValid()) return;
    for (const engine::Vector3& p : listPosCoin) {
        auto coin = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::CoinItemIngame, GetTransform(), p);
        // A null from the pool is not counted, so coinsPlaced can be lower than the number of
        // drawn positions.
        if (coin != nullptr) ++coinsPlaced;
    }
}

}  // namespace Night

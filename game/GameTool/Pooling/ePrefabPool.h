/*
 * Declares the pool keys from one macro list that is expanded twice, first into the enum and then
 * into its name table, so a key added to the list gets its value and its text together.
 * PoolingTable::ByKey depends on those names to turn the text of a row into an enum value.
 * Renaming an entry therefore means renaming it in the pool content too, or its row is logged and
 * skipped.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Keys of the object pool; the names are the pool table's keys.
#define NC_PREFAB_POOL_LIST(ENTRY)                                                                             \
    ENTRY(None, 0) ENTRY(ItemRewardUIShow) ENTRY(ItemShowUIPrefab) ENTRY(ItemShowSpritePrefab)                   \
    ENTRY(Character_Control) ENTRY(Character_AI) ENTRY(BossWobbo_Control) ENTRY(BossWobboAI) ENTRY(BossTesslaAI) \
    ENTRY(BossTessla_Control) ENTRY(BossCrateyAI) ENTRY(BossCratey_Control) ENTRY(LeavesEmptyGarbageTask)        \
    ENTRY(Blood) ENTRY(ShieldBreakVFX) ENTRY(BeamRedStartLaser) ENTRY(BeamRedEndLaser) ENTRY(WarningPrefab)      \
    ENTRY(RocketModeRun) ENTRY(BoomerangPrefab) ENTRY(BoomExplosionVFX) ENTRY(ObstacleExplosionVFX)              \
    ENTRY(CoinItemIngame) ENTRY(ConfettiExplosionVFX) ENTRY(VfxCollectCoin) ENTRY(VfxCollectCoinLocal)           \
    ENTRY(SmokeRunVFX) ENTRY(SmokeJumpUp) ENTRY(SmokeJumpDown) ENTRY(VfxCollectDiamondLocal)                     \
    ENTRY(CharacterStraw) ENTRY(DummyBoss) ENTRY(SoulExplosion) ENTRY(KeyLevel) ENTRY(CharacterDie)              \
    ENTRY(BossQuilloBirdAI) ENTRY(BossKrondoBrontAI) ENTRY(BossSivvyAI) ENTRY(BossCaptainZelmoAI) ENTRY(Pet)     \
    ENTRY(FlashMagic) ENTRY(ItemCollectDisplay) ENTRY(ChildrenAI)
NC_ENUM_CLASS(ePrefabPool, NC_PREFAB_POOL_LIST);

}  // namespace GameTool

// Expanded outside the namespace, which is why the enum is written with its full name here.
NC_ENUM_NAMES(GameTool::ePrefabPool, NC_PREFAB_POOL_LIST);

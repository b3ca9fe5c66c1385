/*
 * Defines the keys that tell pooled prefabs apart and the text belonging to each key. The enum
 * serves compiled code; the table after it lets the enum helpers, and through them
 * TableRow::TryEnum, get from content text to a key. The two lists run in the same order, so they
 * can be compared side by side when one changes.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// Keys of the object pool; the names are the pool table's keys.
enum class ePrefabPool {
    // Only None has a written number; the rest count up from it to ChildrenAI at 42. Inserting a
    // key in the middle shifts all later ones, which changes the meaning of any content that
    // stores a number, so append new keys at the end.
    None = 0, ItemRewardUIShow, ItemShowUIPrefab, ItemShowSpritePrefab, Character_Control, Character_AI,
    // The order of the _Control and AI keys differs between bosses: Wobbo has 6 and 7, but Tessla
    // has AI at 8 and _Control at 9. One can't be computed from the other by a fixed offset.
    BossWobbo_Control, BossWobboAI, BossTesslaAI, BossTessla_Control, BossCrateyAI, BossCratey_Control,
    LeavesEmptyGarbageTask, Blood, ShieldBreakVFX, BeamRedStartLaser, BeamRedEndLaser, WarningPrefab,
    RocketModeRun, BoomerangPrefab, BoomExplosionVFX, ObstacleExplosionVFX, CoinItemIngame, ConfettiExplosionVFX,
    VfxCollectCoin, VfxCollectCoinLocal, SmokeRunVFX, SmokeJumpUp, SmokeJumpDown, VfxCollectDiamondLocal,
    CharacterStraw, DummyBoss, SoulExplosion, KeyLevel, CharacterDie, BossQuilloBirdAI, BossKrondoBrontAI,
    BossSivvyAI, BossCaptainZelmoAI, Pet, FlashMagic, ItemCollectDisplay, ChildrenAI,
};

}  // namespace GameTool

template <>
struct engine::EnumTable<GameTool::ePrefabPool> {
    using E = GameTool::ePrefabPool;
    // TryEnum compares number texts with these entries only, so a key left out here can't be read
    // by its number.
    static constexpr std::pair<E, std::string_view> entries[] = {
        {E::None, "None"}, {E::ItemRewardUIShow, "ItemRewardUIShow"}, {E::ItemShowUIPrefab, "ItemShowUIPrefab"},
        {E::ItemShowSpritePrefab, "ItemShowSpritePrefab"}, {E::Character_Control, "Character_Control"},
        {E::Character_AI, "Character_AI"}, {E::BossWobbo_Control, "BossWobbo_Control"},
        {E::BossWobboAI, "BossWobboAI"}, {E::BossTesslaAI, "BossTesslaAI"},
        {E::BossTessla_Control, "BossTessla_Control"}, {E::BossCrateyAI, "BossCrateyAI"},
        {E::BossCratey_Control, "BossCratey_Control"}, {E::LeavesEmptyGarbageTask, "LeavesEmptyGarbageTask"},
        {E::Blood, "Blood"}, {E::ShieldBreakVFX, "ShieldBreakVFX"}, {E::BeamRedStartLaser, "BeamRedStartLaser"},
        {E::BeamRedEndLaser, "BeamRedEndLaser"}, {E::WarningPrefab, "WarningPrefab"},
        {E::RocketModeRun, "RocketModeRun"}, {E::BoomerangPrefab, "BoomerangPrefab"},
        {E::BoomExplosionVFX, "BoomExplosionVFX"}, {E::ObstacleExplosionVFX, "ObstacleExplosionVFX"},
        {E::CoinItemIngame, "CoinItemIngame"}, {E::ConfettiExplosionVFX, "ConfettiExplosionVFX"},
        {E::VfxCollectCoin, "VfxCollectCoin"}, {E::VfxCollectCoinLocal, "VfxCollectCoinLocal"},
        {E::SmokeRunVFX, "SmokeRunVFX"}, {E::SmokeJumpUp, "SmokeJumpUp"}, {E::SmokeJumpDown, "SmokeJumpDown"},
        {E::VfxCollectDiamondLocal, "VfxCollectDiamondLocal"}, {E::CharacterStraw, "CharacterStraw"},
        {E::DummyBoss, "DummyBoss"}, {E::SoulExplosion, "SoulExplosion"}, {E::KeyLevel, "KeyLevel"},
        {E::CharacterDie, "CharacterDie"}, {E::BossQuilloBirdAI, "BossQuilloBirdAI"},
        {E::BossKrondoBrontAI, "BossKrondoBrontAI"}, {E::BossSivvyAI, "BossSivvyAI"},
        {E::BossCaptainZelmoAI, "BossCaptainZelmoAI"}, {E::Pet, "Pet"}, {E::FlashMagic, "FlashMagic"},
        {E::ItemCollectDisplay, "ItemCollectDisplay"}, {E::ChildrenAI, "ChildrenAI"}};
};

/*
 * Holds the sound effects as one macro list that is expanded twice, once for the enum itself and
 * once for the table of its names. Keeping a single list means a name cannot be added to one and
 * forgotten in the other. The entries carry no explicit values, unlike those of the music list, so
 * nothing here pins a number to a name. Because names match rows of the audio table, renaming an
 * entry calls for the same change there, letter case included (piano0 starts small).
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The sound effects, by the names of their rows in the audio table.
#define NC_SOUND_NAME_LIST(ENTRY)                                                                            \
    ENTRY(None) ENTRY(ButtonClick) ENTRY(CollectCoin) ENTRY(CollectDiamond) ENTRY(CollectItem)                 \
    ENTRY(CharacterTalk) ENTRY(CharacterFootStep) ENTRY(WarningTime) ENTRY(SuccessReward) ENTRY(Lose)          \
    ENTRY(Victory) ENTRY(BodyHitExpressions) ENTRY(Helpme) ENTRY(DoorOpen) ENTRY(DoorClose) ENTRY(Wee)         \
    ENTRY(UnlockAchievement) ENTRY(Error) ENTRY(OpenCabinet) ENTRY(CloseCabinet) ENTRY(MonsterFootStep_L)      \
    ENTRY(MonsterFootStep_R) ENTRY(CollectedItem) ENTRY(CrateyAttack) ENTRY(CompleteTask)                      \
    ENTRY(ClickMiniTaskBtn) ENTRY(TurnOnCamera) ENTRY(WifiProgress) ENTRY(SwitchLevelButton)                   \
    ENTRY(OpenMinitaskCabinet) ENTRY(FillWater) ENTRY(SliderCardComplete) ENTRY(SliderCardFail)                \
    ENTRY(CloseCartonBox) ENTRY(FindBearComplete) ENTRY(TheCanFall) ENTRY(ClickRemember) ENTRY(ShowRemember)   \
    ENTRY(MusicPlayer) ENTRY(TapeStickers) ENTRY(Success) ENTRY(Pop) ENTRY(Achievement) ENTRY(FearBoss)        \
    ENTRY(piano0) ENTRY(piano1) ENTRY(piano2) ENTRY(piano3) ENTRY(piano4) ENTRY(Upload) ENTRY(SuccessMarbles)  \
    ENTRY(NeatCollect) ENTRY(Jump) ENTRY(Slide) ENTRY(JumpParkure) ENTRY(RunScream) ENTRY(OpenTheDoor)         \
    ENTRY(ClapItem) ENTRY(ShieldActive) ENTRY(SwordFast) ENTRY(Flame) ENTRY(HitObstacle) ENTRY(AngryBoss)      \
    ENTRY(DummyAppear) ENTRY(DummyBye) ENTRY(DummyChase) ENTRY(Remove) ENTRY(PlayerLaugh)                      \
    ENTRY(BossSlowMurkaTurn) ENTRY(BossSlowMurkaTurnBack) ENTRY(BossSlowMurkaAttack)                           \
    ENTRY(BossSivvyAttackRunMode) ENTRY(BossKrondoBrontAttackRunMode) ENTRY(BossTiggoAttackRunMode)            \
    ENTRY(BossQuilloBirdAttackRunMode) ENTRY(CollectBird) ENTRY(KrondoBrontHandAttack) ENTRY(BossPunch)        \
    ENTRY(BossQuilloBirdAppear) ENTRY(BossSivvyAppear) ENTRY(BossKrondoBrontAppear) ENTRY(Explosion)           \
    ENTRY(Blood) ENTRY(ObstacleExplosion) ENTRY(LaserBeam) ENTRY(SivvyKill) ENTRY(SivvyLose) ENTRY(Cry)        \
    ENTRY(SoulExplosion) ENTRY(Clock) ENTRY(SpendItem) ENTRY(CollectDiamondInGame) ENTRY(TargetObjectFinished) \
    ENTRY(Checked) ENTRY(DorvoTalk)
// Every line of the list above but the last must end in a backslash; a line appended after
// DorvoTalk needs one added there.
NC_ENUM_CLASS(eSoundName, NC_SOUND_NAME_LIST);

}  // namespace GameTool

// Stands outside the namespace, hence the qualified enum name; the list macro is still visible
// because macros ignore namespaces.
NC_ENUM_NAMES(GameTool::eSoundName, NC_SOUND_NAME_LIST);

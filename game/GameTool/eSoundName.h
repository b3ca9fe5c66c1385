/*
 * Lists the sound effects as enum values and builds the matching table of names. A short-lived
 * macro makes each table pair from a single identifier, so the value and its text can't differ in
 * spelling. The enum and the table are still two separate lists, and a new sound has to be entered
 * in both. Content fields read with TableRow::TryEnum can then give a sound by name or by its
 * decimal number.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The sound effects, by the names of their rows in the audio table.
enum class eSoundName {
    // Values are implicit, counting from None = 0 to DorvoTalk = 94. Adding a sound anywhere but
    // at the end renumbers those after it, and a content row that uses a number would then pick
    // another sound.
    None, ButtonClick, CollectCoin, CollectDiamond, CollectItem, CharacterTalk, CharacterFootStep, WarningTime,
    SuccessReward, Lose, Victory, BodyHitExpressions, Helpme, DoorOpen, DoorClose, Wee, UnlockAchievement, Error,
    OpenCabinet, CloseCabinet, MonsterFootStep_L, MonsterFootStep_R, CollectedItem, CrateyAttack, CompleteTask,
    ClickMiniTaskBtn, TurnOnCamera, WifiProgress, SwitchLevelButton, OpenMinitaskCabinet, FillWater,
    SliderCardComplete, SliderCardFail, CloseCartonBox, FindBearComplete, TheCanFall, ClickRemember, ShowRemember,
    // The five piano values are consecutive, 44 to 48, so piano0 plus a note index from 0 to 4
    // lands on the matching sound. Keep them adjacent and in order if such arithmetic is used.
    MusicPlayer, TapeStickers, Success, Pop, Achievement, FearBoss, piano0, piano1, piano2, piano3, piano4, Upload,
    SuccessMarbles, NeatCollect, Jump, Slide, JumpParkure, RunScream, OpenTheDoor, ClapItem, ShieldActive,
    SwordFast, Flame, HitObstacle, AngryBoss, DummyAppear, DummyBye, DummyChase, Remove, PlayerLaugh,
    BossSlowMurkaTurn, BossSlowMurkaTurnBack, BossSlowMurkaAttack, BossSivvyAttackRunMode,
    BossKrondoBrontAttackRunMode, BossTiggoAttackRunMode, BossQuilloBirdAttackRunMode, CollectBird,
    KrondoBrontHandAttack, BossPunch, BossQuilloBirdAppear, BossSivvyAppear, BossKrondoBrontAppear, Explosion,
    Blood, ObstacleExplosion, LaserBeam, SivvyKill, SivvyLose, Cry, SoulExplosion, Clock, SpendItem,
    CollectDiamondInGame, TargetObjectFinished, Checked, DorvoTalk,
};

}  // namespace GameTool

// The # operator turns the identifier into a string literal: NC_SOUND_NAME(Pop) becomes
// {GameTool::eSoundName::Pop, "Pop"}. Renaming an enumerator therefore changes its text too, and
// the audio table's row has to follow. The macro is undefined after the table so that it doesn't
// reach files including this header.
#define NC_SOUND_NAME(name) {GameTool::eSoundName::name, #name}
// This specialization has to be visible before any code uses the name table of eSoundName, so such
// code must include this header.
template <>
struct engine::EnumTable<GameTool::eSoundName> {
    // A static constexpr member is implicitly inline, so many source files can include the table
    // without duplicate definitions. The string_views point at string literals, which live as long
    // as the program.
    static constexpr std::pair<GameTool::eSoundName, std::string_view> entries[] = {
        NC_SOUND_NAME(None), NC_SOUND_NAME(ButtonClick), NC_SOUND_NAME(CollectCoin), NC_SOUND_NAME(CollectDiamond),
        NC_SOUND_NAME(CollectItem), NC_SOUND_NAME(CharacterTalk), NC_SOUND_NAME(CharacterFootStep),
        NC_SOUND_NAME(WarningTime), NC_SOUND_NAME(SuccessReward), NC_SOUND_NAME(Lose), NC_SOUND_NAME(Victory),
        NC_SOUND_NAME(BodyHitExpressions), NC_SOUND_NAME(Helpme), NC_SOUND_NAME(DoorOpen), NC_SOUND_NAME(DoorClose),
        NC_SOUND_NAME(Wee), NC_SOUND_NAME(UnlockAchievement), NC_SOUND_NAME(Error), NC_SOUND_NAME(OpenCabinet),
        NC_SOUND_NAME(CloseCabinet), NC_SOUND_NAME(MonsterFootStep_L), NC_SOUND_NAME(MonsterFootStep_R),
        NC_SOUND_NAME(CollectedItem), NC_SOUND_NAME(CrateyAttack), NC_SOUND_NAME(CompleteTask),
        NC_SOUND_NAME(ClickMiniTaskBtn), NC_SOUND_NAME(TurnOnCamera), NC_SOUND_NAME(WifiProgress),
        NC_SOUND_NAME(SwitchLevelButton), NC_SOUND_NAME(OpenMinitaskCabinet), NC_SOUND_NAME(FillWater),
        NC_SOUND_NAME(SliderCardComplete), NC_SOUND_NAME(SliderCardFail), NC_SOUND_NAME(CloseCartonBox),
        NC_SOUND_NAME(FindBearComplete), NC_SOUND_NAME(TheCanFall), NC_SOUND_NAME(ClickRemember),
        NC_SOUND_NAME(ShowRemember), NC_SOUND_NAME(MusicPlayer), NC_SOUND_NAME(TapeStickers),
        NC_SOUND_NAME(Success), NC_SOUND_NAME(Pop), NC_SOUND_NAME(Achievement), NC_SOUND_NAME(FearBoss),
        NC_SOUND_NAME(piano0), NC_SOUND_NAME(piano1), NC_SOUND_NAME(piano2), NC_SOUND_NAME(piano3),
        NC_SOUND_NAME(piano4), NC_SOUND_NAME(Upload), NC_SOUND_NAME(SuccessMarbles), NC_SOUND_NAME(NeatCollect),
        NC_SOUND_NAME(Jump), NC_SOUND_NAME(Slide), NC_SOUND_NAME(JumpParkure), NC_SOUND_NAME(RunScream),
        NC_SOUND_NAME(OpenTheDoor), NC_SOUND_NAME(ClapItem), NC_SOUND_NAME(ShieldActive), NC_SOUND_NAME(SwordFast),
        NC_SOUND_NAME(Flame), NC_SOUND_NAME(HitObstacle), NC_SOUND_NAME(AngryBoss), NC_SOUND_NAME(DummyAppear),
        NC_SOUND_NAME(DummyBye), NC_SOUND_NAME(DummyChase), NC_SOUND_NAME(Remove), NC_SOUND_NAME(PlayerLaugh),
        NC_SOUND_NAME(BossSlowMurkaTurn), NC_SOUND_NAME(BossSlowMurkaTurnBack), NC_SOUND_NAME(BossSlowMurkaAttack),
        NC_SOUND_NAME(BossSivvyAttackRunMode), NC_SOUND_NAME(BossKrondoBrontAttackRunMode),
        NC_SOUND_NAME(BossTiggoAttackRunMode), NC_SOUND_NAME(BossQuilloBirdAttackRunMode),
        NC_SOUND_NAME(CollectBird), NC_SOUND_NAME(KrondoBrontHandAttack), NC_SOUND_NAME(BossPunch),
        NC_SOUND_NAME(BossQuilloBirdAppear), NC_SOUND_NAME(BossSivvyAppear), NC_SOUND_NAME(BossKrondoBrontAppear),
        NC_SOUND_NAME(Explosion), NC_SOUND_NAME(Blood), NC_SOUND_NAME(ObstacleExplosion), NC_SOUND_NAME(LaserBeam),
        NC_SOUND_NAME(SivvyKill), NC_SOUND_NAME(SivvyLose), NC_SOUND_NAME(Cry), NC_SOUND_NAME(SoulExplosion),
        NC_SOUND_NAME(Clock), NC_SOUND_NAME(SpendItem), NC_SOUND_NAME(CollectDiamondInGame),
        NC_SOUND_NAME(TargetObjectFinished), NC_SOUND_NAME(Checked), NC_SOUND_NAME(DorvoTalk),
    };
};
#undef NC_SOUND_NAME

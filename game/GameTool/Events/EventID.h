/*
 * One list of name and number pairs feeds both the enum class and its table of names, so an event
 * added to the list reaches both and the two cannot drift apart. The bus is addressed by these
 * values.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The events of the event bus. Numbers missing from the list are not used.
#define NC_EVENT_ID_LIST(ENTRY)                                                                              \
    ENTRY(UpdateData, 0) ENTRY(SetMusic, 1) ENTRY(SetSound, 2) ENTRY(SetVibrate, 3) ENTRY(BannerShowing, 5)  \
    ENTRY(UpdateSkin, 6) ENTRY(StartGame, 7) ENTRY(PauseGame, 8) ENTRY(ContinueGame, 9) ENTRY(Victory, 10)   \
    ENTRY(Lose, 11) ENTRY(PlayerDead, 12) ENTRY(PlayerRevive, 13) ENTRY(PlayerPause, 14)                     \
    ENTRY(PlayerContinue, 15) ENTRY(StartTimeCountdown, 16) ENTRY(EndTimeCountdown, 17) ENTRY(SetupMenu, 19) \
    ENTRY(UpdateSkill, 21) ENTRY(PrivateCollectObject, 22) ENTRY(SkinClick, 23) ENTRY(UpdatePlayerInfo, 24)  \
    ENTRY(LoseNoRevive, 25) ENTRY(MoreTime, 26) ENTRY(ChangeSkin, 28) ENTRY(UpdateDiamondInProgress, 29)     \
    ENTRY(MissionCompleled, 30) ENTRY(SetupItemIngame, 31) ENTRY(DoneTutMiniTask, 32) ENTRY(ColliderWin, 33) \
    ENTRY(SkillDummy, 34) ENTRY(ActiveMagnet, 35) ENTRY(DeactiveMagnet, 36) ENTRY(PetClick, 37)
// The numbers are given outright, so removing or inserting an entry leaves the other events'
// values as they are.
NC_ENUM_CLASS(EventID, NC_EVENT_ID_LIST);

}  // namespace GameTool

// Stands outside the namespace, so the enum is named in full.
NC_ENUM_NAMES(GameTool::EventID, NC_EVENT_ID_LIST);

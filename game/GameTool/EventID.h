/*
 * Gives each event a fixed number and a printable name. The enum is the key of the dispatcher's
 * store, and the EnumTable specialization below supplies the names that the dispatcher puts into
 * its log messages through engine::EnumName.
 */
#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The events of the event bus. Numbers missing from the list are not used.
enum class EventID {
    // Values are written out so that adding or removing an event does not shift the others.
    // ArgReader converts numbers to enums by value, so a 7 read as an EventID is StartGame.
    UpdateData = 0, SetMusic = 1, SetSound = 2, SetVibrate = 3, BannerShowing = 5, UpdateSkin = 6, StartGame = 7,
    PauseGame = 8, ContinueGame = 9, Victory = 10, Lose = 11, PlayerDead = 12, PlayerRevive = 13,
    PlayerPause = 14, PlayerContinue = 15, StartTimeCountdown = 16, EndTimeCountdown = 17, SetupMenu = 19,
    UpdateSkill = 21, PrivateCollectObject = 22, SkinClick = 23, UpdatePlayerInfo = 24, LoseNoRevive = 25,
    MoreTime = 26, ChangeSkin = 28, UpdateDiamondInProgress = 29, MissionCompleled = 30, SetupItemIngame = 31,
    DoneTutMiniTask = 32, ColliderWin = 33, SkillDummy = 34, ActiveMagnet = 35, DeactiveMagnet = 36, PetClick = 37,
};

}  // namespace GameTool

// Pairs an enumerator with its own spelling: NC_EVENT_NAME(Victory) becomes
// {GameTool::EventID::Victory, "Victory"}. Renaming an event therefore changes its logged name
// too.
#define NC_EVENT_NAME(id) {GameTool::EventID::id, #id}
// Stands outside GameTool because a specialization of an engine template cannot be declared inside
// an unrelated namespace.
template <>
struct engine::EnumTable<GameTool::EventID> {
    // Kept by hand beside the enum: a new event needs an entry here as well.
    static constexpr std::pair<GameTool::EventID, std::string_view> entries[] = {
        NC_EVENT_NAME(UpdateData), NC_EVENT_NAME(SetMusic), NC_EVENT_NAME(SetSound), NC_EVENT_NAME(SetVibrate),
        NC_EVENT_NAME(BannerShowing), NC_EVENT_NAME(UpdateSkin), NC_EVENT_NAME(StartGame), NC_EVENT_NAME(PauseGame),
        NC_EVENT_NAME(ContinueGame), NC_EVENT_NAME(Victory), NC_EVENT_NAME(Lose), NC_EVENT_NAME(PlayerDead),
        NC_EVENT_NAME(PlayerRevive), NC_EVENT_NAME(PlayerPause), NC_EVENT_NAME(PlayerContinue),
        NC_EVENT_NAME(StartTimeCountdown), NC_EVENT_NAME(EndTimeCountdown), NC_EVENT_NAME(SetupMenu),
        NC_EVENT_NAME(UpdateSkill), NC_EVENT_NAME(PrivateCollectObject), NC_EVENT_NAME(SkinClick),
        NC_EVENT_NAME(UpdatePlayerInfo), NC_EVENT_NAME(LoseNoRevive), NC_EVENT_NAME(MoreTime),
        NC_EVENT_NAME(ChangeSkin), NC_EVENT_NAME(UpdateDiamondInProgress), NC_EVENT_NAME(MissionCompleled),
        NC_EVENT_NAME(SetupItemIngame), NC_EVENT_NAME(DoneTutMiniTask), NC_EVENT_NAME(ColliderWin),
        NC_EVENT_NAME(SkillDummy), NC_EVENT_NAME(ActiveMagnet), NC_EVENT_NAME(DeactiveMagnet), NC_EVENT_NAME(PetClick),
    };
};
#undef NC_EVENT_NAME

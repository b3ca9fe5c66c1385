#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace GameTool {

// The saved keys of the player profile, one file each. A key's name is its file's identity, so
// the names are part of the save format: never rename one.
enum class eData {
    None = 0,
    FirstOpen, FirstPlay, Rated, GDPR, GDPRShowed, Coin, Diamond, CurrentLevel, LevelUnlocked, CurrentNight,
    VictoryCount, LoseCount, CountGoBackHome, CountWinShowMoreDiamond, CountGamePlay, CurrentWinCount,
    CurrentLevelRunMode, ListLevelPlayInfoData, ListLevelUnlockID, CheckVictoryUnlockMode, MuteAll, Music,
    SoundFX, Vibrate, MasterVolume, MusicVolume, SoundFXVolume, SkinSelectedID, TrySkinSelectedID,
    ListSkinUnlockedID, LastSkinSelectedID, ListSkinAdsProgressData, CountRewardLottery, LevelShowLottery,
    IndexOfDayDaily, DayClamReward, Day, FirstDay, ListPersonalItemData, listSkinIDAddedPersonal,
    ListWeaponSkinIDAddedPersonal, ListPersonalCardOpenedRewardCountData, timeResetPersonal, FirstTimeOpenSpin,
    StartAngleSpin, TimeSpin, IdSkinSpin, IdWeaponSkinSpin, ListSkillData, PlayerName, SkillBattleSelected,
    ListSkillBattleUnlocked, ProgressSkinVictoryCurrentCount, ListIdSkinVictoryProgressDisplayed,
    CurrentChallengeLevel, PetIdSelected, ListPetUnlocked, ListPetAdsProgressData, EventDiamondAdsEnded,
    TimeEventDiamondAds, DayShowEventDiamondAds,
};

}  // namespace GameTool

#define NC_EDATA_NAME(key) {GameTool::eData::key, #key}
template <>
struct engine::EnumTable<GameTool::eData> {
    static constexpr std::pair<GameTool::eData, std::string_view> entries[] = {
        NC_EDATA_NAME(None), NC_EDATA_NAME(FirstOpen), NC_EDATA_NAME(FirstPlay), NC_EDATA_NAME(Rated),
        NC_EDATA_NAME(GDPR), NC_EDATA_NAME(GDPRShowed), NC_EDATA_NAME(Coin), NC_EDATA_NAME(Diamond),
        NC_EDATA_NAME(CurrentLevel), NC_EDATA_NAME(LevelUnlocked), NC_EDATA_NAME(CurrentNight),
        NC_EDATA_NAME(VictoryCount), NC_EDATA_NAME(LoseCount), NC_EDATA_NAME(CountGoBackHome),
        NC_EDATA_NAME(CountWinShowMoreDiamond), NC_EDATA_NAME(CountGamePlay), NC_EDATA_NAME(CurrentWinCount),
        NC_EDATA_NAME(CurrentLevelRunMode), NC_EDATA_NAME(ListLevelPlayInfoData), NC_EDATA_NAME(ListLevelUnlockID),
        NC_EDATA_NAME(CheckVictoryUnlockMode), NC_EDATA_NAME(MuteAll), NC_EDATA_NAME(Music), NC_EDATA_NAME(SoundFX),
        NC_EDATA_NAME(Vibrate), NC_EDATA_NAME(MasterVolume), NC_EDATA_NAME(MusicVolume),
        NC_EDATA_NAME(SoundFXVolume), NC_EDATA_NAME(SkinSelectedID), NC_EDATA_NAME(TrySkinSelectedID),
        NC_EDATA_NAME(ListSkinUnlockedID), NC_EDATA_NAME(LastSkinSelectedID), NC_EDATA_NAME(ListSkinAdsProgressData),
        NC_EDATA_NAME(CountRewardLottery), NC_EDATA_NAME(LevelShowLottery), NC_EDATA_NAME(IndexOfDayDaily),
        NC_EDATA_NAME(DayClamReward), NC_EDATA_NAME(Day), NC_EDATA_NAME(FirstDay),
        NC_EDATA_NAME(ListPersonalItemData), NC_EDATA_NAME(listSkinIDAddedPersonal),
        NC_EDATA_NAME(ListWeaponSkinIDAddedPersonal), NC_EDATA_NAME(ListPersonalCardOpenedRewardCountData),
        NC_EDATA_NAME(timeResetPersonal), NC_EDATA_NAME(FirstTimeOpenSpin), NC_EDATA_NAME(StartAngleSpin),
        NC_EDATA_NAME(TimeSpin), NC_EDATA_NAME(IdSkinSpin), NC_EDATA_NAME(IdWeaponSkinSpin),
        NC_EDATA_NAME(ListSkillData), NC_EDATA_NAME(PlayerName), NC_EDATA_NAME(SkillBattleSelected),
        NC_EDATA_NAME(ListSkillBattleUnlocked), NC_EDATA_NAME(ProgressSkinVictoryCurrentCount),
        NC_EDATA_NAME(ListIdSkinVictoryProgressDisplayed), NC_EDATA_NAME(CurrentChallengeLevel),
        NC_EDATA_NAME(PetIdSelected), NC_EDATA_NAME(ListPetUnlocked), NC_EDATA_NAME(ListPetAdsProgressData),
        NC_EDATA_NAME(EventDiamondAdsEnded), NC_EDATA_NAME(TimeEventDiamondAds), NC_EDATA_NAME(DayShowEventDiamondAds),
    };
};
#undef NC_EDATA_NAME

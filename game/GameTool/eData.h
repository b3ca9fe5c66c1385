#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

// The saved keys of the player profile, one file each, in key order: the one list from which the
// key enumeration, its name table, the saved record's fields and the profile's properties are
// all made, so a key cannot be added to one and forgotten in another. A key's name is its file's
// identity, so the names are part of the save format: never rename one.
//
// KEY(name, field type, default, access, property) where access is how GameData reaches it:
//   PROP  a plain property `property()` / `Setproperty(v)` that stores and saves the key;
//   OWN   a property written by hand in GameData (it has rules of its own);
//   LIST  the collection operations of GameData;
//   NONE  no property: loaded and saved with the whole record only.
// The field types name the profile records; they need only be known where the list is expanded
// into fields (GameDataSave.h).
#define NC_PROFILE_KEYS(KEY)                                                                           \
    KEY(FirstOpen, bool, false, PROP, FirstOpen)                                                       \
    KEY(FirstPlay, bool, false, PROP, FirstPlay)                                                       \
    KEY(Rated, bool, false, PROP, Rated)                                                               \
    KEY(GDPR, bool, true, PROP, GDPR)                                                                  \
    KEY(GDPRShowed, bool, false, PROP, GDPRShowed)                                                     \
    KEY(Coin, int, 0, PROP, Coin)                                                                      \
    KEY(Diamond, int, 0, PROP, Diamond)                                                                \
    KEY(CurrentLevel, int, 0, OWN, CurrentLevel)                                                       \
    KEY(LevelUnlocked, int, 0, OWN, LevelUnlocked)                                                     \
    KEY(CurrentNight, int, 0, PROP, CurrentNight)                                                      \
    KEY(VictoryCount, int, 0, PROP, VictoryCount)                                                      \
    KEY(LoseCount, int, 0, PROP, LoseCount)                                                            \
    KEY(CountGoBackHome, int, 0, PROP, CountGoBackHome)                                                \
    KEY(CountWinShowMoreDiamond, int, 0, PROP, CountWinShowMoreDiamond)                                \
    KEY(CountGamePlay, int, 0, PROP, CountGamePlay)                                                    \
    KEY(CurrentWinCount, int, 0, PROP, CurrentWinCount)                                                \
    KEY(CurrentLevelRunMode, int, 0, PROP, CurrentLevelRunMode)                                        \
    KEY(ListLevelPlayInfoData, RecordList<LevelPlayInfoData>, {}, LIST, ListLevelPlayInfoData)         \
    KEY(ListLevelUnlockID, std::vector<int>, {}, LIST, ListLevelUnlockID)                              \
    KEY(CheckVictoryUnlockMode, bool, true, PROP, CheckVictoryUnlockMode)                              \
    KEY(MuteAll, bool, false, PROP, MuteAll)                                                           \
    KEY(Music, bool, true, PROP, Music)                                                                \
    KEY(SoundFX, bool, true, PROP, SoundFX)                                                            \
    KEY(Vibrate, bool, true, PROP, Vibrate)                                                            \
    KEY(MasterVolume, float, 1.f, PROP, MasterVolume)                                                  \
    KEY(MusicVolume, float, 1.f, PROP, MusicVolume)                                                    \
    KEY(SoundFXVolume, float, 1.f, PROP, SoundFXVolume)                                                \
    KEY(SkinSelectedID, int, 0, OWN, SkinSelectedID)                                                   \
    KEY(TrySkinSelectedID, int, -1, OWN, TrySkinSelectedID)                                            \
    KEY(ListSkinUnlockedID, std::vector<int>, {0}, LIST, ListSkinUnlockedID)                           \
    KEY(LastSkinSelectedID, int, -1, NONE, LastSkinSelectedID)                                         \
    KEY(ListSkinAdsProgressData, RecordList<SkinAdsProgress>, {}, LIST, ListSkinAdsProgressData)       \
    KEY(CountRewardLottery, int, 0, NONE, CountRewardLottery)                                          \
    KEY(LevelShowLottery, int, 0, NONE, LevelShowLottery)                                              \
    KEY(IndexOfDayDaily, int, 0, PROP, IndexOfDayDaily)                                                \
    KEY(DayClamReward, int, 0, PROP, DayClamReward)                                                    \
    KEY(YearClamReward, int, 0, PROP, YearClamReward)                                                  \
    KEY(Day, int, 0, PROP, Day)                                                                        \
    KEY(FirstDay, int, 0, PROP, FirstDay)                                                              \
    KEY(ListPersonalItemData, RecordList<PersonalItemData>, {}, LIST, ListPersonalItemData)            \
    KEY(listSkinIDAddedPersonal, std::vector<int>, {0}, LIST, listSkinIDAddedPersonal)                 \
    KEY(ListWeaponSkinIDAddedPersonal, std::vector<int>, {0}, LIST, ListWeaponSkinIDAddedPersonal)     \
    KEY(ListPersonalCardOpenedRewardCountData, RecordList<PersonalCardOpenedRewardCountData>, {}, LIST, \
        ListPersonalCardOpenedRewardCountData)                                                         \
    KEY(timeResetPersonal, std::string, {}, PROP, TimeResetPersonal)                                   \
    KEY(FirstTimeOpenSpin, bool, false, PROP, FirstTimeOpenSpin)                                       \
    KEY(StartAngleSpin, float, 22.5f, PROP, StartAngleSpin)                                            \
    KEY(TimeSpin, std::string, {}, PROP, TimeSpin)                                                     \
    KEY(IdSkinSpin, int, -1, PROP, IdSkinSpin)                                                         \
    KEY(IdWeaponSkinSpin, int, -1, PROP, IdWeaponSkinSpin)                                             \
    KEY(ListSkillData, RecordList<SkillData>, {}, LIST, ListSkillData)                                 \
    KEY(PlayerName, std::string, "Player #4587", PROP, PlayerName)                                     \
    KEY(SkillBattleSelected, SkillNameType, SkillNameType::None, PROP, BattleSkillSelected)            \
    KEY(ListSkillBattleUnlocked, std::vector<SkillNameType>, {}, LIST, ListSkillBattleUnlocked)        \
    KEY(ProgressSkinVictoryCurrentCount, int, 0, PROP, ProgressSkinVictoryCurrentCount)                \
    KEY(ListIdSkinVictoryProgressDisplayed, std::vector<int>, {}, LIST, ListIdSkinVictoryProgressDisplayed) \
    KEY(CurrentChallengeLevel, int, 0, PROP, LevelCurrentChallenge)                                    \
    KEY(PetIdSelected, int, -1, PROP, PetIdSelected)                                                   \
    KEY(ListPetUnlocked, std::vector<int>, {-1}, LIST, ListPetUnlocked)                                \
    KEY(ListPetAdsProgressData, RecordList<SkinAdsProgress>, {}, LIST, ListPetAdsProgressData)         \
    KEY(EventDiamondAdsEnded, bool, false, PROP, EventDiamondAdsEnded)                                 \
    KEY(TimeEventDiamondAds, std::string, {}, PROP, TimeEventDiamondAds)                               \
    KEY(DayShowEventDiamondAds, std::string, {}, PROP, DayShowEventDiamondAds)

namespace GameTool {

#define NC_EDATA_VALUE(name, ...) name,
// `None` has no file; every other value is a key of NC_PROFILE_KEYS, in its order.
enum class eData {
    None = 0,
    NC_PROFILE_KEYS(NC_EDATA_VALUE)
};
#undef NC_EDATA_VALUE

#define NC_EDATA_ONE(...) +1
inline constexpr int kProfileKeyCount = 0 NC_PROFILE_KEYS(NC_EDATA_ONE);
#undef NC_EDATA_ONE

}  // namespace GameTool

#define NC_EDATA_NAME(name, ...) {GameTool::eData::name, #name},
template <>
struct engine::EnumTable<GameTool::eData> {
    static constexpr std::pair<GameTool::eData, std::string_view> entries[] = {
        {GameTool::eData::None, "None"},
        NC_PROFILE_KEYS(NC_EDATA_NAME)
    };
};
#undef NC_EDATA_NAME
static_assert(engine::EnumCount<GameTool::eData>() == GameTool::kProfileKeyCount + 1, "one name per key");

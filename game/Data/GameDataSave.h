#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "Data/LevelPlayInfoData.h"
#include "Data/PersonalCardOpenedRewardCountData.h"
#include "Data/PersonalItemData.h"
#include "Data/SkillData.h"
#include "Data/SkillNameType.h"
#include "Data/SkinAdsProgress.h"
#include "GameTool/eData.h"

namespace GameTool {

// The saved player profile: one field per eData key, named like the key, in key order. A fresh
// record holds every key's default.
struct GameDataSave {
    bool FirstOpen = false;
    bool FirstPlay = false;
    bool Rated = false;
    bool GDPR = true;
    bool GDPRShowed = false;
    int Coin = 0;
    int Diamond = 0;
    int CurrentLevel = 0;
    int LevelUnlocked = 0;
    int CurrentNight = 0;
    int VictoryCount = 0;
    int LoseCount = 0;
    int CountGoBackHome = 0;
    int CountWinShowMoreDiamond = 0;
    int CountGamePlay = 0;
    int CurrentWinCount = 0;
    int CurrentLevelRunMode = 0;
    std::vector<LevelPlayInfoData> ListLevelPlayInfoData;
    std::vector<int> ListLevelUnlockID;
    bool CheckVictoryUnlockMode = true;
    bool MuteAll = false;
    bool Music = true;
    bool SoundFX = true;
    bool Vibrate = true;
    float MasterVolume = 1.f;
    float MusicVolume = 1.f;
    float SoundFXVolume = 1.f;
    int SkinSelectedID = 0;
    int TrySkinSelectedID = -1;
    std::vector<int> ListSkinUnlockedID{0};
    int LastSkinSelectedID = -1;
    std::vector<SkinAdsProgress> ListSkinAdsProgressData;
    int CountRewardLottery = 0;
    int LevelShowLottery = 0;
    int IndexOfDayDaily = 0;
    int DayClamReward = 0;
    int Day = 0;
    int FirstDay = 0;
    std::vector<PersonalItemData> ListPersonalItemData;
    std::vector<int> listSkinIDAddedPersonal{0};
    std::vector<int> ListWeaponSkinIDAddedPersonal{0};
    std::vector<PersonalCardOpenedRewardCountData> ListPersonalCardOpenedRewardCountData;
    std::string timeResetPersonal;
    bool FirstTimeOpenSpin = false;
    float StartAngleSpin = 22.5f;
    std::string TimeSpin;
    int IdSkinSpin = -1;
    int IdWeaponSkinSpin = -1;
    std::vector<SkillData> ListSkillData;
    std::string PlayerName = "Player #4587";
    SkillNameType SkillBattleSelected = SkillNameType::None;
    std::vector<SkillNameType> ListSkillBattleUnlocked;
    int ProgressSkinVictoryCurrentCount = 0;
    std::vector<int> ListIdSkinVictoryProgressDisplayed;
    int CurrentChallengeLevel = 0;
    int PetIdSelected = -1;
    std::vector<int> ListPetUnlocked{-1};
    std::vector<SkinAdsProgress> ListPetAdsProgressData;
    bool EventDiamondAdsEnded = false;
    std::string TimeEventDiamondAds;
    std::string DayShowEventDiamondAds;

    // One field of the record with its key.
    template <class M>
    struct Entry {
        eData key;
        M GameDataSave::*member;
    };

    // Every key with its field, in key order.
    static constexpr auto Keys();

    // Calls fn(key, field) for every key in key order.
    template <class Record, class F>
    static void ForEachKey(Record& data, F&& fn) {
        std::apply([&](const auto&... entry) { (fn(entry.key, data.*(entry.member)), ...); }, Keys());
    }
};

// The macro ties each field to the key of the same name, so a field can never drift from its file.
#define NC_SAVE_KEY(name) Entry<decltype(GameDataSave::name)>{eData::name, &GameDataSave::name}
constexpr auto GameDataSave::Keys() {
    return std::make_tuple(
        NC_SAVE_KEY(FirstOpen), NC_SAVE_KEY(FirstPlay), NC_SAVE_KEY(Rated), NC_SAVE_KEY(GDPR), NC_SAVE_KEY(GDPRShowed),
        NC_SAVE_KEY(Coin), NC_SAVE_KEY(Diamond), NC_SAVE_KEY(CurrentLevel), NC_SAVE_KEY(LevelUnlocked),
        NC_SAVE_KEY(CurrentNight), NC_SAVE_KEY(VictoryCount), NC_SAVE_KEY(LoseCount), NC_SAVE_KEY(CountGoBackHome),
        NC_SAVE_KEY(CountWinShowMoreDiamond), NC_SAVE_KEY(CountGamePlay), NC_SAVE_KEY(CurrentWinCount),
        NC_SAVE_KEY(CurrentLevelRunMode), NC_SAVE_KEY(ListLevelPlayInfoData), NC_SAVE_KEY(ListLevelUnlockID),
        NC_SAVE_KEY(CheckVictoryUnlockMode), NC_SAVE_KEY(MuteAll), NC_SAVE_KEY(Music), NC_SAVE_KEY(SoundFX),
        NC_SAVE_KEY(Vibrate), NC_SAVE_KEY(MasterVolume), NC_SAVE_KEY(MusicVolume), NC_SAVE_KEY(SoundFXVolume),
        NC_SAVE_KEY(SkinSelectedID), NC_SAVE_KEY(TrySkinSelectedID), NC_SAVE_KEY(ListSkinUnlockedID),
        NC_SAVE_KEY(LastSkinSelectedID), NC_SAVE_KEY(ListSkinAdsProgressData), NC_SAVE_KEY(CountRewardLottery),
        NC_SAVE_KEY(LevelShowLottery), NC_SAVE_KEY(IndexOfDayDaily), NC_SAVE_KEY(DayClamReward), NC_SAVE_KEY(Day),
        NC_SAVE_KEY(FirstDay), NC_SAVE_KEY(ListPersonalItemData), NC_SAVE_KEY(listSkinIDAddedPersonal),
        NC_SAVE_KEY(ListWeaponSkinIDAddedPersonal), NC_SAVE_KEY(ListPersonalCardOpenedRewardCountData),
        NC_SAVE_KEY(timeResetPersonal), NC_SAVE_KEY(FirstTimeOpenSpin), NC_SAVE_KEY(StartAngleSpin),
        NC_SAVE_KEY(TimeSpin), NC_SAVE_KEY(IdSkinSpin), NC_SAVE_KEY(IdWeaponSkinSpin), NC_SAVE_KEY(ListSkillData),
        NC_SAVE_KEY(PlayerName), NC_SAVE_KEY(SkillBattleSelected), NC_SAVE_KEY(ListSkillBattleUnlocked),
        NC_SAVE_KEY(ProgressSkinVictoryCurrentCount), NC_SAVE_KEY(ListIdSkinVictoryProgressDisplayed),
        NC_SAVE_KEY(CurrentChallengeLevel), NC_SAVE_KEY(PetIdSelected), NC_SAVE_KEY(ListPetUnlocked),
        NC_SAVE_KEY(ListPetAdsProgressData), NC_SAVE_KEY(EventDiamondAdsEnded), NC_SAVE_KEY(TimeEventDiamondAds),
        NC_SAVE_KEY(DayShowEventDiamondAds));
}
#undef NC_SAVE_KEY

namespace detail {
// Every key but None has a field, in the enumeration's order.
template <size_t... I>
constexpr bool KeysInEnumOrder(std::index_sequence<I...>) {
    constexpr auto keys = GameDataSave::Keys();
    return ((static_cast<int>(std::get<I>(keys).key) == static_cast<int>(I) + 1) && ...);
}
}  // namespace detail
static_assert(std::tuple_size_v<decltype(GameDataSave::Keys())> == engine::EnumCount<eData>() - 1,
              "every saved key needs its field");
static_assert(detail::KeysInEnumOrder(std::make_index_sequence<engine::EnumCount<eData>() - 1>()),
              "the fields follow the key order");

}  // namespace GameTool

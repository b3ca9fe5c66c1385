#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Data/Tables/BossResourceData.h"
#include "Data/Profile/CachedWait.h"
#include "Data/Profile/GameDataSave.h"
#include "Data/Profile/Wallet.h"
#include "Data/Tables/ItemResourceData.h"
#include "Data/Types/ItemResourceType.h"
#include "Data/Tables/ItemsIngameData.h"
#include "Data/Tables/MapModeResourceData.h"
#include "Data/Tables/MissionIngameData.h"
#include "Data/Types/ModeGameType.h"
#include "Data/Tables/PetResourceData.h"
#include "Data/Tables/SkillInfoData.h"
#include "Data/Tables/SkinResourceData.h"
#include "Data/Tables/StatsCharacter.h"
#include "GameTool/Save/SaveUtility.h"
#include "GameTool/SingletonComponent.h"
#include "GameTool/eData.h"

namespace GameTool {

namespace detail {
template <int N>
constexpr std::array<int, N> IdsUpTo() {
    std::array<int, N> ids{};
    for (int i = 0; i < N; ++i) ids[i] = i;
    return ids;
}
// Numbers and flags are read by value, texts and lists by reference.
template <class T>
using ProfileRead = std::conditional_t<std::is_scalar_v<T>, T, const T&>;
}  // namespace detail

// A saved key as a property: Name() reads it, SetName(value) stores it in Data and writes the
// key's file before returning.
#define NC_PROFILE_PROPERTY(Name, Key)                                                                  \
    detail::ProfileRead<decltype(GameDataSave::Key)> Name() const { return Data.Key; }                  \
    void Set##Name(decltype(GameDataSave::Key) value) {                                                \
        Data.Key = std::move(value);                                                                    \
        SaveData(eData::Key, Data.Key);                                                                 \
    }

// The player profile: owns the saved record, writes each key to its file the moment it changes,
// keeps the shown coin and diamond counters, holds the content tables, the game's constants and
// the shared waits. It lives under the persistent root of the start-up scene and loads every key
// when it is created. Main thread only.
//
// Records handed out (statistics, ads progress, skills, personal cards) are shared objects owned by
// the saved lists: change their fields, then pass them back to the matching Set operation, which
// saves the list. A record handed out stays valid however the list changes; after a reload it is
// detached from the profile (changing it changes nothing saved), so fetch it again then.
class GameData : public SingletonComponent<GameData> {
public:
    // ---- Constants ----
    static constexpr int TotalLevel = 5;
    static constexpr int TotalMaps = 10;
    static constexpr int CharacterInGame = 20;
    static constexpr int TimeToOpenArrowTarget = 20;
    static constexpr int TotalLevelRunMode = 30;
    // Objects to bring in, by mode (index = ModeGameType); the nights read theirs through their
    // rules record (NightRules::targetCount).
    static constexpr std::array<int, 6> NightTargetObjects{6, 5, 6, 1, 6, 6};
    static constexpr std::array<int, 4> Night_ratio_Intelligence{10, 5, 5, 5};
    static constexpr int MaxCountSkinProgressVictory = 3;
    static constexpr int MaxCountWinShowMoreDiamond = 5;
    static constexpr int diamondChallengeMode = 5;
    static constexpr std::array<int, 7> MissionRandom{1, 2, 3, 4, 5, 6, 11};
    // Level pools of the nights' rules (NightRules::levelPool): LevelNormal for the key, task and
    // blood nights, LevelRun for the race; no night draws LevelTrain.
    static constexpr std::array<int, 4> LevelNormal{1, 2, 4, 5};
    static constexpr std::array<int, 2> LevelTrain{3, 6};
    static constexpr std::array<int, 2> LevelRun{8, 9};
    static constexpr int CoinInGameValue = 10;
    static constexpr int DiamondInGameValue = 1;
    static constexpr std::array<int, 12> ListIdSkin = detail::IdsUpTo<12>();
    static constexpr std::array<int, 28> ListIdBotSkin = detail::IdsUpTo<28>();
    // Bot names from the remote DataConfig; empty until LoadAsset. Emptied on an engine reset.
    static std::vector<std::string>& ListNamePlayerRandom();

    // The night's entry of NightTargetObjects; a night outside the table (a saved CurrentNight
    // may hold anything) is logged and answers the first night's target.
    static int NightTargetObject(int night);

    // ---- Shared waits ----
    static constexpr CachedWait DelayFor1s{1};
    static constexpr CachedWait DelayFor3s{3};
    static constexpr CachedWait DelayFor1sRealtime{1, true};
    static constexpr CachedWait delay_opendoor{5};
    static constexpr CachedWait delay_switchCamera{1.8};
    static constexpr CachedWait delay_setcolorWithWobbo{0.28};
    static constexpr CachedWait delay_setcolorWithTessla{0.45};
    static constexpr CachedWait delay_timeCooldowngame{1};
    static constexpr CachedWait delay_timeCloseHolepipe{5};
    static constexpr CachedWait delay_completeMission{2.5};
    static constexpr CachedWait delay_hideCabinetAI{2.5};
    static constexpr CachedWait delay_colordonemission{2};
    static constexpr CachedWait delay_showWinpopup{1.5};
    static constexpr CachedWait delay_showLosepopup{1.5};
    static constexpr CachedWait delay_stunnedcharacter{2};

    static constexpr CachedWait WaitFor1s() { return DelayFor1s; }
    static constexpr CachedWait WaitFor3s() { return DelayFor3s; }
    static constexpr CachedWait WaitFor1sRealtime() { return DelayFor1sRealtime; }
    static constexpr CachedWait DelayOpenDoor() { return delay_opendoor; }
    static constexpr CachedWait DelaySwitchCam() { return delay_switchCamera; }
    static constexpr CachedWait DelayOffColorWithWobbo() { return delay_setcolorWithWobbo; }
    static constexpr CachedWait DelayOffColorWithTessla() { return delay_setcolorWithTessla; }
    static constexpr CachedWait TimeCooldownGame() { return delay_timeCooldowngame; }
    static constexpr CachedWait TimeCloseHolePipe() { return delay_timeCloseHolepipe; }
    static constexpr CachedWait DelayCompleteMission() { return delay_completeMission; }
    static constexpr CachedWait DelayHideCabinetAI() { return delay_hideCabinetAI; }
    static constexpr CachedWait DelayColorDoneMission() { return delay_colordonemission; }
    static constexpr CachedWait DelayShowWinpopup() { return delay_showWinpopup; }
    static constexpr CachedWait DelayShowLosepopup() { return delay_showLosepopup; }
    static constexpr CachedWait DelayStunnedCharacter() { return delay_stunnedcharacter; }

    // ---- State ----
    GameDataSave Data;
    // The purse's ledger: every payout and purchase is decided there (Wallet::Make).
    Wallet wallet;

    // The content tables, loaded once when the profile is created. The skin, avatar and weapon
    // tables are the same skin table, as are the two skill tables; only the first of each is read.
    ItemResourceData itemResourceData;
    SkinResourceData skinResourceData;
    SkinResourceData avatarResourceData;
    SkinResourceData weaponSkinResourceData;
    SkillInfoData skillInfoData;
    SkillInfoData skillBattleInfoData;
    MissionIngameData missionIngameData;
    ItemsIngameData itemsIngameData;
    BossResourceData bossResourceData;
    MapModeResourceData mapModeResourceData;
    PetResourceData petResourceData;
    // The crew's stats; the speed boost of crew figures and steered monsters adds its
    // skillplayer.plusSpeedMove.
    StatsCharacter statsCharacter;
    // The profile's stats record, or the record's defaults without a profile.
    static const StatsCharacter& CurrentStatsCharacter();

    // The balances the counters show. Equal to Coin and Diamond after the load and before every
    // scene load; the reward effects credit the saved balance at once and raise these step by step.
    int CoinFake = 0;
    int DiamondFake = 0;

    // ---- Saved keys ----
    // Every PROP key of NC_PROFILE_KEYS as a property. Coin and Diamond are plain balance setters:
    // no event, the shown counters stay; gameplay uses AddCurrency.
#define NC_PROFILE_ACCESS_PROP(Name, Key) NC_PROFILE_PROPERTY(Name, Key)
#define NC_PROFILE_ACCESS_OWN(Name, Key)
#define NC_PROFILE_ACCESS_LIST(Name, Key)
#define NC_PROFILE_ACCESS_NONE(Name, Key)
#define NC_PROFILE_ACCESS(key, type, value, access, name) NC_PROFILE_ACCESS_##access(name, key)
    NC_PROFILE_KEYS(NC_PROFILE_ACCESS)
#undef NC_PROFILE_ACCESS
#undef NC_PROFILE_ACCESS_NONE
#undef NC_PROFILE_ACCESS_LIST
#undef NC_PROFILE_ACCESS_OWN
#undef NC_PROFILE_ACCESS_PROP

    // The OWN keys.
    int CurrentLevel() const { return Data.CurrentLevel; }
    // Stores at most TotalLevel - 1 and raises LevelUnlocked when the given value reaches it.
    void SetCurrentLevel(int value);
    int LevelUnlocked() const { return Data.LevelUnlocked; }
    // Stores at most TotalLevel.
    void SetLevelUnlocked(int value);
    int SkinSelectedID() const { return Data.SkinSelectedID; }
    // Stores and saves only a different value.
    void SetSkinSelectedID(int value);
    int TrySkinSelectedID() const { return Data.TrySkinSelectedID; }
    // Stores and saves only a different value.
    void SetTrySkinSelectedID(int value);

    // ---- Currency ----
    // The raw balance change under the ledger, for tools and tests: game code pays and charges
    // through Wallet, which saves a whole decision as one and sends the economy event.
    // Credits (or, negative, spends) coins or diamonds: the saved balance and its shown counter
    // change together, then UpdateData is posted (also for other kinds, which change nothing).
    // Sums are taken in 64 bits and stop at the int limits; a balance may go below zero (callers
    // check before spending), which is logged as a warning.
    void AddCurrency(ItemResourceType itemType, int64_t value);
    // The same, setting the balance and its counter instead of adding.
    void SetCurrency(ItemResourceType itemType, int64_t value);
    // Shown counters := saved balances.
    void SetDataFake();

    // ---- Loading and saving ----
    // Splits the remote bot-name list (DataConfig.ListNamePlayer) at every ";" into
    // ListNamePlayerRandom, empty names included.
    void LoadAsset();
    // A fresh record, every key read from its file (a missing file gets the default), a decision
    // the ledger left half-saved completed or dropped (Wallet::Recover), counters set.
    void LoadAllData();
    void OnAllDataLoaded();
    void SaveAllData();
    // Deletes every key file (and the ledger's intent record) and writes the defaults again;
    // counters and listeners are untouched.
    void ClearData();
    static int IndexOfModeGameType(ModeGameType mode) { return static_cast<int>(mode); }

    template <class T>
    void SaveData(eData key, const T& value) {
        SaveUtility<T>().SaveData(key, value);
    }
    template <class T>
    void LoadData(eData key, T& value) {
        SaveUtility<T>().LoadData(key, value);
    }

    // ---- Per-night statistics ----
    // The record of that level id; a missing one is created (zeroed), saved and returned.
    std::shared_ptr<LevelPlayInfoData> GetLevelPlayInfoData(int id);
    // Appends the record when its id is new; saves the list in every case. A record already held
    // under that id stays as it is: pass back the one GetLevelPlayInfoData handed out.
    void SetLevelPlayInfoData(const LevelPlayInfoData& dataValue);

    // ---- Skins and pets ----
    void UnlockSkin(int id);
    void LockSkin(int id);
    bool CheckSkinUnlock(int id) const;
    bool CheckSkinSelected(int id) const;
    // The remote SkinConfig.ListTotalSkin ids not unlocked, in remote order.
    std::vector<int> ListIdSkinLock() const;
    void UnlockPet(int id);
    // Always true for -1 (no pet).
    bool CheckPetUnlock(int id) const;
    bool IsPetSelected(int id) const;
    // The remote PetConfig.ListSkinUnlockWithDiamond ids not unlocked, in remote order.
    std::vector<int> ListIdPetDiamondLock() const;

    // ---- Ads progress toward a skin or pet ----
    std::shared_ptr<SkinAdsProgress> GetSkinAdsProgressData(int id);
    // Copies the progress into the record of that id, or appends the record; saves.
    void SetSkinAdsProgressData(const SkinAdsProgress& dataSet);
    std::shared_ptr<SkinAdsProgress> GetPetAdsProgressData(int id);
    void SetPetAdsProgressData(const SkinAdsProgress& dataSet);

    // ---- Skins whose win progress was shown ----
    bool IsSkinVictoryProgressDisplayed(int id) const;
    void SetSkinVictoryProgressDisplay(int id);
    void ClearSkinVictoryProgressDisplay();

    // ---- Skills ----
    // A skill name is looked up in the skill table; a name without a row is logged and counts as
    // absent (false, null, nothing upgraded).
    bool IsSkillUnlocked(int id) const;
    bool IsSkillUnlocked(SkillNameType name) const;
    std::shared_ptr<SkillData> GetSkillData(int id);
    std::shared_ptr<SkillData> GetSkillData(SkillNameType name);
    // Copies the level into the record of that id, or appends the record; saves.
    void SetSkillData(const SkillData& data);
    // One level up while below the row's levelMax; nothing at the maximum, without a record or row.
    void UpgradeSkill(int id);
    void UpgradeSkill(SkillNameType name);
    void UnlockSkillBattle(SkillNameType name);
    bool IsSkillBattleUnlocked(SkillNameType name) const;

    // ---- Unlocked levels ----
    std::vector<int>& ListLevelUnlockID() { return Data.ListLevelUnlockID; }
    void UnlockLevel(int id);
    void LockLevel(int id);
    bool CheckLevelUnlock(int id) const;

    // ---- Personal cards ----
    // Copies progress, isFlip and isCollected into the record of that id, or appends it; saves.
    void SetPresonalItemData(const PersonalItemData& item);
    std::shared_ptr<PersonalItemData> GetPersonalItemData(int id);
    RecordList<PersonalItemData>& ListPersonalItemData() { return Data.ListPersonalItemData; }
    // Copies the count into the record of that id, or appends it; saves.
    void SetPersonalCardOpenedRewardCountData(const PersonalCardOpenedRewardCountData& item);
    std::shared_ptr<PersonalCardOpenedRewardCountData> GetPersonalCardOpenedRewardItemData(int id);
    void ResetListPersonalItemData();
    void AddListSkinIDPersonal(int id);
    bool IsAddedListSkinIDPersonal(int id) const;
    void AddListWeaponSkinIDPersonal(int id);
    bool IsAddedListWeaponSkinIDPersonal(int id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadTables();
    const SkillInfo* SkillRow(SkillNameType name) const;
    void UpgradeSkill(SkillData* record, const SkillInfo* row);
    // Makes the touched key files durable (pause, focus loss, quit).
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Adds `value` to (or sets to it) the balance and shown counter of coins or diamonds.
    void ChangeCurrency(ItemResourceType itemType, int64_t value, bool add);
};

#undef NC_PROFILE_PROPERTY

}  // namespace GameTool

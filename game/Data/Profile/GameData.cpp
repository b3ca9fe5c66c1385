/*
 * Keeps the player's profile in memory and saves it key by key. Awake loads the content tables,
 * then the saved record, lets the wallet recover and copies the balances into the shown counters
 * CoinFake and DiamondFake. A change goes into a field of Data first, and that field is then
 * passed to SaveData under its key; adding or removing a plain id saves only when the list really
 * changed. List records are shared pointers, so a getter hands out the profile's own record, and
 * an edit made through it stays in memory until its list is saved.
 */
#include "Data/Profile/GameData.h"

#include <algorithm>
#include <limits>

#include "GameTool/Events/EventDispatcherExtension.h"
#include "Data/Profile/GameDataControl.h"
#include "GameTool/Save/SaveGameManager.h"
#include "GameTool/Content/TableRules.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/json/JsonCodec.h"
#include "engine/storage/FileIO.h"

namespace GameTool {

// Every OWN key of the key list has its hand-written property.
#define NC_OWN_CHECK_OWN(Name, Key) \
    static_assert(requires(GameData& g) { g.Set##Name(g.Name()); }, "the key " #Key " needs its property");
// These access kinds need no check and expand to nothing, but they must be defined: the key list
// is expanded whole, and a kind without a macro here would not compile.
#define NC_OWN_CHECK_PROP(Name, Key)
#define NC_OWN_CHECK_LIST(Name, Key)
#define NC_OWN_CHECK_NONE(Name, Key)
// The access word is pasted onto the macro name, so a key marked OWN becomes
// NC_OWN_CHECK_OWN(name, key) and gets the static_assert.
#define NC_OWN_CHECK(key, type, value, access, name) NC_OWN_CHECK_##access(name, key)
NC_PROFILE_KEYS(NC_OWN_CHECK)
#undef NC_OWN_CHECK
#undef NC_OWN_CHECK_NONE
#undef NC_OWN_CHECK_LIST
#undef NC_OWN_CHECK_PROP
#undef NC_OWN_CHECK_OWN

namespace {
constexpr const char* kDumpSection = "profile";

// The live profile values by key name, then the shown counters, for --dump-state.
nlohmann::ordered_json ProfileJson(const GameData& profile) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    GameDataSave::ForEachKey(profile.Data, [&](eData key, const auto& field) {
        out[engine::EnumName(key)] = engine::JsonCodec::Write(field);
    });
    // The shown counters are not part of Data, so ForEachKey does not visit them and they are
    // added by hand.
    out["CoinFake"] = profile.CoinFake;
    out["DiamondFake"] = profile.DiamondFake;
    return out;
}

// The int limits are held as 64-bit values so that comparing with them, and multiplying them by 4
// in ChangeCurrency, cannot overflow.
constexpr int64_t kIntMin = std::numeric_limits<int>::min();
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

// Values outside the int range stop at the nearest limit instead of wrapping round.
int ToInt(int64_t value) { return static_cast<int>(std::clamp(value, kIntMin, kIntMax)); }

// A new balance: stops at the int limits and warns there, and warns when it is below zero.
int Balance(const char* currency, int64_t value) {
    // With 2147483640 held and 10 added, value is 2147483650; ToInt gives 2147483647, the two
    // differ, and the warning is logged. A balance below zero is reported too, but still returned
    // as it is.
    int balance = ToInt(value);
    if (balance != value)
        engine::Log::Warning(std::string(currency) + " balance stops at its limit " + std::to_string(balance));
    if (balance < 0) engine::Log::Warning(std::string(currency) + " balance is negative: " + std::to_string(balance));
    return balance;
}

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Appends a value that is not in the list yet; false when it already was.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Contains(list, value)) return false;
    list.push_back(value);
    return true;
}

// Removes one occurrence only, and tells the caller whether there is anything to save.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

// The first record with that id, or null.
template <class R>
std::shared_ptr<R> FindRecord(const RecordList<R>& list, int id) {
    // Empty pointers in the list are skipped. The result shares ownership with the list, so
    // writing to it changes the profile itself.
    auto it = std::find_if(list.begin(), list.end(), [id](const auto& r) { return r && r->id == id; });
    return it == list.end() ? nullptr : *it;
}

// The set operations of record lists: the fields `copy` names go into the first record with the
// item's id, or a copy of the item is appended when there is none.
template <class R, class Copy>
void CopyOrAppend(RecordList<R>& list, const R& item, Copy copy) {
    // The held record is updated in place, so pointers handed out earlier by the getters see the
    // new values.
    if (auto held = FindRecord(list, item.id)) copy(*held, item);
    else list.push_back(std::make_shared<R>(item));
}

void CopyProgress(SkinAdsProgress& held, const SkinAdsProgress& given) { held.currentProgress = given.currentProgress; }

// The ids of `ids`, in order, that `unlocked` does not hold.
std::vector<int> Missing(const std::vector<int>& ids, const std::vector<int>& unlocked) {
    // For example, ids {1, 2, 3} with {2} unlocked give {1, 3}. An id listed twice in ids also
    // comes out twice.
    std::vector<int> out;
    for (int id : ids)
        if (!Contains(unlocked, id)) out.push_back(id);
    return out;
}
}  // namespace

// ---- Constants ----

std::vector<std::string>& GameData::ListNamePlayerRandom() {
    static std::vector<std::string> names;
    // The static initialiser runs on the first call only, so the hook that empties the list is
    // added once however often the list is asked for.
    static int resetHook = engine::Application::AddResetHook([] { names.clear(); });
    (void)resetHook;
    return names;
}

// Nights count from 0. A number outside the table is logged and gets the first night's target, so
// the caller always has a usable count.
int GameData::NightTargetObject(int night) {
    if (night >= 0 && night < static_cast<int>(NightTargetObjects.size())) return NightTargetObjects[night];
    engine::Log::Error("Night " + std::to_string(night) + " has no target count; using night 0's");
    return NightTargetObjects[0];
}

// ---- Life ----

void GameData::Awake() {
    SingletonComponent<GameData>::Awake();
    // A second GameData stops here; otherwise it would load everything again and register its own
    // data under the same dump section.
    if (IsDuplicate()) return;
    LoadTables();
    LoadAllData();
    engine::Ref<GameData> self(this);
    engine::StateDump::AddSection(kDumpSection, [self] {
        return self ? ProfileJson(*self) : nlohmann::ordered_json(nullptr);
    });
}

void GameData::OnDestroy() {
    // Only the instance that added the section removes it, so destroying a duplicate leaves the
    // live profile in the dump.
    if (!IsDuplicate()) engine::StateDump::RemoveSection(kDumpSection);
}

// Key saves replace their files at once but leave them to the system's cache; these are the
// moments a phone may stop the game, so the touched files and the folder reach the disk here.
void GameData::OnApplicationFocus(bool focused) {
    if (!focused && !IsDuplicate()) engine::FileIO::SyncTouched();
}

void GameData::OnApplicationPause(bool paused) {
    if (paused && !IsDuplicate()) engine::FileIO::SyncTouched();
}

void GameData::OnApplicationQuit() {
    if (!IsDuplicate()) engine::FileIO::SyncTouched();
}

void GameData::LoadTables() {
    itemResourceData = ItemResourceData::Load();
    skinResourceData = SkinResourceData::Load();
    // One load of the skin table serves the skin, avatar and weapon fields, so these assignments
    // must come after it. The two skill fields share a load in the same way.
    avatarResourceData = skinResourceData;
    weaponSkinResourceData = skinResourceData;
    skillInfoData = SkillInfoData::Load();
    skillBattleInfoData = skillInfoData;
    missionIngameData = MissionIngameData::Load();
    itemsIngameData = ItemsIngameData::Load();
    bossResourceData = BossResourceData::Load();
    mapModeResourceData = MapModeResourceData::Load();
    petResourceData = PetResourceData::Load();
    statsCharacter = StatsCharacter::Load();
}

const StatsCharacter& GameData::CurrentStatsCharacter() {
    // Before GameData exists, or after it is gone, callers get default-built stats and need no
    // check of their own.
    static const StatsCharacter defaults;
    return IsInstanceValid() ? Instance()->statsCharacter : defaults;
}

// ---- Keys with rules of their own ----

void GameData::SetCurrentLevel(int value) {
    // The current level stops at TotalLevel - 1, the last index, while the unlocked level is given
    // the uncut value and may reach TotalLevel. If TotalLevel were 10, passing 10 would store 9 as
    // current and 10 as unlocked.
    Data.CurrentLevel = value >= TotalLevel ? TotalLevel - 1 : value;
    if (value >= Data.LevelUnlocked) SetLevelUnlocked(value);
    SaveData(eData::CurrentLevel, Data.CurrentLevel);
}

void GameData::SetLevelUnlocked(int value) {
    Data.LevelUnlocked = std::min(value, TotalLevel);
    SaveData(eData::LevelUnlocked, Data.LevelUnlocked);
}

void GameData::SetSkinSelectedID(int value) {
    // Choosing the same skin again returns early and costs no write.
    if (value == Data.SkinSelectedID) return;
    Data.SkinSelectedID = value;
    SaveData(eData::SkinSelectedID, Data.SkinSelectedID);
}

void GameData::SetTrySkinSelectedID(int value) {
    if (value == Data.TrySkinSelectedID) return;
    Data.TrySkinSelectedID = value;
    SaveData(eData::TrySkinSelectedID, Data.TrySkinSelectedID);
}

// ---- Currency ----

void GameData::AddCurrency(ItemResourceType itemType, int64_t value) { ChangeCurrency(itemType, value, true); }

void GameData::SetCurrency(ItemResourceType itemType, int64_t value) { ChangeCurrency(itemType, value, false); }

// Shared by AddCurrency and SetCurrency: add decides whether value is a difference, negative to
// charge, or the new balance. Currencies other than Diamond and Coin change nothing here, yet the
// event is still posted.
void GameData::ChangeCurrency(ItemResourceType itemType, int64_t value, bool add) {
    // Any change beyond the int range ends at the same limit; bounding it keeps the sum exact.
    int64_t change = std::clamp(value, 4 * kIntMin, 4 * kIntMax);
    // The shown counter is worked out from its own old value, not from the real balance. With Coin
    // 100 and CoinFake 80, adding 50 gives 150 and 130, so the gap stays; setting 50 makes both
    // 50.
    auto next = [&](int current) { return add ? current + change : change; };
    if (itemType == ItemResourceType::Diamond) {
        SetDiamond(Balance("Diamond", next(Data.Diamond)));
        DiamondFake = ToInt(next(DiamondFake));
    } else if (itemType == ItemResourceType::Coin) {
        SetCoin(Balance("Coin", next(Data.Coin)));
        CoinFake = ToInt(next(CoinFake));
    }
    // Posted last, so listeners read the real balance and the shown counter after both have
    // changed.
    PostEvent(this, EventID::UpdateData);
}

void GameData::SetDataFake() {
    CoinFake = Data.Coin;
    DiamondFake = Data.Diamond;
}

// ---- Loading and saving ----

void GameData::LoadAsset() {
    auto& names = ListNamePlayerRandom();
    // Cleared before the remote config is asked for, so without one the list is left empty rather
    // than holding old names.
    names.clear();
    auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance();
    if (remote == nullptr) return;  // logged by Instance
    const std::string& text = remote->GetDataConfig()->ListNamePlayer;
    size_t start = 0;
    // Each pass takes the text between start and the next semicolon; the piece after the last one
    // is added below the loop. Empty pieces are kept, so "A;;B" gives "A", "" and "B".
    for (size_t cut = text.find(';'); cut != std::string::npos; cut = text.find(';', start)) {
        names.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    names.push_back(text.substr(start));
}

void GameData::LoadAllData() {
    // Starting from a fresh record means that a key the load does not fill keeps its default
    // instead of a value from before.
    Data = GameDataSave();
    GameDataControl::LoadAllData();
    // The recovery comes before SetDataFake, so the shown counters start from the balances it
    // leaves in Data.
    wallet.Recover(*this);
    SetDataFake();
    OnAllDataLoaded();
}

void GameData::OnAllDataLoaded() { engine::Log::Info("All Data Loaded!!!"); }

void GameData::SaveAllData() { GameDataControl::SaveAllData(Data); }

void GameData::ClearData() {
    // The delete has to come first: the defaults are written at the end, and deleting after that
    // would remove them again.
    SaveGameManager::DeleteAllSave();
    wallet.Forget();
    Data = GameDataSave();
    GameDataControl::SaveAllData(Data);
}

// ---- Per-night statistics ----

std::shared_ptr<LevelPlayInfoData> GameData::GetLevelPlayInfoData(int id) {
    // Never returns null, unlike the other record getters: a night without statistics gets a
    // zeroed record, which is saved at once. A call that looks like a read can therefore write to
    // storage.
    auto& list = Data.ListLevelPlayInfoData;
    for (auto& record : list)
        if (record && record->levelId == id) return record;
    auto created = std::make_shared<LevelPlayInfoData>(false, id, 0, 0, 0, 0, 0, 0, 0);
    list.push_back(created);
    SaveData(eData::ListLevelPlayInfoData, list);
    return created;
}

void GameData::SetLevelPlayInfoData(const LevelPlayInfoData& dataValue) {
    auto& list = Data.ListLevelPlayInfoData;
    // A night that already has a record is not overwritten from dataValue; the list is saved as it
    // stands, which stores edits made through the pointer from GetLevelPlayInfoData. The given
    // values are used only when the night has no record yet.
    bool held = std::any_of(list.begin(), list.end(), [&](auto& r) { return r && r->levelId == dataValue.levelId; });
    if (!held) list.push_back(std::make_shared<LevelPlayInfoData>(dataValue));
    SaveData(eData::ListLevelPlayInfoData, list);
}

// ---- Skins and pets ----

void GameData::UnlockSkin(int id) {
    if (AddOnce(Data.ListSkinUnlockedID, id)) SaveData(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID);
}

void GameData::LockSkin(int id) {
    if (RemoveFirst(Data.ListSkinUnlockedID, id)) SaveData(eData::ListSkinUnlockedID, Data.ListSkinUnlockedID);
}

bool GameData::CheckSkinUnlock(int id) const { return Contains(Data.ListSkinUnlockedID, id); }

bool GameData::CheckSkinSelected(int id) const { return id == Data.SkinSelectedID; }

// Keeps the order of the remote list. An empty result means either that every listed skin is
// unlocked or that there is no remote config.
std::vector<int> GameData::ListIdSkinLock() const {
    auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance();
    if (remote == nullptr) return {};
    return Missing(remote->GetSkinConfig()->ListTotalSkin, Data.ListSkinUnlockedID);
}

void GameData::UnlockPet(int id) {
    if (AddOnce(Data.ListPetUnlocked, id)) SaveData(eData::ListPetUnlocked, Data.ListPetUnlocked);
}

// The id -1 counts as unlocked without being in the list.
bool GameData::CheckPetUnlock(int id) const { return id == -1 || Contains(Data.ListPetUnlocked, id); }

bool GameData::IsPetSelected(int id) const { return id == Data.PetIdSelected; }

std::vector<int> GameData::ListIdPetDiamondLock() const {
    auto remote = Tollvar::FirebaseService::FirebaseRemote::Instance();
    if (remote == nullptr) return {};
    return Missing(remote->GetPetConfig()->ListSkinUnlockWithDiamond, Data.ListPetUnlocked);
}

// ---- Ads progress ----

std::shared_ptr<SkinAdsProgress> GameData::GetSkinAdsProgressData(int id) { return FindRecord(Data.ListSkinAdsProgressData, id); }

void GameData::SetSkinAdsProgressData(const SkinAdsProgress& dataSet) {
    CopyOrAppend(Data.ListSkinAdsProgressData, dataSet, CopyProgress);
    SaveData(eData::ListSkinAdsProgressData, Data.ListSkinAdsProgressData);
}

std::shared_ptr<SkinAdsProgress> GameData::GetPetAdsProgressData(int id) { return FindRecord(Data.ListPetAdsProgressData, id); }

// Pets use the same record type as skins but a list and key of their own, so a pet and a skin with
// the same id keep separate progress.
void GameData::SetPetAdsProgressData(const SkinAdsProgress& dataSet) {
    CopyOrAppend(Data.ListPetAdsProgressData, dataSet, CopyProgress);
    SaveData(eData::ListPetAdsProgressData, Data.ListPetAdsProgressData);
}

// ---- Skins whose win progress was shown ----

bool GameData::IsSkinVictoryProgressDisplayed(int id) const {
    return Contains(Data.ListIdSkinVictoryProgressDisplayed, id);
}

void GameData::SetSkinVictoryProgressDisplay(int id) {
    // The save happens only the first time an id is added, so this can be called again for the
    // same skin without another write.
    if (AddOnce(Data.ListIdSkinVictoryProgressDisplayed, id))
        SaveData(eData::ListIdSkinVictoryProgressDisplayed, Data.ListIdSkinVictoryProgressDisplayed);
}

void GameData::ClearSkinVictoryProgressDisplay() {
    Data.ListIdSkinVictoryProgressDisplayed.clear();
    SaveData(eData::ListIdSkinVictoryProgressDisplayed, Data.ListIdSkinVictoryProgressDisplayed);
}

// ---- Skills ----

const SkillInfo* GameData::SkillRow(SkillNameType name) const {
    // Finds the first row with that skill name; the methods that take a name use its id to search
    // the saved records. Callers must handle null for a name without a row.
    return TableRules::FirstWithOrLog(skillInfoData.listSkillInfo, name, &SkillInfo::skillName, "skill",
                                      SkillInfoData::kFile);
}

bool GameData::IsSkillUnlocked(int id) const {
    // Having a record is what unlocks a skill; its level is not looked at.
    return FindRecord(Data.ListSkillData, id) != nullptr;
}

bool GameData::IsSkillUnlocked(SkillNameType name) const {
    const SkillInfo* row = SkillRow(name);
    return row && IsSkillUnlocked(row->id);
}

std::shared_ptr<SkillData> GameData::GetSkillData(int id) { return FindRecord(Data.ListSkillData, id); }

std::shared_ptr<SkillData> GameData::GetSkillData(SkillNameType name) {
    const SkillInfo* row = SkillRow(name);
    return row ? GetSkillData(row->id) : nullptr;
}

void GameData::SetSkillData(const SkillData& data) {
    // For a skill without a record this appends one, which also unlocks it. For a held skill only
    // the level is replaced, and levelMax is not checked here, unlike in UpgradeSkill.
    CopyOrAppend(Data.ListSkillData, data, [](SkillData& held, const SkillData& given) { held.level = given.level; });
    SaveData(eData::ListSkillData, Data.ListSkillData);
}

void GameData::UpgradeSkill(int id) {
    auto record = GetSkillData(id);
    // A locked skill returns before the table is searched, so only an unlocked skill with no
    // matching row can be logged.
    if (!record) return;
    UpgradeSkill(record.get(), TableRules::FirstWithOrLog(skillInfoData.listSkillInfo, id, &SkillInfo::id, "skill id",
                                                    SkillInfoData::kFile));
}

void GameData::UpgradeSkill(SkillNameType name) {
    const SkillInfo* row = SkillRow(name);
    // The raw pointer is good for the whole call because the profile's list owns the record; it is
    // null for a locked skill, which the shared overload accepts.
    if (row) UpgradeSkill(GetSkillData(row->id).get(), row);
}

void GameData::UpgradeSkill(SkillData* record, const SkillInfo* row) {
    // The level rises by one up to the row's levelMax: with a maximum of 5, level 4 becomes 5 and
    // is saved, while level 5 returns with no write.
    if (!record || !row || record->level >= row->levelMax) return;
    record->level += 1;
    SaveData(eData::ListSkillData, Data.ListSkillData);
}

void GameData::UnlockSkillBattle(SkillNameType name) {
    // Battle skills are kept by name in their own list, so unlocking one here does not make
    // IsSkillUnlocked true.
    if (AddOnce(Data.ListSkillBattleUnlocked, name)) SaveData(eData::ListSkillBattleUnlocked, Data.ListSkillBattleUnlocked);
}

bool GameData::IsSkillBattleUnlocked(SkillNameType name) const { return Contains(Data.ListSkillBattleUnlocked, name); }

// ---- Unlocked levels ----

void GameData::UnlockLevel(int id) {
    if (AddOnce(Data.ListLevelUnlockID, id)) SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

void GameData::LockLevel(int id) {
    if (RemoveFirst(Data.ListLevelUnlockID, id)) SaveData(eData::ListLevelUnlockID, Data.ListLevelUnlockID);
}

// Looks only in the list of unlocked ids; the LevelUnlocked number that SetCurrentLevel raises is
// a separate key and has no effect here.
bool GameData::CheckLevelUnlock(int id) const { return Contains(Data.ListLevelUnlockID, id); }

// ---- Personal cards ----

void GameData::SetPresonalItemData(const PersonalItemData& item) {
    // All three fields are replaced together, so a caller changing one must fill in the current
    // values of the others.
    CopyOrAppend(Data.ListPersonalItemData, item, [](PersonalItemData& held, const PersonalItemData& given) {
        held.progress = given.progress;
        held.isFlip = given.isFlip;
        held.isCollected = given.isCollected;
    });
    SaveData(eData::ListPersonalItemData, Data.ListPersonalItemData);
}

std::shared_ptr<PersonalItemData> GameData::GetPersonalItemData(int id) { return FindRecord(Data.ListPersonalItemData, id); }

void GameData::SetPersonalCardOpenedRewardCountData(const PersonalCardOpenedRewardCountData& item) {
    auto& list = Data.ListPersonalCardOpenedRewardCountData;
    CopyOrAppend(list, item, [](auto& held, const auto& given) { held.count = given.count; });
    SaveData(eData::ListPersonalCardOpenedRewardCountData, list);
}

std::shared_ptr<PersonalCardOpenedRewardCountData> GameData::GetPersonalCardOpenedRewardItemData(int id) {
    return FindRecord(Data.ListPersonalCardOpenedRewardCountData, id);
}

void GameData::ResetListPersonalItemData() {
    // Cards and their opened-reward counts are emptied together, each under its own key. The lists
    // of skin and weapon skin ids already added are left alone.
    Data.ListPersonalItemData.clear();
    Data.ListPersonalCardOpenedRewardCountData.clear();
    SaveData(eData::ListPersonalItemData, Data.ListPersonalItemData);
    SaveData(eData::ListPersonalCardOpenedRewardCountData, Data.ListPersonalCardOpenedRewardCountData);
}

void GameData::AddListSkinIDPersonal(int id) {
    if (AddOnce(Data.listSkinIDAddedPersonal, id)) SaveData(eData::listSkinIDAddedPersonal, Data.listSkinIDAddedPersonal);
}

bool GameData::IsAddedListSkinIDPersonal(int id) const { return Contains(Data.listSkinIDAddedPersonal, id); }

// Weapon skin ids have a list apart from the skin ids above, so the same number can be added to
// both.
void GameData::AddListWeaponSkinIDPersonal(int id) {
    if (AddOnce(Data.ListWeaponSkinIDAddedPersonal, id))
        SaveData(eData::ListWeaponSkinIDAddedPersonal, Data.ListWeaponSkinIDAddedPersonal);
}

bool GameData::IsAddedListWeaponSkinIDPersonal(int id) const {
    return Contains(Data.ListWeaponSkinIDAddedPersonal, id);
}

}  // namespace GameTool

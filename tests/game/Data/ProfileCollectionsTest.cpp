#include <gtest/gtest.h>

#include <functional>

#include "ProfileFixture.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Log.h"

using namespace GameTool;
using nlohmann::json;

class ProfileCollectionsTest : public ProfileFixture {};

TEST_F(ProfileCollectionsTest, AddOnceListsSaveANewIdAndWriteNothingForAHeldOne) {
    struct Case {
        const char* what;
        eData key;
        std::function<void(GameData&, int)> add;
        std::function<bool(const GameData&, int)> has;
        json start;  // the default list
    };
    const Case cases[] = {
        {"skins", eData::ListSkinUnlockedID, &GameData::UnlockSkin, &GameData::CheckSkinUnlock, {0}},
        {"pets", eData::ListPetUnlocked, &GameData::UnlockPet, &GameData::CheckPetUnlock, {-1}},
        {"levels", eData::ListLevelUnlockID, &GameData::UnlockLevel, &GameData::CheckLevelUnlock, json::array()},
        {"win progress shown", eData::ListIdSkinVictoryProgressDisplayed, &GameData::SetSkinVictoryProgressDisplay,
         &GameData::IsSkinVictoryProgressDisplayed, json::array()},
        {"personal skins", eData::listSkinIDAddedPersonal, &GameData::AddListSkinIDPersonal,
         &GameData::IsAddedListSkinIDPersonal, {0}},
        {"personal weapon skins", eData::ListWeaponSkinIDAddedPersonal, &GameData::AddListWeaponSkinIDPersonal,
         &GameData::IsAddedListWeaponSkinIDPersonal, {0}},
        {"battle skills", eData::ListSkillBattleUnlocked,
         [](GameData& g, int id) { g.UnlockSkillBattle(SkillNameType(id)); },
         [](const GameData& g, int id) { return g.IsSkillBattleUnlocked(SkillNameType(id)); }, json::array()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Saved(c.key), c.start);
        EXPECT_FALSE(c.has(*profile, 4));
        c.add(*profile, 4);
        c.add(*profile, 2);
        EXPECT_TRUE(c.has(*profile, 4));
        json expected = c.start;
        expected.push_back(4);
        expected.push_back(2);
        EXPECT_EQ(Saved(c.key), expected);

        Forget(c.key);
        c.add(*profile, 4);  // already held: no write, no duplicate
        EXPECT_EQ(Saved(c.key), nullptr);
        c.add(*profile, 5);
        expected.push_back(5);
        EXPECT_EQ(Saved(c.key), expected);
    }
}

TEST_F(ProfileCollectionsTest, LockRemovesAHeldIdOnlyAndThePetListAlwaysHoldsNoPet) {
    profile->UnlockSkin(3);
    profile->LockSkin(0);
    EXPECT_EQ(Saved(eData::ListSkinUnlockedID), json({3}));
    Forget(eData::ListSkinUnlockedID);
    profile->LockSkin(8);
    EXPECT_EQ(Saved(eData::ListSkinUnlockedID), nullptr);

    profile->UnlockLevel(1);
    profile->LockLevel(1);
    EXPECT_EQ(Saved(eData::ListLevelUnlockID), json::array());

    profile->Data.ListPetUnlocked.clear();
    EXPECT_TRUE(profile->CheckPetUnlock(-1));
    EXPECT_FALSE(profile->CheckPetUnlock(0));
    profile->SetPetIdSelected(2);
    EXPECT_TRUE(profile->IsPetSelected(2));
    EXPECT_TRUE(profile->CheckSkinSelected(0));
}

TEST_F(ProfileCollectionsTest, LockedIdsFollowTheRemoteListsInTheirOrder) {
    auto remote = engine::GameObject::Create("Remote")->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    EXPECT_EQ(profile->ListIdSkinLock(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    profile->UnlockSkin(3);
    profile->UnlockSkin(11);
    EXPECT_EQ(profile->ListIdSkinLock(), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(profile->ListIdPetDiamondLock(), (std::vector<int>{3, 4, 5}));
    profile->UnlockPet(4);
    EXPECT_EQ(profile->ListIdPetDiamondLock(), (std::vector<int>{3, 5}));
    remote->WaitForWorker();
}

TEST_F(ProfileCollectionsTest, StatisticsRecordsAreCreatedOnceAndSavedWhenHandedBack) {
    auto created = profile->GetLevelPlayInfoData(3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(*created, LevelPlayInfoData(false, 3, 0, 0, 0, 0, 0, 0, 0));
    json zeroed = {{"levelUnlocked", false}, {"levelId", 3},    {"playCount", 0},
                   {"victoryCount", 0},      {"loseCount", 0},  {"deadCount", 0},
                   {"reviveCount", 0},       {"skipCount", 0},  {"score", 0}};
    EXPECT_EQ(Saved(eData::ListLevelPlayInfoData), json::array({zeroed}));

    Forget(eData::ListLevelPlayInfoData);
    auto again = profile->GetLevelPlayInfoData(3);
    EXPECT_EQ(again, created);
    EXPECT_EQ(Saved(eData::ListLevelPlayInfoData), nullptr);  // no new record, no write

    again->victoryCount += 1;
    again->playCount += 2;
    profile->SetLevelPlayInfoData(*again);
    auto saved = Saved(eData::ListLevelPlayInfoData);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0]["victoryCount"], 1);
    EXPECT_EQ(saved[0]["playCount"], 2);

    // Another record under a held id leaves the held one as it is, and the list is still saved.
    Forget(eData::ListLevelPlayInfoData);
    profile->SetLevelPlayInfoData(LevelPlayInfoData(true, 3, 9, 9, 9, 9, 9, 9, 9));
    EXPECT_EQ(Saved(eData::ListLevelPlayInfoData), saved);

    // A record under a new id is appended.
    profile->SetLevelPlayInfoData(LevelPlayInfoData(true, 5, 1, 0, 0, 0, 0, 0, 0));
    saved = Saved(eData::ListLevelPlayInfoData);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[1]["levelId"], 5);
    EXPECT_EQ(saved[1]["levelUnlocked"], true);

    // And they come back after a restart.
    profile->LoadAllData();
    EXPECT_EQ(profile->GetLevelPlayInfoData(3)->victoryCount, 1);
    EXPECT_EQ(profile->Data.ListLevelPlayInfoData.size(), 2u);
}

// Records handed out stay valid while their lists grow and after a reload.
TEST_F(ProfileCollectionsTest, FetchedRecordsOutliveTheGrowthOfTheirListsAndReloads) {
    auto first = profile->GetLevelPlayInfoData(1);
    for (int id = 2; id < 40; ++id) profile->GetLevelPlayInfoData(id);  // the list reallocates
    first->victoryCount += 1;
    profile->SetLevelPlayInfoData(*first);
    EXPECT_EQ(Saved(eData::ListLevelPlayInfoData)[0]["victoryCount"], 1);

    profile->SetSkinAdsProgressData(SkinAdsProgress(1, 1));
    profile->SetPetAdsProgressData(SkinAdsProgress(1, 1));
    profile->SetSkillData(SkillData{1, 1});
    profile->SetPresonalItemData(PersonalItemData{1, 0, RewardType::Skin, ItemResourceType::Skin, 1, 0, false, false});
    auto skin = profile->GetSkinAdsProgressData(1);
    auto pet = profile->GetPetAdsProgressData(1);
    auto skill = profile->GetSkillData(1);
    auto card = profile->GetPersonalItemData(1);
    for (int id = 2; id < 40; ++id) {
        profile->SetSkinAdsProgressData(SkinAdsProgress(id, 1));
        profile->SetPetAdsProgressData(SkinAdsProgress(id, 1));
        profile->SetSkillData(SkillData{id, 1});
        profile->SetPresonalItemData(PersonalItemData{id, 0, RewardType::Skin, ItemResourceType::Skin, 1, 0, false, false});
    }
    skin->currentProgress = 2;
    pet->currentProgress = 3;
    skill->level = 2;
    card->progress = 4;
    profile->SetSkinAdsProgressData(*skin);
    profile->SetPetAdsProgressData(*pet);
    profile->SetSkillData(*skill);
    profile->SetPresonalItemData(*card);
    EXPECT_EQ(Saved(eData::ListSkinAdsProgressData)[0]["currentProgress"], 2);
    EXPECT_EQ(Saved(eData::ListPetAdsProgressData)[0]["currentProgress"], 3);
    EXPECT_EQ(Saved(eData::ListSkillData)[0]["level"], 2);
    EXPECT_EQ(Saved(eData::ListPersonalItemData)[0]["progress"], 4);

    profile->LoadAllData();  // the old records are detached, not freed
    first->victoryCount += 1;
    skin->currentProgress += 1;
    EXPECT_EQ(profile->GetLevelPlayInfoData(1)->victoryCount, 1);
    EXPECT_EQ(profile->GetSkinAdsProgressData(1)->currentProgress, 2);
}

TEST_F(ProfileCollectionsTest, AdsProgressKeepsOneRecordPerIdForSkinsAndPets) {
    struct Case {
        eData key;
        std::shared_ptr<SkinAdsProgress> (GameData::*get)(int);
        void (GameData::*set)(const SkinAdsProgress&);
    };
    for (Case c : {Case{eData::ListSkinAdsProgressData, &GameData::GetSkinAdsProgressData, &GameData::SetSkinAdsProgressData},
                   Case{eData::ListPetAdsProgressData, &GameData::GetPetAdsProgressData, &GameData::SetPetAdsProgressData}}) {
        SCOPED_TRACE(engine::EnumName(c.key));
        GameData& g = *profile;
        EXPECT_EQ((g.*c.get)(7), nullptr);
        (g.*c.set)(SkinAdsProgress(7, 1));  // the first ad: a new record
        auto record = (g.*c.get)(7);
        ASSERT_NE(record, nullptr);
        record->currentProgress += 1;  // the second ad, on the fetched record
        (g.*c.set)(*record);
        (g.*c.set)(SkinAdsProgress(8, 1));
        EXPECT_EQ(Saved(c.key), json::parse(R"([{"id":7,"currentProgress":2},{"id":8,"currentProgress":1}])"));
        (g.*c.set)(SkinAdsProgress(7, 3));  // a fresh record for a held id copies its progress
        EXPECT_EQ(Saved(c.key)[0]["currentProgress"], 3);
        EXPECT_EQ(Saved(c.key).size(), 2u);
    }
}

TEST_F(ProfileCollectionsTest, SkillsUpgradeUpToTheirTableMaximum) {
    engine::LogCapture log;
    EXPECT_FALSE(profile->IsSkillUnlocked(SkillNameType::BoostSpeed));
    profile->UpgradeSkill(SkillNameType::BoostSpeed);  // no record: nothing
    EXPECT_EQ(Saved(eData::ListSkillData), json::array());

    profile->SetSkillData(SkillData{1, 1});  // BoostSpeed's row: id 1, levelMax 3
    EXPECT_TRUE(profile->IsSkillUnlocked(SkillNameType::BoostSpeed));
    EXPECT_TRUE(profile->IsSkillUnlocked(1));
    profile->UpgradeSkill(SkillNameType::BoostSpeed);
    profile->UpgradeSkill(1);
    EXPECT_EQ(profile->GetSkillData(SkillNameType::BoostSpeed)->level, 3);
    Forget(eData::ListSkillData);
    profile->UpgradeSkill(1);  // at the maximum: level and file unchanged
    EXPECT_EQ(profile->GetSkillData(1)->level, 3);
    EXPECT_EQ(Saved(eData::ListSkillData), nullptr);

    profile->SetSkillData(SkillData{1, 2});
    EXPECT_EQ(Saved(eData::ListSkillData), json::parse(R"([{"id":1,"level":2}])"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);

    // A skill without a table row (a saved or remote value) is logged and counts as absent.
    profile->SetSkillData(SkillData{42, 1});
    EXPECT_FALSE(profile->IsSkillUnlocked(SkillNameType::None));
    EXPECT_EQ(profile->GetSkillData(SkillNameType(99)), nullptr);
    profile->UpgradeSkill(42);
    EXPECT_EQ(profile->GetSkillData(42)->level, 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3);
}

TEST_F(ProfileCollectionsTest, PersonalCardsCopyTheirFieldsIntoTheHeldRecord) {
    PersonalItemData card{2, 1, RewardType::Item, ItemResourceType::Coin, 50, 1, false, false};
    profile->SetPresonalItemData(card);
    card.progress = 3;
    card.isFlip = true;
    card.rewardValue = 999;  // not a field the set operation copies
    profile->SetPresonalItemData(card);
    EXPECT_EQ(profile->GetPersonalItemData(2)->progress, 3);
    EXPECT_TRUE(profile->GetPersonalItemData(2)->isFlip);
    EXPECT_EQ(Saved(eData::ListPersonalItemData)[0]["rewardValue"], 50);

    profile->SetPersonalCardOpenedRewardCountData({2, 1});
    profile->SetPersonalCardOpenedRewardCountData({2, 4});
    EXPECT_EQ(Saved(eData::ListPersonalCardOpenedRewardCountData), json::parse(R"([{"id":2,"count":4}])"));
    EXPECT_EQ(profile->GetPersonalCardOpenedRewardItemData(3), nullptr);

    profile->ResetListPersonalItemData();
    EXPECT_EQ(Saved(eData::ListPersonalItemData), json::array());
    EXPECT_EQ(Saved(eData::ListPersonalCardOpenedRewardCountData), json::array());
    EXPECT_TRUE(profile->ListPersonalItemData().empty());
}

#include <gtest/gtest.h>

#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

using namespace GameTool;
using nlohmann::json;

namespace {
// Every saved key's default, as a fresh profile holds it.
const json kDefaults = json::parse(R"({
  "FirstOpen": false, "FirstPlay": false, "Rated": false, "GDPR": true, "GDPRShowed": false,
  "Coin": 0, "Diamond": 0, "CurrentLevel": 0, "LevelUnlocked": 0, "CurrentNight": 0,
  "VictoryCount": 0, "LoseCount": 0, "CountGoBackHome": 0, "CountWinShowMoreDiamond": 0,
  "CountGamePlay": 0, "CurrentWinCount": 0, "CurrentLevelRunMode": 0,
  "ListLevelPlayInfoData": [], "ListLevelUnlockID": [], "CheckVictoryUnlockMode": true,
  "MuteAll": false, "Music": true, "SoundFX": true, "Vibrate": true,
  "MasterVolume": 1, "MusicVolume": 1, "SoundFXVolume": 1,
  "SkinSelectedID": 0, "TrySkinSelectedID": -1, "ListSkinUnlockedID": [0], "LastSkinSelectedID": -1,
  "ListSkinAdsProgressData": [], "CountRewardLottery": 0, "LevelShowLottery": 0,
  "IndexOfDayDaily": 0, "DayClamReward": 0, "YearClamReward": 0, "Day": 0, "FirstDay": 0,
  "ListPersonalItemData": [], "listSkinIDAddedPersonal": [0], "ListWeaponSkinIDAddedPersonal": [0],
  "ListPersonalCardOpenedRewardCountData": [], "timeResetPersonal": "",
  "FirstTimeOpenSpin": false, "StartAngleSpin": 22.5, "TimeSpin": "", "IdSkinSpin": -1, "IdWeaponSkinSpin": -1,
  "ListSkillData": [], "PlayerName": "Player #4587", "SkillBattleSelected": 0, "ListSkillBattleUnlocked": [],
  "ProgressSkinVictoryCurrentCount": 0, "ListIdSkinVictoryProgressDisplayed": [], "CurrentChallengeLevel": 0,
  "PetIdSelected": -1, "ListPetUnlocked": [-1], "ListPetAdsProgressData": [],
  "EventDiamondAdsEnded": false, "TimeEventDiamondAds": "", "DayShowEventDiamondAds": ""
})");
}  // namespace

class ProfileRunTest : public SaveFixture {
protected:
    json RunAndDumpProfile() {
        std::string dump = folder.File("dump.json");
        auto run = RunApp("--headless --frames 10 --data-dir " + folder.Path() + " --device-id " + kDevice +
                          " --dump-state " + dump);
        EXPECT_EQ(run.status, 0) << run.output;
        return ReadJson(dump)["profile"];
    }
};

TEST_F(ProfileRunTest, AFreshStartDumpsEveryDefaultAndCountersEqualToTheBalances) {
    json profile = RunAndDumpProfile();
    ASSERT_TRUE(profile.is_object());
    json keys = profile;
    keys.erase("CoinFake");
    keys.erase("DiamondFake");
    // The services facade marks the first launch at once.
    json expected = kDefaults;
    expected["FirstOpen"] = true;
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(profile["CoinFake"], 0);
    EXPECT_EQ(profile["DiamondFake"], 0);

    // Saved balances between starts: the next start shows them on the counters.
    WritePlain(eData::Coin, R"({"value":321})");
    WritePlain(eData::Diamond, R"({"value":7})");
    profile = RunAndDumpProfile();
    EXPECT_EQ(profile["Coin"], 321);
    EXPECT_EQ(profile["CoinFake"], 321);
    EXPECT_EQ(profile["Diamond"], 7);
    EXPECT_EQ(profile["DiamondFake"], 7);
}

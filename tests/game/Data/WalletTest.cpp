#include <gtest/gtest.h>

#include <string>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "ProfileFixture.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/FileIO.h"

using namespace GameTool;
using Place = Wallet::Place;

namespace {

class WalletTest : public ProfileFixture {
protected:
    void TearDown() override {
        engine::FileIO::ClearWriteFault();
        ProfileFixture::TearDown();
    }
    // The profile as the next start reads it: a fresh load from the same data folder.
    void Restart() {
        engine::FileIO::ClearWriteFault();
        engine::Object::Destroy(profile->GetGameObject());
        Frames(1);
        profile = engine::GameObject::Create("GameData")->AddComponent<GameData>();
    }
    // A decision over three keys: 200 coins paid, skin 4 unlocked and worn.
    static Wallet::Decision BuySkin() {
        Wallet::Decision d("skin 4");
        d.Spend(ItemResourceType::Coin, 200, Place::skin_popup).UnlockSkin(4).SelectSkin(4);
        return d;
    }
    bool Before() const { return profile->Coin() == 500 && !profile->CheckSkinUnlock(4) && profile->SkinSelectedID() == 0; }
    bool After() const { return profile->Coin() == 300 && profile->CheckSkinUnlock(4) && profile->SkinSelectedID() == 4; }
    std::string Intent() const { return folder.File(Wallet::kIntentFile); }
};

TEST_F(WalletTest, ADecisionSavesEveryKeyAsOneAndLeavesNoIntentRecord) {
    profile->SetCoin(500);
    profile->SetDataFake();
    ASSERT_TRUE(Wallet::Make(BuySkin()));
    EXPECT_TRUE(After());
    EXPECT_EQ(profile->CoinFake, 300);  // shown at once: no flight
    EXPECT_FALSE(engine::FileIO::Exists(Intent()));
    Restart();
    EXPECT_TRUE(After());
}

TEST_F(WalletTest, AnUncoveredSpendChangesNothing) {
    profile->SetCoin(199);
    engine::LogCapture log;
    EXPECT_FALSE(Wallet::Make(BuySkin()));
    EXPECT_EQ(profile->Coin(), 199);
    EXPECT_FALSE(profile->CheckSkinUnlock(4));
    EXPECT_TRUE(log.Contains("needs 200 Coin but the balance is 199"));
}

TEST_F(WalletTest, ANegativePriceRefusesTheWholePurchase) {
    profile->SetCoin(500);
    engine::LogCapture log;
    Wallet::Decision d("skin 4");
    d.Spend(ItemResourceType::Coin, -500, Place::skin_popup).UnlockSkin(4).SelectSkin(4);
    EXPECT_FALSE(Wallet::Make(d));
    EXPECT_TRUE(Before());
    EXPECT_TRUE(log.Contains("spends a negative amount -500; the decision is refused"));
}

TEST_F(WalletTest, AFlownCreditLeavesTheShownCounterToTheFlight) {
    profile->SetDataFake();
    ASSERT_TRUE(Wallet::Make(Wallet::Decision("victory").Credit(ItemResourceType::Diamond, 7, Place::victory_popup,
                                                                Wallet::Shown::ByFlight)));
    EXPECT_EQ(profile->Diamond(), 7);
    EXPECT_EQ(profile->DiamondFake, 0);
}

// Storage fails after the k-th write, for every k: the next start reads the purse as before or
// as after the whole decision.
TEST_F(WalletTest, AStorageFailureAtAnyWriteLeavesThePurseBeforeOrAfter) {
    long writes = 0;
    for (long k = -1; k <= writes + 1; ++k) {
        SCOPED_TRACE(k);
        profile->SetCoin(500);
        profile->LockSkin(4);
        profile->SetSkinSelectedID(0);
        long start = engine::FileIO::WriteCount();
        if (k >= 0) engine::FileIO::FailWritesAfter(k);
        engine::LogCapture quiet;
        bool made = Wallet::Make(BuySkin());
        if (k < 0) writes = engine::FileIO::WriteCount() - start;
        // In memory the decision is whole or absent.
        EXPECT_TRUE(made ? After() : Before());
        Restart();
        EXPECT_TRUE(Before() || After()) << profile->Coin() << " coins, skin " << profile->SkinSelectedID();
        if (made) EXPECT_TRUE(After());
    }
    EXPECT_EQ(writes, 4);  // the intent record and three keys
}

TEST_F(WalletTest, AnIntentRecordIsReplayedWhenCompleteAndDroppedWhenTorn) {
    profile->SetCoin(500);
    engine::FileIO::FailWritesAfter(1);  // the record is written, no key
    engine::LogCapture quiet;
    ASSERT_TRUE(Wallet::Make(BuySkin()));
    engine::FileIO::ClearWriteFault();
    ASSERT_TRUE(engine::FileIO::Exists(Intent()));
    std::string complete = folder.Read(Wallet::kIntentFile);

    Restart();
    EXPECT_TRUE(After());
    EXPECT_FALSE(engine::FileIO::Exists(Intent()));

    // The same record cut short, over the purse as before.
    profile->SetCoin(500);
    profile->LockSkin(4);
    profile->SetSkinSelectedID(0);
    folder.Write(Wallet::kIntentFile, complete.substr(0, complete.size() / 2));
    Restart();
    EXPECT_TRUE(Before());
    EXPECT_FALSE(engine::FileIO::Exists(Intent()));
    EXPECT_TRUE(quiet.Contains("is torn"));
}

TEST_F(WalletTest, KeysAFailedSaveLeftBehindGoIntoTheNextDecision) {
    profile->SetCoin(500);
    engine::LogCapture quiet;
    engine::FileIO::FailWritesAfter(2);  // the record and the coins; the skin keys fail
    ASSERT_TRUE(Wallet::Make(BuySkin()));
    engine::FileIO::ClearWriteFault();
    EXPECT_EQ(profile->wallet.Unsettled().size(), 2u);
    // A one-key decision now carries the two unsettled keys with it.
    ASSERT_TRUE(Wallet::Make(Wallet::Decision("gift").Credit(ItemResourceType::Diamond, 3, Place::spin_popup)));
    EXPECT_TRUE(profile->wallet.Unsettled().empty());
    EXPECT_FALSE(engine::FileIO::Exists(Intent()));
    Restart();
    EXPECT_TRUE(After());
    EXPECT_EQ(profile->Diamond(), 3);
}

TEST_F(WalletTest, ADemoPurseChangesOnlyTheShownCounters) {
    profile->SetCoin(500);
    profile->SetDataFake();
    profile->wallet.SetDemo(true);
    ASSERT_TRUE(Wallet::Make(BuySkin()));
    EXPECT_EQ(profile->CoinFake, 300);
    profile->wallet.SetDemo(false);
    Restart();
    EXPECT_TRUE(Before());
}

}  // namespace

namespace {

class DemoScenesTest : public SaveFixture {
protected:
    void TearDown() override {
        engine::FileIO::ClearWriteFault();
        SaveFixture::TearDown();
    }
};

// A demo scene shows rewards on its counters but never touches the saved purse, and the purse is
// the real one again once the scene is gone.
TEST_F(DemoScenesTest, DemoScenesNeverTouchTheRealPurse) {
    GameTool::RegisterGameScenes();
    for (const char* scene : {"RigDemoScene", "WheelDemoScene"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::LoadScene(scene));
        Frames(240);  // the rig demo's coins have flown
        auto profile = GameData::Instance();
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(profile->Coin(), 0);
        EXPECT_TRUE(Wallet::Make(Wallet::Decision("demo gift").Credit(ItemResourceType::Diamond, 5, Place::spin_popup)));
        EXPECT_EQ(profile->Diamond(), 0);
        profile->LoadAllData();
        EXPECT_EQ(profile->Coin(), 0);
        EXPECT_EQ(profile->Diamond(), 0);
    }
    engine::SceneManager::RegisterScene("PlainScene", [](engine::Scene&) {});
    ASSERT_TRUE(engine::SceneManager::LoadScene("PlainScene"));
    Frames(2);
    ASSERT_TRUE(Wallet::Make(Wallet::Decision("gift").Credit(ItemResourceType::Diamond, 5, Place::spin_popup)));
    EXPECT_EQ(GameData::Instance()->Diamond(), 5);
}

}  // namespace

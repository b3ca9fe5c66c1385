#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "GameTool/Events/EventDispatcherExtension.h"
#include "ProfileFixture.h"
#include "Services/FirebaseRemote.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/storage/FileIO.h"
#include "engine/time/Time.h"

using namespace GameTool;

namespace {
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Hears UpdateData and reads the balances' key files at that moment.
class CounterLabel : public engine::Behaviour {
public:
    std::function<void()> onUpdate;
    int heard = 0;
    void OnUpdateData() {
        ++heard;
        if (onUpdate) onUpdate();
    }
};
}  // namespace

class ProfileTest : public ProfileFixture {
protected:
    engine::Ref<CounterLabel> Label() {
        auto label = engine::GameObject::Create("Label")->AddComponent<CounterLabel>();
        RegisterListener(label.Get(), EventID::UpdateData, &CounterLabel::OnUpdateData);
        return label;
    }
};

TEST_F(ProfileTest, AddCurrencyChangesBalanceAndShownCounterAndIsSavedWhenUpdateDataIsPosted) {
    struct Case {
        const char* what;
        ItemResourceType type;
        int coin, diamond;  // saved balances before (shown counters start equal)
        int64_t value;
        int coinAfter, diamondAfter;
    };
    const Case cases[] = {
        {"credit coins", ItemResourceType::Coin, 30, 4, 120, 150, 4},
        {"spend more coins than held", ItemResourceType::Coin, 30, 4, -50, -20, 4},
        {"credit diamonds", ItemResourceType::Diamond, 30, 4, 6, 30, 10},
        {"spend diamonds", ItemResourceType::Diamond, 30, 4, -4, 30, 0},
        {"a skin changes no balance", ItemResourceType::Skin, 30, 4, 5, 30, 4},
        {"none changes no balance", ItemResourceType::None, 30, 4, 5, 30, 4},
    };
    auto label = Label();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        profile->SetCoin(c.coin);
        profile->SetDiamond(c.diamond);
        profile->SetDataFake();
        std::optional<nlohmann::json> coinFile, diamondFile;
        label->onUpdate = [&] {
            coinFile = Saved(eData::Coin);
            diamondFile = Saved(eData::Diamond);
        };
        label->heard = 0;

        profile->AddCurrency(c.type, c.value);
        EXPECT_EQ(label->heard, 1);
        EXPECT_EQ(coinFile, nlohmann::json(c.coinAfter));
        EXPECT_EQ(diamondFile, nlohmann::json(c.diamondAfter));
        EXPECT_EQ(profile->Coin(), c.coinAfter);
        EXPECT_EQ(profile->Diamond(), c.diamondAfter);
        EXPECT_EQ(profile->CoinFake, c.coinAfter);
        EXPECT_EQ(profile->DiamondFake, c.diamondAfter);
    }
}

TEST_F(ProfileTest, TheShownCounterMovesByTheAmountWhileARewardFlightLagsBehind) {
    profile->SetCoin(100);
    profile->SetDataFake();
    profile->Data.Coin += 50;  // a reward effect credited 50 and has not raised the counter yet
    profile->AddCurrency(ItemResourceType::Coin, 10);
    EXPECT_EQ(profile->Coin(), 160);
    EXPECT_EQ(profile->CoinFake, 110);
    profile->SetDataFake();
    EXPECT_EQ(profile->CoinFake, 160);
}

TEST_F(ProfileTest, BalancesStopAtTheIntLimitsAndNegativeOnesWarn) {
    struct Case {
        const char* what;
        bool add;
        int start;
        int64_t value;
        int expected;
        const char* warning;  // fragment of the expected warning; null for none
    };
    const Case cases[] = {
        {"add past the top", true, 10, kMax, kMax, "stops at its limit 2147483647"},
        {"add a huge 64-bit amount", true, 10, std::numeric_limits<int64_t>::max(), kMax, "stops at its limit"},
        {"spend past the bottom", true, -5, kMin, kMin, "stops at its limit -2147483648"},
        {"spend a huge 64-bit amount", true, 0, std::numeric_limits<int64_t>::min(), kMin, "negative"},
        {"exactly the top", true, kMax - 1, 1, kMax, nullptr},
        {"set above the top", false, 0, int64_t(1) << 40, kMax, "stops at its limit"},
        {"set below zero", false, 0, -7, -7, "balance is negative: -7"},
        {"set in range", false, 3, 2000, 2000, nullptr},
    };
    for (ItemResourceType type : {ItemResourceType::Coin, ItemResourceType::Diamond}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(engine::EnumName(type) + ": " + c.what);
            eData key = type == ItemResourceType::Coin ? eData::Coin : eData::Diamond;
            int& fake = type == ItemResourceType::Coin ? profile->CoinFake : profile->DiamondFake;
            profile->SetCurrency(type, c.start);
            engine::LogCapture log;
            if (c.add) profile->AddCurrency(type, c.value);
            else profile->SetCurrency(type, c.value);
            EXPECT_EQ(Saved(key), c.expected);
            EXPECT_EQ(fake, c.expected);
            if (c.warning) EXPECT_TRUE(log.Contains(c.warning));
            else EXPECT_FALSE(log.Contains("balance"));
            EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        }
    }
}

TEST_F(ProfileTest, CurrentLevelIsClampedAndRaisesTheUnlockedLevel) {
    struct Case {
        int unlocked, value, savedLevel, savedUnlocked;
        bool unlockedWritten;
    };
    const Case cases[] = {
        {3, 7, 4, 5, true},   // clamped to TotalLevel - 1; unlocked clamped to TotalLevel
        {3, 2, 2, 3, false},  // below the unlocked level: unlocked stays
        {3, 3, 3, 3, true},   // equal: set again and saved
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        profile->SetLevelUnlocked(c.unlocked);
        Forget(eData::LevelUnlocked);
        profile->SetCurrentLevel(c.value);
        EXPECT_EQ(Saved(eData::CurrentLevel), c.savedLevel);
        EXPECT_EQ(profile->LevelUnlocked(), c.savedUnlocked);
        EXPECT_EQ(Saved(eData::LevelUnlocked), c.unlockedWritten ? nlohmann::json(c.savedUnlocked) : nullptr);
    }
}

TEST_F(ProfileTest, EverySetterSavesItsKeyAndTheSelectedSkinOnlyWhenItChanges) {
    profile->SetPlayerName("Mara");
    profile->SetMasterVolume(0.25f);
    profile->SetBattleSkillSelected(SkillNameType::Magnet);
    profile->SetLevelCurrentChallenge(4);
    profile->SetTimeResetPersonal("2024-05-01");
    EXPECT_EQ(Saved(eData::PlayerName), "Mara");
    EXPECT_EQ(Saved(eData::MasterVolume), 0.25);
    EXPECT_EQ(Saved(eData::SkillBattleSelected), 5);
    EXPECT_EQ(Saved(eData::CurrentChallengeLevel), 4);
    EXPECT_EQ(Saved(eData::timeResetPersonal), "2024-05-01");

    for (eData key : {eData::SkinSelectedID, eData::TrySkinSelectedID}) Forget(key);
    profile->SetSkinSelectedID(0);  // the values they already hold
    profile->SetTrySkinSelectedID(-1);
    EXPECT_EQ(Saved(eData::SkinSelectedID), nullptr);
    EXPECT_EQ(Saved(eData::TrySkinSelectedID), nullptr);
    profile->SetSkinSelectedID(6);
    profile->SetTrySkinSelectedID(2);
    EXPECT_EQ(Saved(eData::SkinSelectedID), 6);
    EXPECT_EQ(Saved(eData::TrySkinSelectedID), 2);
}

TEST_F(ProfileTest, ClearDataWritesEveryDefaultAgainAndKeepsTheCounters) {
    profile->AddCurrency(ItemResourceType::Coin, 40);
    profile->SetPlayerName("Mara");
    folder.Write("notes.txt", "kept");
    profile->ClearData();
    EXPECT_EQ(Saved(eData::Coin), 0);
    EXPECT_EQ(Saved(eData::PlayerName), "Player #4587");
    EXPECT_EQ(profile->CoinFake, 40);
    EXPECT_TRUE(Has("notes.txt"));
    EXPECT_EQ(Files().size(), 63u);  // 62 keys and the other file
}

TEST_F(ProfileTest, LoadAssetSplitsTheRemoteNameListKeepingEmptyNames) {
    folder.Write("remote.json", R"({"DataConfig": {"ListNamePlayer": "Ann;Bo;", "OderOfMode": []}})");
    settings.Setting(TestSettings::kRemoteConfig, folder.File("remote.json"));
    auto remote = engine::GameObject::Create("Remote")->AddComponent<Tollvar::FirebaseService::FirebaseRemote>();
    profile->LoadAsset();
    EXPECT_EQ(GameData::ListNamePlayerRandom().size(), 15u);  // the authored default until fetched
    for (int i = 0; i < 2; ++i) {
        Frames(1);
        remote->WaitForWorker();
    }
    ASSERT_TRUE(remote->IsFirebaseGetDataCompleted());
    profile->LoadAsset();
    EXPECT_EQ(GameData::ListNamePlayerRandom(), (std::vector<std::string>{"Ann", "Bo", ""}));
}

TEST_F(ProfileTest, NightTargetsOutsideTheTableAreLoggedAndAnswerTheFirstNight) {
    engine::LogCapture log;
    EXPECT_EQ(GameData::NightTargetObject(3), 1);
    EXPECT_EQ(GameData::NightTargetObject(5), 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    for (int night : {-1, 6, 9, kMax}) EXPECT_EQ(GameData::NightTargetObject(night), 6);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
}

namespace {
// Waits on a shared wait and records when it resumed.
class Waiter : public engine::Behaviour {
public:
    double resumedAt = -1;
    engine::Routine WaitOn(CachedWait wait) {
        co_await wait;
        resumedAt = engine::Time::UnscaledNow();
    }
};
}  // namespace

TEST_F(ProfileTest, SharedWaitsRunOnTheirOwnClock) {
    auto scaled = engine::GameObject::Create("A")->AddComponent<Waiter>();
    auto real = engine::GameObject::Create("B")->AddComponent<Waiter>();
    scaled->StartRoutine(scaled->WaitOn(GameData::DelayShowWinpopup()));
    real->StartRoutine(real->WaitOn(GameData::WaitFor1sRealtime()));
    engine::Time::SetTimeScale(0);
    Frames(90);  // 1.5 s of real time with the game paused
    EXPECT_LT(scaled->resumedAt, 0);
    EXPECT_NEAR(real->resumedAt, 1.0, 1.5 / 60);
    engine::Time::SetTimeScale(1);
    Frames(91);
    EXPECT_NEAR(scaled->resumedAt, 3.0, 1.5 / 60);
}

// Key saves reach the disk together when the game may be stopped: focus loss, pause and quit.
TEST_F(ProfileTest, TouchedKeyFilesAreSyncedAtFocusLossPauseAndQuit) {
    engine::Application::Step(1);
    struct Case {
        const char* when;
        std::function<void()> event;
    };
    for (const Case& c : {Case{"focus loss", [] { engine::Application::SetFocused(false); }},
                          Case{"pause", [] { engine::Lifecycle::BroadcastPause(true); }},
                          Case{"quit", [] { engine::Lifecycle::BroadcastQuit(); }}}) {
        SCOPED_TRACE(c.when);
        engine::Application::SetFocused(true);
        profile->SetCoin(profile->Coin() + 1);
        profile->SetPlayerName("Mara");
        EXPECT_GE(engine::FileIO::PendingSyncCount(), 2u);
        c.event();
        EXPECT_EQ(engine::FileIO::PendingSyncCount(), 0u);
    }
}

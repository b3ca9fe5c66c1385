/*
 * Checks that a payout or purchase reaches storage as one unit. The parameterized test takes one
 * entry of the path table; for each run the game is rebuilt from an emptied folder, the screen is
 * arranged, the write fault is armed and the decision is pressed. A new GameData then reads the
 * watched keys back from disk. Two runs without a fault give the purse before and after and the
 * number of writes, which sets the fault positions to try. Runs can be compared because seed,
 * clock and starting balances are the same each time.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "Boot/GameScenes.h"
#include "Data/Profile/GameData.h"
#include "Data/Profile/Wallet.h"
#include "Home/Daily/DailyRewardPopup.h"
#include "Home/HomeMenu.h"
#include "Home/ItemSelectModeController.h"
#include "Home/Shop/ItemPetPopup.h"
#include "Home/Shop/ItemSkinShop.h"
#include "Home/Shop/NewSkinPopup.h"
#include "Home/Shop/PetPopup.h"
#include "Home/Shop/SkinPopup.h"
#include "Home/Wheel/SpinPopup.h"
#include "Night/Popups/BoosterItemShopController.h"
#include "Night/Popups/MoreTimePopup.h"
#include "Night/Popups/NightPopups.h"
#include "Night/Popups/RevivePopup.h"
#include "Night/Popups/ShopBoosterPopup.h"
#include "Night/Popups/WinModeRunTopDownPopup.h"
#include "Night/Popups/WinPopupController.h"
#include "ShopFixture.h"
#include "engine/storage/FileIO.h"

using namespace GameTool;

namespace {

// Every payout and spend path of the game, each run from the same purse with storage failing
// after its k-th file write, for every k: the purse the next start reads (a fresh profile load
// from the same data folder) is the purse before or after the whole decision, never a part.
class LedgerPathsTest : public ShopFixture {
public:
    // The table is shared by all the tests, so the steps capture nothing and get the running
    // fixture as an argument.
    struct Path {
        const char* name;
        std::set<eData> purse;  // the keys the decision changes
        std::function<void(LedgerPathsTest&)> arrange;  // the screen up to the decision
        std::function<void(LedgerPathsTest&)> act;      // the decision's press
    };

    static const std::vector<Path>& Paths();
    static std::string PathName(int i) { return Paths()[size_t(i)].name; }

protected:
    void TearDown() override {
        // The fault is global to the file layer and would otherwise still be armed during the base
        // class's cleanup and the next test.
        engine::FileIO::ClearWriteFault();
        ShopFixture::TearDown();
    }

    void Start() {
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        // The same seed makes a random roll come out alike in every run. Without it
        // SkinRolledForCoins could unlock another skin than the reference run did, and a whole
        // save would look like a partial one.
        engine::Random::Seed(1234);
        // One folder serves all runs of a test, so the save left by the previous run has to go
        // first.
        for (auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry.path());
        GameTool::RegisterGameScenes();
        Night::RegisterPopupTemplates();
        Shop::RegisterScreens();
        engine::AdScript::SetMode("fill");
        // The authored remote values, with a bonus for every earned ad.
        std::ifstream in(std::string(std::getenv("NC_CONTENT_DIR")) + "/remote_defaults.json");
        nlohmann::json remote = nlohmann::json::parse(in);
        // With the bonus an earned ad can change diamonds as well as coins, which gives a save two
        // parts that a failure could separate.
        remote["GameRemote"]["BonusDiamondRewardAds"] = 3;
        folder.Write("remote.json", remote.dump());
        // Has to be in place before StartHome, which already waits for the remote read.
        engine::Application::SetSetting("remote-config", folder.File("remote.json"));
        StartHome(Rows{}, kNow);  // every screen of the game's table
        auto firebase = Tollvar::FirebaseService::FirebaseRemote::Instance();
        // Up to 20 rounds, each waiting for the worker and then running a frame, so that the
        // remote values are in before the path is arranged.
        for (int i = 0; i < 20 && !firebase->IsFirebaseGetDataCompleted(); ++i) {
            firebase->WaitForWorker();
            Frames(1);
        }
        engine::Application::SetSetting("editor", "1");  // the editor's ads: earned at once
        profile->SetCoin(5000);
        profile->SetDiamond(500);
        profile->SetDataFake();
    }
    // The purse as the next start reads it.
    nlohmann::json NextStart(const std::set<eData>& keys) {
        // The failure belongs to the session that just ended; the next start works on good
        // storage.
        engine::FileIO::ClearWriteFault();
        // Drops the live session, so the values can only come from disk. The settings are given
        // anew after it, the data folder before GameData is added, because the component's data is
        // read right after that with no frame in between.
        engine::Application::Reset();
        engine::Application::SetHeadless(true);
        engine::Application::SetSetting("data-dir", folder.Path());
        auto fresh = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        nlohmann::json purse;
        GameDataSave::ForEachKey(fresh->Data, [&](eData key, const auto& field) {
            // Going through the engine's own writer turns fields of any type into JSON values that
            // compare with ==.
            if (keys.count(key)) purse[engine::EnumName(key)] = nlohmann::json::parse(engine::JsonCodec::Write(field).dump());
        });
        return purse;
    }
    // One run: the purse the next start reads after the decision with the fault at `k` (-1: no
    // decision at all; past the writes: no fault), and the writes the decision made.
    nlohmann::json Run(const Path& path, long k, bool act, long* writes = nullptr) {
        Start();
        path.arrange(*this);
        // Counted from here, after the arranging, so the saves made while setting up the screen
        // are neither counted nor hit by the fault.
        long start = engine::FileIO::WriteCount();
        // The first k writes succeed: 0 fails the very first one, 1 lets one through.
        if (k >= 0) engine::FileIO::FailWritesAfter(k);
        if (act) {
            engine::LogCapture quiet;
            path.act(*this);
            // Saves that follow the press a few frames later still fall under the fault and into
            // the count.
            Frames(10);
        }
        // Taken before NextStart, whose own file work is no part of the decision.
        if (writes) *writes = engine::FileIO::WriteCount() - start;
        return NextStart(path.purse);
    }

    template <class T>
    engine::Ref<T> Open(eUIName name, const BaseUI::Args& args = {}) {
        auto screen = Show<T>(name, args);
        // Half a second for the screen to open and settle before a step uses it.
        Frames(30);
        return screen;
    }
    // Replaces piece 0 with a known reward, so RewardSpin(0) doesn't depend on the wheel's
    // authored table.
    engine::Ref<SpinPopup> Wheel(RewardConfig row) {
        auto popup = Open<SpinPopup>(eUIName::SpinPopup);
        popup->itemSpinDataInfo[0] = row;
        return popup;
    }
    static RewardConfig Coins(int amount) {
        RewardConfig row;
        row.rewardType = RewardType::Item;
        row.itemResourceType = ItemResourceType::Coin;
        row.listRewardValue = {amount};
        return row;
    }
    // Sets the card up again with prices made here instead of the remote ones. The flag chooses
    // between paying for each play and paying once to unlock.
    engine::Ref<ItemSelectModeController> Card(int row, bool payPerPlay) {
        auto home = Open<HomeMenu>(eUIName::HomeMenu);
        auto config = std::make_shared<Tollvar::FirebaseService::SelectModeConfig>();
        config->UseDiamondPlayMode = payPerPlay;
        // Both lists go by row: for row 1, the one the mode paths use, 20 diamonds to unlock or 2
        // a play, well within the purse of 500.
        config->DiamondUnlockNight = {0, 20, 30, 40, 50, 60, 0};
        config->DiamondPlayMode = {0, 2, 2, 3, 3, 3, 0};
        auto card = home->listItemSelectModeControl[size_t(row)];
        card->oderMode = row;
        card->SetupStart(row, config);
        return card;
    }
    static void DailyAt(LedgerPathsTest& t, int index);
    // Arranging and pressing are separate calls that share no variables, so the press looks up the
    // open screen again by name.
    template <class T>
    static engine::Ref<T> Current(eUIName name) {
        return CanvasManager::Instance()->FindEnabling(name).template As<T>();
    }
};

// Only the keys in a path's set are compared. A key that a decision changes but its set lacks
// would go unchecked, so a new path needs all of its keys listed.
const std::set<eData> kMoney{eData::Coin, eData::Diamond};
const std::set<eData> kSkins{eData::Coin, eData::Diamond, eData::ListSkinUnlockedID, eData::SkinSelectedID,
                             eData::ListSkinAdsProgressData};
const std::set<eData> kPets{eData::Coin, eData::Diamond, eData::ListPetUnlocked, eData::PetIdSelected,
                            eData::ListPetAdsProgressData};
// The claim's date and day index are here along with the rewards: coins saved without the claim,
// or the claim without the coins, count as a partial save.
const std::set<eData> kDaily{eData::Coin,          eData::Diamond,        eData::ListSkinUnlockedID,
                             eData::SkinSelectedID, eData::IndexOfDayDaily, eData::DayClamReward,
                             eData::YearClamReward, eData::Day};
const std::set<eData> kModes{eData::Diamond, eData::CurrentNight, eData::ListLevelPlayInfoData};

const std::vector<LedgerPathsTest::Path>& LedgerPathsTest::Paths() {
    using T = LedgerPathsTest;
    // Built on first use, which comes before any test runs, since the test names are taken from
    // it. An entry's position is its test parameter.
    static const std::vector<Path> paths = {
        {"WheelPieceTakenSingle", kMoney, [](T& t) { t.Wheel(Coins(500))->RewardSpin(0); },
         [](T&) { Current<SpinPopup>(eUIName::SpinPopup)->GetItRewardButtonClick(); }},
        {"WheelPieceDoubledByAnAd", kMoney, [](T& t) {
             t.Wheel(Coins(500))->RewardSpin(0);
         },
         [](T&) { Current<SpinPopup>(eUIName::SpinPopup)->GetX2RewardButtonClick(); }},
        {"WheelSkinWon", kSkins, [](T& t) {
             RewardConfig row;
             row.rewardType = RewardType::Skin;
             // A skin that is still locked, so that winning it changes the purse. Here the landing
             // itself is the decision, so arranging only places the row; the coin pieces land
             // first and are decided by the button.
             row.listRewardValue = {t.profile->ListIdSkinLock().front()};
             t.Wheel(row);
         },
         [](T&) { Current<SpinPopup>(eUIName::SpinPopup)->RewardSpin(0); }},
        {"WheelSpinByAd", kMoney, [](T& t) { t.Open<SpinPopup>(eUIName::SpinPopup); },
         [](T&) { Current<SpinPopup>(eUIName::SpinPopup)->SpinButtonClick(true); }},
        {"DailyCoinDay", kDaily, [](T& t) { DailyAt(t, 1); },
         [](T&) { Current<DailyRewardPopup>(eUIName::DailyRewardPopup)->ClickClaimButton(); }},
        {"DailySkinDay", kDaily, [](T& t) { DailyAt(t, 2); },
         [](T&) { Current<DailyRewardPopup>(eUIName::DailyRewardPopup)->ClickClaimButton(); }},
        {"DailySeventhDay", kDaily, [](T& t) { DailyAt(t, 6); },
         [](T&) { Current<DailyRewardPopup>(eUIName::DailyRewardPopup)->ClickClaimButton(); }},
        {"SkinForDiamonds", kSkins, [](T& t) {
             auto shop = t.Open<SkinPopup>(eUIName::SkinPopup);
             shop->OpenTabClick(1);
             shop->selectedSkin = 5;
         },
         [](T&) { Current<SkinPopup>(eUIName::SkinPopup)->UnlockWithDiamond(); }},
        {"SkinRolledForCoins", kSkins, [](T& t) { t.Open<SkinPopup>(eUIName::SkinPopup)->OpenTabClick(2); },
         [](T&) { Current<SkinPopup>(eUIName::SkinPopup)->RandomClick(); }},
        {"SkinByItsLastAd", kSkins, [](T& t) {
             auto shop = t.Open<SkinPopup>(eUIName::SkinPopup);
             shop->OpenTabClick(0);
             // Two of the three ads are watched while arranging, so their progress is already
             // saved and the press is the third, which unlocks the skin.
             shop->itemSkinRamdomPage0[0]->SellectClick();  // skin 1: 3 ads
             shop->UnlockWithAds();
             shop->UnlockWithAds();
         },
         [](T&) { Current<SkinPopup>(eUIName::SkinPopup)->UnlockWithAds(); }},
        {"SkinShopCoinsForAnAd", kMoney, [](T& t) { t.Open<SkinPopup>(eUIName::SkinPopup); },
         [](T&) { Current<SkinPopup>(eUIName::SkinPopup)->CoinAdsClick(); }},
        {"PetForDiamonds", kPets, [](T& t) {
             auto shop = t.Open<PetPopup>(eUIName::PetPopup);
             // Cells are found by pet id, so the path doesn't depend on their order in the shop.
             for (auto& cell : shop->itemPets)
                 if (cell->idPet == 3) cell->SellectClick();
         },
         [](T&) { Current<PetPopup>(eUIName::PetPopup)->UnlockWithDiamond(); }},
        {"PetByItsLastAd", kPets, [](T& t) {
             auto shop = t.Open<PetPopup>(eUIName::PetPopup);
             for (auto& cell : shop->itemPets)
                 if (cell->idPet == 0) cell->SellectClick();  // 3 ads
             // As with the skin, two of three ads are done beforehand and the press is the last.
             shop->UnlockWithAds();
             shop->UnlockWithAds();
         },
         [](T&) { Current<PetPopup>(eUIName::PetPopup)->UnlockWithAds(); }},
        {"NewSkinByAnAd", kSkins, [](T& t) { t.Open<NewSkinPopup>(eUIName::NewSkinPopup); },
         [](T&) { Current<NewSkinPopup>(eUIName::NewSkinPopup)->GetAdsButtonClick(); }},
        {"NewSkinDiamondsByAnAd", kSkins, [](T& t) {
             // With every skin owned the popup has none left to offer, which sends the same button
             // down its other branch.
             for (int id : t.profile->ListIdSkinLock()) t.profile->UnlockSkin(id);
             t.Open<NewSkinPopup>(eUIName::NewSkinPopup);
         },
         [](T&) { Current<NewSkinPopup>(eUIName::NewSkinPopup)->GetAdsButtonClick(); }},
        {"ModeUnlockedForDiamonds", kModes, [](T& t) {
             // A fresh profile starts with the victory rule on; this path needs it off so that the
             // card is unlocked by diamonds.
             t.profile->SetCheckVictoryUnlockMode(false);
             t.Card(1, false);
         },
         [](T&) { HomeMenu::Instance()->listItemSelectModeControl[1]->SelectModeButtonClick(ModeGameType::Night2); }},
        {"ModePlayPaidWithDiamonds", kModes, [](T& t) { t.Card(1, true); },
         [](T&) { HomeMenu::Instance()->listItemSelectModeControl[1]->SelectModeButtonClick(ModeGameType::Night2); }},
        {"VictoryTakenSingle", kMoney, [](T& t) { t.Open<Night::WinPopupController>(eUIName::VictoryPopup); },
         [](T&) { Current<Night::WinPopupController>(eUIName::VictoryPopup)->NoThanksButtonClick(); }},
        {"VictoryMultipliedWithDiamondsByAnAd", kMoney, [](T& t) {
             t.Open<Night::WinPopupController>(eUIName::VictoryPopup);
         },
         [](T&) { Current<Night::WinPopupController>(eUIName::VictoryPopup)->RewardCoinButtonWithDiamonClick(); }},
        {"RaceVictoryDoubledByAnAd", kMoney, [](T& t) {
             t.Open<Night::WinModeRunTopDownPopup>(eUIName::WinModeRunTopDownPopup);
         },
         [](T&) { Current<Night::WinModeRunTopDownPopup>(eUIName::WinModeRunTopDownPopup)->RewardCoinButtonClick(); }},
        {"ReviveByAnAd", kMoney, [](T& t) { t.Open<Night::RevivePopup>(eUIName::RevivePopup); },
         [](T&) { Current<Night::RevivePopup>(eUIName::RevivePopup)->ReviveClick(); }},
        {"MoreTimeByAnAd", kMoney, [](T& t) { t.Open<Night::MoreTimePopup>(eUIName::MoreTimePopup); },
         [](T&) { Current<Night::MoreTimePopup>(eUIName::MoreTimePopup)->GetAdsButtonClick(); }},
        {"BoosterTrialByAnAd", kMoney, [](T& t) { t.Open<Night::ShopBoosterPopup>(eUIName::SkillPopup); },
         [](T&) { Current<Night::ShopBoosterPopup>(eUIName::SkillPopup)->listItem[0]->TryButtonClick(); }},
    };
    return paths;
}

void LedgerPathsTest::DailyAt(LedgerPathsTest& t, int index) {
    // Set before the popup opens, so that it is built for this day. The index counts from 0: the
    // seventh day is 6.
    t.profile->SetIndexOfDayDaily(index);
    t.Open<DailyRewardPopup>(eUIName::DailyRewardPopup);
}

class EveryPath : public LedgerPathsTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryPath, AStorageFailureAfterAnyWriteLeavesThePurseBeforeOrAfterTheWholeDecision) {
    const Path& path = Paths()[size_t(GetParam())];
    // Includes whatever arranging the screen saved, so the two reference purses differ by the
    // decision alone.
    nlohmann::json before = Run(path, -1, false);
    long writes = 0;
    nlohmann::json after = Run(path, -1, true, &writes);
    // If both were equal, an untouched purse would pass at every k and the test would prove
    // nothing.
    ASSERT_NE(before, after) << "the decision changed nothing";
    ASSERT_GE(writes, 1);
    // k stops below the write count because k equal to it would fail nothing. A decision with 3
    // writes is run with k at 0, 1 and 2, five runs with the two references.
    for (long k = 0; k < writes; ++k) {
        SCOPED_TRACE("the write after " + std::to_string(k) + " fails");
        nlohmann::json read = Run(path, k, true);
        EXPECT_TRUE(read == before || read == after) << "read " << read.dump() << "\nbefore " << before.dump()
                                                     << "\nafter " << after.dump();
    }
}

// The end of the range is exclusive, so 0 to 22 covers the 23 paths. A path added to the table
// runs only once this number is raised, and a number past the table's size would index beyond its
// end.
INSTANTIATE_TEST_SUITE_P(Ledger, EveryPath, ::testing::Range(0, 23), [](const auto& info) {
    return LedgerPathsTest::PathName(info.param);
});

}  // namespace

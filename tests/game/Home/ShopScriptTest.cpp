/*
 * Plays whole shop visits through the automation script instead of the popups' members, so that
 * screen names, clicks on named objects and the profile dump are covered together. SetUp installs
 * an offscreen renderer and loads the home scene; Run then steps the application one frame at a
 * time until the script is done. The script's dump command writes JSON files, and the tests read
 * their results from those after Run returns.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Data/Profile/GameData.h"
#include "GameTool/Screens/CanvasManager.h"
#include "Boot/GameScenes.h"
#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/EnumNames.h"
#include "engine/time/Time.h"
#include "engine/net/Reachability.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/AnalyticsService.h"
#include "engine/services/ads/AdScript.h"
#include "support/EngineTest.h"
#include "support/RunApp.h"
#include "support/TempFolder.h"

using namespace GameTool;

namespace {

// The game headless from the home scene, driven by an automation script with the program's own
// commands, plus `push NAME` (a screen by its eUIName, as the home screen's shop buttons do).
// Screenshots go to the test's folder, or to NC_SHOP_SHOTS when that names a folder.
class ShopScriptTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The data folder, network and ad settings are made before the scene loads, so that the
        // game starts with them and its files stay in the test's own folder.
        settings.Setting(TestSettings::kDataDir, folder.Path());
        settings.AnalyticsFile(false);
        settings.Reachable(true);
        // No ad arrives in these runs, so the scripts use only purchases with currency and the
        // close button.
        settings.AdMode(TestSettings::kAdsNoFill);
        engine::RenderSystem::Install(std::make_unique<engine::OffscreenRenderer>());
        RegisterGameScenes();
        engine::SceneManager::LoadScene("HomeScene");
        Frames(30);
    }
    void TearDown() override {
        // The renderer was installed after the base SetUp, so it goes before the base TearDown.
        engine::RenderSystem::Shutdown();
        EngineTest::TearDown();
    }
    std::string Shot(const std::string& name) const {
        const char* dir = std::getenv("NC_SHOP_SHOTS");
        // An unset variable or a path that is no folder falls back to the test's folder. The null
        // check comes first because a path cannot be built from a null pointer.
        return dir && std::filesystem::is_directory(dir) ? std::string(dir) + "/" + name : folder.File(name);
    }
    // Runs the script to its end; false (with the error) when a line fails.
    void Run(const std::string& text) {
        // A script that does not load, a failing line or a run past the frame limit is a fatal
        // test failure. It ends Run but not the test that called it.
        app::ScriptRunner runner;
        std::string error;
        ASSERT_TRUE(runner.Load(text, error)) << error;
        app::ScriptCommands::Install(runner);
        runner.SetHandler("push", [](const std::vector<std::string>& a) -> std::string {
            // A wrong number of arguments and an unknown name both end up as nullopt, so one
            // message answers both. The handler returns an error text, and an empty one means
            // success.
            auto name = a.size() == 1 ? engine::EnumParse<eUIName>(a[0]) : std::nullopt;
            if (!name) return "needs a screen name";
            // Asks whether the canvas manager exists before reaching for its instance.
            if (!CanvasManager::IsInstanceValid() || CanvasManager::Instance()->Push(*name) == nullptr)
                return "cannot show " + a[0];
            return "";
        });
        // At most 3600 frames, so a script that never finishes fails the check after the loop
        // instead of hanging.
        for (int i = 0; i < 60 * 60 && !runner.Finished(); ++i) {
            // Waits run on unscaled time, so a change of the game's time scale does not stretch or
            // shorten them.
            ASSERT_TRUE(runner.BeforeFrame(engine::Time::UnscaledNow())) << runner.Error();
            engine::Application::Frame(engine::Application::kHeadlessFrame);
        }
        ASSERT_TRUE(runner.Finished());
    }
    TempFolder folder;
};

TEST_F(ShopScriptTest, TheSkinShopSellsASkinForCoinsAndThePetShopAPetForDiamonds) {
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->Name(), "HomeScene");
    auto profile = GameData::Instance();
    profile->SetCurrency(ItemResourceType::Coin, 2000);
    profile->SetCurrency(ItemResourceType::Diamond, 100);
    // The pet shop is opened by a button inside the skin shop, which covers the way between the
    // two. Both purchases are the first of their kind and cost the lowest ladder price: 2000 - 500
    // leaves 1500 coins, and 100 - 30 leaves 70 diamonds.
    Run("push SkinPopup\n"
        "wait 1\n"
        "click SkinCell1_1\n"
        "wait 0.5\n"
        "screenshot " + Shot("skin_shop_ads.png") + "\n"
        "click TabCoins\n"
        "wait 1\n"
        "screenshot " + Shot("skin_shop.png") + "\n"
        "click RandomCoin\n"
        "wait 2.5\n"
        "screenshot " + Shot("skin_shop_rolled.png") + "\n"
        "dump " + folder.File("skin.json") + "\n"
        "click PetShop\n"
        "wait 1\n"
        "click PetCell2_0\n"
        "wait 0.5\n"
        "screenshot " + Shot("pet_shop.png") + "\n"
        "click BuyDiamond\n"
        "wait 1\n"
        "dump " + folder.File("pet.json") + "\n");
    auto skin = ReadJson(folder.File("skin.json"));
    ASSERT_TRUE(skin.is_object());
    EXPECT_EQ(skin["scene"], "HomeScene");
    auto skinProfile = skin["profile"];
    int worn = skinProfile["SkinSelectedID"];
    EXPECT_TRUE(worn >= 9 && worn <= 11) << worn;  // a skin of the coin page
    auto unlocked = skinProfile["ListSkinUnlockedID"];
    EXPECT_NE(std::find(unlocked.begin(), unlocked.end(), worn), unlocked.end()) << unlocked.dump();
    EXPECT_EQ(skinProfile["Coin"], 1500);
    auto pet = ReadJson(folder.File("pet.json"))["profile"];
    EXPECT_EQ(pet["PetIdSelected"], 3);
    auto pets = pet["ListPetUnlocked"];
    EXPECT_NE(std::find(pets.begin(), pets.end(), 3), pets.end()) << pets.dump();
    EXPECT_EQ(pet["Diamond"], 70);
}

TEST_F(ShopScriptTest, TheNewSkinPopupOffersALockedSkinAndClosesAfterItsDelay) {
    // The wait of 3.5 s outlasts the 3 s after which the close button appears; an earlier click
    // would find no button to press.
    Run("push NewSkinPopup\n"
        "wait 3.5\n"
        "screenshot " + Shot("new_skin.png") + "\n"
        "click NewSkinPopup/Content/Close\n"
        "wait 1\n"
        "dump " + folder.File("closed.json") + "\n");
    auto dump = ReadJson(folder.File("closed.json"));
    EXPECT_FALSE(CanvasManager::Instance()->IsShowing(eUIName::NewSkinPopup)) << dump["screens"].dump();
    int offered = dump["profile"]["ListIdSkinVictoryProgressDisplayed"][0];
    // Skin 0 is owned from the start, so it cannot be the one offered.
    EXPECT_TRUE(offered >= 1 && offered <= 11) << offered;
}

}  // namespace

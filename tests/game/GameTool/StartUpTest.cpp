/*
 * Runs start-ups against a temporary data folder and checks the key files they leave behind. One
 * test loads the splash scene directly; the other runs the whole program twice in this process and
 * edits the folder in between. The second run must therefore take its state from disk, including
 * files that are missing or unreadable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/CommandLine.h"
#include "Data/Profile/GameData.h"
#include "app/DesktopApp.h"
#include "Boot/GameScenes.h"
#include "GameTool/PersistentRoot.h"
#include "SaveFixture.h"
#include "engine/core/SceneManager.h"

using namespace GameTool;

class StartUpTest : public SaveFixture {
protected:
    // Runs the program in this process as the command line would, one second headless.
    int RunProgram(std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--seconds", "1", "--data-dir", folder.Path(),
                                         "--device-id", kDevice};
        // Extra arguments go after the fixed ones, so a test can add an option such as
        // --dump-state without restating the rest.
        args.insert(args.end(), extra.begin(), extra.end());
        auto parsed = app::CommandLine::Parse(args);
        // EXPECT rather than ASSERT, since a GoogleTest ASSERT can be used only in functions that
        // return void.
        EXPECT_TRUE(parsed.ok) << parsed.error;
        return app::DesktopApp::Run(parsed.options);
    }
};

TEST_F(StartUpTest, TheSplashSceneLoadsEveryKeyUnderThePersistentRoot) {
    RegisterGameScenes();
    ASSERT_TRUE(engine::SceneManager::LoadScene("SplashScene"));
    auto data = GameData::Instance();
    ASSERT_TRUE(data != nullptr);
    EXPECT_TRUE(data->GetGameObject()->GetComponentInParent<PersistentRoot>() != nullptr);
    EXPECT_EQ(data->Data.PlayerName, "Player #4587");
    EXPECT_EQ(KeyFiles().size(), 62u);
}

TEST_F(StartUpTest, KeysSurviveRestartsAndDamagedOrDeletedFilesComeBackAsDefaults) {
    ASSERT_EQ(RunProgram(), 0);
    auto first = KeyFiles();
    // The first run has written the full set of files, so each edit below touches a file that
    // already exists.
    ASSERT_EQ(first.size(), 62u);

    // Between starts: a saved balance, a deleted key file and a garbage one.
    WritePlain(eData::Coin, R"({"value":321})");
    WritePlain(eData::PlayerName, R"({"value":"Mara"})");
    std::filesystem::remove(folder.File(NameOf(eData::Diamond)));
    folder.Write(NameOf(eData::ListSkinUnlockedID), "\x01\x02garbage\xFE");

    std::string dump = folder.File("dump.json");
    ASSERT_EQ(RunProgram({"--dump-state", dump}), 0);
    EXPECT_EQ(Plain(eData::Coin), R"({"value":321})");
    EXPECT_EQ(Plain(eData::PlayerName), R"({"value":"Mara"})");
    EXPECT_EQ(Plain(eData::Diamond), R"({"value":0})");
    EXPECT_EQ(Plain(eData::ListSkinUnlockedID), R"({"value":[0]})");
    // The unreadable file is kept beside the new one under a .bad name, while the key itself
    // starts again from its default.
    EXPECT_TRUE(Has(NameOf(eData::ListSkinUnlockedID) + ".bad"));

    // The dump shows what the running program held in memory, which the file checks above cannot
    // tell.
    auto profile = nlohmann::json::parse(std::ifstream(dump))["profile"];
    EXPECT_EQ(profile["Coin"], 321);
    EXPECT_EQ(profile["PlayerName"], "Mara");
    EXPECT_EQ(profile["ListSkinUnlockedID"], nlohmann::json::array({0}));
}

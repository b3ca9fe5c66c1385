#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "ContentFolder.h"
#include "Boot/GameContentCheck.h"
#include "GameTool/Content/ContentCheck.h"
#include "Night/Level/LevelData.h"
#include "support/RunApp.h"

namespace {
// A broken copy of the content that the program itself loads, through its content folder setting.
class BrokenTableRun : public ContentFolder {
protected:
    void SetUp() override {
        ContentFolder::SetUp();
        settings.Env(TestSettings::kContentDirEnv, folder_.string());
    }

    std::string Text(const std::string& file) const {
        std::ifstream in(folder_ / file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Replaces the first `from` in the file's text.
    void Replace(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = Text(file);
        auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        WriteText(file, text.replace(at, from.size(), to));
    }

    // Checks the content, then starts the game on it: the check names the problems and fails,
    // and the game still starts, with the profile loaded.
    void ExpectCheckedAndPlayable(const std::vector<std::string>& lines) {
        AppRun check = RunApp("--check-content");
        EXPECT_EQ(check.status, 1) << check.output;
        for (auto& line : lines) EXPECT_NE(check.output.find(line), std::string::npos) << line << "\n" << check.output;

        TempFolder data;
        AppRun run = RunApp("--headless --frames 10 --device-id d --data-dir " + data.Path() +
                            " --dump-state " + (data / "dump.json"));
        ASSERT_EQ(run.status, 0) << run.output;
        for (auto& line : lines) EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
        nlohmann::json profile = ReadJson(data / "dump.json")["profile"];
        ASSERT_TRUE(profile.is_object());
        EXPECT_EQ(profile["Coin"], 0);
        EXPECT_EQ(profile["ListSkinUnlockedID"], nlohmann::json::array({0}));
    }
};
}  // namespace

TEST_F(BrokenTableRun, NumbersOutOfRangeAreReportedByFieldAndTheRestOfTheTableReads) {
    Replace("tables/skins.json", R"("id": 0,)", R"("id": 1e400,)");
    Replace("tables/skins.json", R"("id": 1,)", R"("id": 3.5e12,)");
    Replace("tables/pets.json", R"("id": 2,)", R"("id": -1e999,)");
    ExpectCheckedAndPlayable({"tables/skins.json: listSkinResource[0].id: number out of range",
                              "tables/skins.json: listSkinResource[1].id: number out of range",
                              "tables/pets.json: listPetResource[2].id: number out of range"});
    // Only those fields were lost: the rows around them still read.
    GameTool::ContentReport report = Boot::GameContentCheck::ForGame().Collect();
    for (auto& p : report.Problems()) EXPECT_NE(p.Line().find("number out of range"), std::string::npos) << p.Line();
}

// 4,096 cabinets more on the start point's cell: the check names the level and the night's load
// refuses it as it refuses a missing level.
TEST_F(BrokenTableRun, ALevelPastTheMarkerLimitIsRefusedByTheCheckAndAtLoad) {
    nlohmann::json level = Read("levels/Level_1.json");
    nlohmann::json cabinet = {{"kind", "cabinet"}, {"at", level["markers"][0]["at"]}};
    for (int i = 0; i < 4096; ++i) level["markers"].push_back(cabinet);
    Write("levels/Level_1.json", level);
    std::string line = "levels/Level_1.json: markers: " + std::to_string(level["markers"].size()) +
                       " entries; at most 4096; the level is refused";
    AppRun check = RunApp("--check-content");
    EXPECT_EQ(check.status, 1) << check.output;
    EXPECT_NE(check.output.find(line), std::string::npos) << check.output;
    engine::LogCapture log;
    EXPECT_FALSE(Night::LevelData::Load(1).has_value());
    EXPECT_TRUE(log.Contains(line));
}

TEST_F(BrokenTableRun, ATableThatDoesNotParseIsNamedAndTheGameGoesOnWithItsDefaults) {
    WriteText("tables/skins.json", "{\"listSkinResource\": [{\"id\": 0,");
    WriteText("tables/missions.json", "[\"not\", \"an object\"]");
    ExpectCheckedAndPlayable({"tables/skins.json: not valid JSON", "tables/missions.json: expected a JSON object"});
}

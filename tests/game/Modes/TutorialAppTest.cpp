#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/GameTool/SaveFixture.h"
#include "support/RunApp.h"

namespace {

// The desktop program headless, seed 7. The room's cells are 1 unit; the player's figure starts
// at (0, -4) and walks 8 units a second: the key is at (0, 5), the delivery ring at (0, -7), the
// task station at (-3, 2) and the captain at (3, 2).
class TutorialAppTest : public SaveFixture {
protected:
    void PrepareNight(int night) { WritePlain(GameTool::eData::CurrentNight, "{\"value\":" + std::to_string(night) + "}"); }
    // Nights 0 to 2 unlocked, none played yet (a fresh profile has the task and blood cards locked).
    void UnlockFirstNights() {
        std::string list = "[";
        for (int night = 0; night < 10; ++night) {
            if (night) list += ",";
            list += "{\"levelUnlocked\":" + std::string(night < 3 ? "true" : "false") + ",\"levelId\":" + std::to_string(night) +
                    ",\"playCount\":0,\"victoryCount\":0,\"loseCount\":0,\"deadCount\":0,\"reviveCount\":0,"
                    "\"skipCount\":0,\"score\":0}";
        }
        WritePlain(GameTool::eData::ListLevelPlayInfoData, "{\"value\":" + list + "]}");
    }
    AppRun Run(const std::string& script, const std::string& scene = "") {
        {
            std::ofstream out(folder / "run.script");
            out << script << "quit\n";
        }
        std::string start = scene.empty() ? "" : " --scene " + scene;
        return RunApp("--headless --seed 7" + start + " --device-id " + std::string(kDevice) + " --data-dir " + folder.Path() +
                      " --script " + (folder / "run.script"));
    }
    std::string Dump(const std::string& name) { return "dump " + (folder / (name + ".json")) + "\n"; }
    nlohmann::json Read(const std::string& name) { return ReadJson(folder / (name + ".json")); }
    static int StepOf(const nlohmann::json& dump) { return dump["tutorial"]["step"].get<int>(); }
};

}  // namespace

TEST_F(TutorialAppTest, FromHomeEachOfTheFirstThreeCardsLeadsToItsLesson) {
    const char* lessons[] = {"keys", "task", "blood"};
    for (int night = 0; night < 3; ++night) {
        SCOPED_TRACE(night);
        for (const auto& name : Files()) std::filesystem::remove(folder / name);
        UnlockFirstNights();
        auto run = Run("wait 8\nclick OkButton\nwait 1\nclick ModeNight" + std::to_string(night + 1) + "\nwait 4\n" + Dump("lesson"));
        ASSERT_EQ(run.status, 0) << run.output;
        auto lesson = Read("lesson");
        EXPECT_EQ(lesson["scene"], "TutorialScene") << run.output;
        EXPECT_EQ(lesson["tutorial"]["lesson"], lessons[night]);
        EXPECT_EQ(lesson["profile"]["CurrentNight"], night);
        EXPECT_EQ(lesson["profile"]["ListLevelPlayInfoData"][night]["playCount"], 1) << "raised before the lesson";
    }
}

TEST_F(TutorialAppTest, TimedAxisMovesFinishTheKeyLessonAndLandInTheNight) {
    PrepareNight(0);
    // The tour ends at 20 s; 1.2 s up onto the key; the bird kills the standing player, the
    // revive comes 8 s later; the dropped key is taken again, then down through the ring.
    auto run = Run("wait 20.2\n" + Dump("tour") + "axis 0 1\nwait 1.2\naxis 0 0\nwait 0.2\n" + Dump("picked") +
                       "wait 16\n" + Dump("revived") + "axis 0 -1\nwait 2.4\naxis 0 0\nwait 0.5\n" + Dump("delivered") +
                       "wait 6\n" + Dump("night"),
                   "TutorialScene");
    ASSERT_EQ(run.status, 0) << run.output;
    auto tour = Read("tour"), picked = Read("picked"), revived = Read("revived"), delivered = Read("delivered");
    EXPECT_EQ(StepOf(tour), 8);
    EXPECT_TRUE(tour["tutorial"]["joystick"]);
    EXPECT_GE(StepOf(picked), 9) << picked["tutorial"].dump();
    EXPECT_FALSE(picked["tutorial"]["joystick"]);
    EXPECT_EQ(StepOf(revived), 13) << revived["tutorial"].dump();
    EXPECT_FALSE(revived["tutorial"]["playerDead"]);
    EXPECT_TRUE(delivered["tutorial"]["objective"]["completed"]) << delivered["tutorial"].dump();
    EXPECT_EQ(Read("night")["scene"], "GamePlayMenu");
}

TEST_F(TutorialAppTest, TheTaskLessonIsFinishedByPointerThroughTheWaterJug) {
    PrepareNight(1);
    // 0.8 s up and left into the station; the spotlit USE button; the REPLACE button of the jug
    // popup, then 3 s of filling.
    auto run = Run("wait 17.2\n" + Dump("tour") + "axis -0.447 0.894\nwait 0.8\naxis 0 0\nwait 0.3\n" + Dump("station") +
                       "click MissionButton\nwait 0.8\npointer down 540 460\npointer up 540 460\nwait 4.5\n" + Dump("done") +
                       "wait 20\n" + Dump("night"),
                   "TutorialScene");
    ASSERT_EQ(run.status, 0) << run.output;
    auto tour = Read("tour"), station = Read("station"), done = Read("done");
    EXPECT_EQ(StepOf(tour), 7);
    EXPECT_EQ(StepOf(station), 8) << station["tutorial"].dump();
    EXPECT_EQ(station["tutorial"]["objective"]["activeMission"], "ReplaceWaterJug");
    EXPECT_NE(run.output.find("Task completed: ReplaceWaterJug"), std::string::npos) << run.output;
    EXPECT_GE(StepOf(done), 9) << done["tutorial"].dump();
    EXPECT_EQ(done["tutorial"]["objective"]["station"], "done");
    EXPECT_EQ(Read("night")["scene"], "GamePlayMenu");
}

TEST_F(TutorialAppTest, TheBloodLessonTakesTheBloodTwiceAndLandsInTheNight) {
    PrepareNight(2);
    // 0.8 s up and right onto the captain; KrondoBront kills the standing player; 9 s later the
    // captain stands again where the revived player lies and gives its blood; 1.3 s to the ring.
    auto run = Run("wait 19.2\n" + Dump("tour") + "axis 0.447 0.894\nwait 0.8\naxis 0 0\nwait 0.3\n" + Dump("touched") +
                       "wait 16\n" + Dump("again") + "axis -0.316 -0.949\nwait 1.3\naxis 0 0\nwait 0.5\n" + Dump("delivered") +
                       "wait 6\n" + Dump("night"),
                   "TutorialScene");
    ASSERT_EQ(run.status, 0) << run.output;
    auto tour = Read("tour"), touched = Read("touched"), again = Read("again"), delivered = Read("delivered");
    EXPECT_EQ(StepOf(tour), 7);
    EXPECT_GE(StepOf(touched), 8) << touched["tutorial"].dump();
    EXPECT_EQ(StepOf(again), 13) << again["tutorial"].dump();
    EXPECT_EQ(delivered["tutorial"]["objective"]["blood"], "6/6") << delivered["tutorial"].dump();
    EXPECT_EQ(Read("night")["scene"], "GamePlayMenu");
}

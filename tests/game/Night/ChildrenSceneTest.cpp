#include <gtest/gtest.h>

#include "Night/Children/ChildrenAI.h"
#include "Night/Children/ChildrenController.h"
#include "GameTool/Audio/AudioManager.h"
#include "game/Night/NightSceneFixture.h"

// The children roaming scene, reached by name.
class ChildrenSceneTest : public NightSceneTest {
protected:
    void Open(int night) {
        WritePlain(eData::CurrentNight, "{\"value\":" + std::to_string(night) + "}");
        GameTool::RegisterGameScenes();
        ASSERT_TRUE(engine::SceneManager::LoadScene("MapChildrenScene"));
        Seconds(0.5f);
        ASSERT_TRUE(ChildrenController::IsInstanceValid());
    }
    static std::vector<engine::Ref<ChildrenAI>> Figures() {
        std::vector<engine::Ref<ChildrenAI>> out;
        for (auto& c : ChildrenController::Instance()->listCharacter)
            if (auto f = c->GetGameObject()->GetComponent<ChildrenAI>()) out.push_back(f);
        return out;
    }
};

TEST_F(ChildrenSceneTest, SixNamelessFiguresRoamBetweenFreeCells) {
    Open(0);
    auto level = ChildrenController::Instance();
    EXPECT_FALSE(level->listPosGrid.empty());
    auto figures = Figures();
    ASSERT_EQ(figures.size(), 6u);
    std::vector<engine::Vector3> before;
    for (auto& f : figures) {
        EXPECT_EQ(f->namePlayer, "");
        EXPECT_FALSE(f->boxCollision->Enabled()) << "solid only on night 3";
        EXPECT_EQ(f->state_machine, ChildrenAI::STATECHARACTER_MACHINE::MOVEAI);
        EXPECT_FLOAT_EQ(f->pathAgent->MaxSpeed(), 5.5f);
        before.push_back(f->GetTransform()->Position());
    }
    Seconds(3);
    int moved = 0;
    for (size_t i = 0; i < figures.size(); ++i)
        moved += (figures[i]->GetTransform()->Position() - before[i]).Magnitude() > 1 ? 1 : 0;
    EXPECT_GE(moved, 5);
    for (auto& f : figures) {
        bool onCell = false;
        for (auto& p : level->listPosGrid) onCell = onCell || (p - f->posMove).Magnitude() < 1e-4f;
        EXPECT_TRUE(onCell);
    }
}

TEST_F(ChildrenSceneTest, NightThreeMakesTheFiguresSolid) {
    Open(3);
    for (auto& f : Figures()) EXPECT_TRUE(f->boxCollision->Enabled());
}

// A saved night outside the four (a hand-edited or future profile) plays the key night in the
// children scene and in the night scene alike: each scene looks it up once and logs it once.
TEST_F(ChildrenSceneTest, ASavedNightOutsideTheFourPlaysTheKeyNightInBothScenesLoggedOnce) {
    auto music = [] {
        auto audio = GameTool::AudioManager::Instance();
        return audio->IsSameMusicClip(audio->GetAudioClip(GameTool::eMusicName::BgGameplayMode1));
    };
    {
        engine::LogCapture log;
        Open(7);
        Seconds(1);
        auto figures = Figures();
        EXPECT_EQ(figures.size(), 6u);
        for (auto& f : figures) EXPECT_FALSE(f->boxCollision->Enabled()) << "solid only on the race night";
        EXPECT_TRUE(music());
        EXPECT_EQ(log.CountContaining("saved CurrentNight 7"), 1);
    }
    {
        engine::LogCapture log;
        Start(7);
        Seconds(1.5f);
        auto night = Night();
        EXPECT_EQ(night["night"], 0);
        EXPECT_EQ(night["crew"].size(), 6u);
        EXPECT_EQ(night["target"], 6);
        EXPECT_EQ(night["keyCells"], 6);
        EXPECT_EQ(night["monsters"].size(), 1u);
        EXPECT_EQ(Hud()->slotItemList.size(), 6u);
        EXPECT_EQ(Hud()->avatarSloList.size(), 6u);
        EXPECT_TRUE(music());
        EXPECT_EQ(log.CountContaining("saved CurrentNight 7"), 1);
    }
    EXPECT_EQ(Plain(eData::CurrentNight), R"({"value":7})");
}

#include <gtest/gtest.h>

#include "Night/Children/ChildrenAI.h"
#include "Night/Children/ChildrenController.h"
#include "Data/Profile/GameData.h"
#include "GameTool/Audio/AudioManager.h"
#include "Night/Crew/PetController.h"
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

// Each figure starts as a crew figure does: it wears the mixed player skin of its drawn id.
TEST_F(ChildrenSceneTest, EveryFigureWearsItsMixedSkin) {
    Open(1);
    for (auto& f : Figures()) {
        EXPECT_EQ(f->path, "Char/B" + std::to_string(f->idSkin));
        auto* rig = f->skeleton->GetSkeleton();
        ASSERT_NE(rig, nullptr);
        ASSERT_NE(rig->GetSkin(), nullptr);
        EXPECT_EQ(rig->GetSkin()->Name(), f->path);
    }
}

// The first half of the figures (rounded down) get a pet from the pet table, which follows its
// owner about; the others have none.
TEST_F(ChildrenSceneTest, TheFirstHalfOfTheFiguresGetAPetThatFollowsThem) {
    Open(0);
    auto figures = Figures();
    ASSERT_EQ(figures.size(), 6u);
    int pets = int(GameTool::GameData::Instance()->petResourceData.listPetResource.size());
    for (size_t i = 0; i < figures.size(); ++i) {
        SCOPED_TRACE(i);
        auto pet = figures[i]->petControl;
        if (i >= 3) {
            EXPECT_TRUE(pet == nullptr);
            continue;
        }
        ASSERT_TRUE(pet != nullptr);
        EXPECT_TRUE(pet->GetGameObject()->ActiveInHierarchy());
        EXPECT_TRUE(pet->canFollow);
        EXPECT_EQ(pet->characterFollow.Get(), figures[i].Get());
        EXPECT_GE(pet->idPet, 0);
        EXPECT_LT(pet->idPet, pets);
    }
    Seconds(4);
    for (size_t i = 0; i < 3; ++i) {
        engine::Vector3 owner = figures[i]->GetTransform()->Position(), pet = figures[i]->petControl->GetTransform()->Position();
        EXPECT_LT((owner - pet).Magnitude(), 2.5f) << i;
    }
}

// The speed boost records the crew's boost from the profile's stats and the run's animation
// speed-up; a roaming figure keeps its pace.
TEST_F(ChildrenSceneTest, TheSpeedBoostRecordsTheProfilesStatsBoost) {
    Open(0);
    GameTool::GameData::Instance()->statsCharacter.skillplayer.plusSpeedMove = 4.5f;
    auto figure = Figures().front();
    figure->Accelation_Skill();
    Frames(1);
    EXPECT_FLOAT_EQ(figure->plusSpeed, 4.5f);
    EXPECT_FLOAT_EQ(figure->percentAnimSpeed, 0.5f);
    EXPECT_FLOAT_EQ(figure->pathAgent->MaxSpeed(), 5.5f);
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

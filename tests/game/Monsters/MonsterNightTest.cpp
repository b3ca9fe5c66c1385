#include <gtest/gtest.h>

#include <cstdlib>

#include "Boot/GameScenes.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Level/DummyController.h"
#include "Monsters/Hunters/BossHunter.h"
#include "Night/GameController.h"
#include "Night/Level/LevelController.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StateDump.h"
#include "game/GameTool/SaveFixture.h"

using namespace Night;

// The night scene headless on the fixed clock with the crew on main and no input.
class MonsterNightTest : public SaveFixture {
protected:
    void Start(int night, int seed) {
        WritePlain(GameTool::eData::CurrentNight, "{\"value\":" + std::to_string(night) + "}");
        GameController::previousMapMode2 = 1;
        GameTool::RegisterGameScenes();
        engine::Random::Seed(uint32_t(seed));
        ASSERT_TRUE(engine::SceneManager::LoadScene("GamePlayMenu"));
    }

    struct NightRun {
        int botsKilled = 0;             // in the whole run (monsters hunt on behind the result popups)
        int botsKilledWhileRunning = 0;  // before the night was won or lost
        float longestStop = 0;  // the longest time a monster could not move while the night ran
        size_t monsters = 0;
    };

    static int BotsKilled() {
        int n = 0;
        for (auto& c : LevelController::Instance()->listCharacter)
            if (c != nullptr && c->id_Player != 0 && c->isDead) ++n;
        return n;
    }

    // Plays the night until it is won or lost or `seconds` have passed.
    NightRun Play(float seconds) {
        NightRun run;
        std::vector<float> stopped;
        int endFrame = -1;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Frames(1);
            if (!GameController::IsInstanceValid() || !LevelController::IsInstanceValid()) continue;
            auto game = GameController::Instance();
            if (game->isWin || game->isLose) {
                if (endFrame < 0) {
                    endFrame = frame;
                    run.botsKilledWhileRunning = BotsKilled();
                }
                // The monsters hunt on behind the result popups; only the kills count now.
                if (BotsKilled() > 0) break;
                continue;
            }
            auto& monsters = LevelController::Instance()->listMonster;
            stopped.resize(monsters.size(), 0);
            run.monsters = monsters.size();
            for (size_t i = 0; i < monsters.size(); ++i) {
                stopped[i] = monsters[i] != nullptr && !monsters[i]->CanMove() ? stopped[i] + 1 / 60.f : 0;
                run.longestStop = std::max(run.longestStop, stopped[i]);
            }
        }
        run.botsKilled = BotsKilled();
        if (endFrame < 0) run.botsKilledWhileRunning = run.botsKilled;
        return run;
    }
};

// Nights 0 and 1 over 20 seeds: the night's monster kills at least one bot, and no monster stays
// unable to move for more than 5 s while the night runs.
TEST_F(MonsterNightTest, EveryNightMonsterKillsABotAndKeepsMoving) {
    for (int night : {0, 1}) {
        for (int seed = 1; seed <= 20; ++seed) {
            SCOPED_TRACE("night " + std::to_string(night) + " seed " + std::to_string(seed));
            SetUp();
            Start(night, seed);
            NightRun run = Play(55);
            EXPECT_EQ(run.monsters, 1u);
            EXPECT_GE(run.botsKilled, 1);
            EXPECT_LE(run.longestStop, 5.f);
            if (getenv("NC_MONSTER_FIGURES"))
                printf("night %d seed %d: %d bots killed (%d while running), longest stop %.2f s\n", night, seed,
                       run.botsKilled, run.botsKilledWhileRunning, run.longestStop);
            TearDown();
        }
    }
}

// Each night gets its monsters from the pool, at the level's spawn points, tagged "Boss", and they
// hunt without standing still for long (the race night keeps each to its room).
TEST_F(MonsterNightTest, EachNightSpawnsItsMonsters) {
    using GameTool::BossType;
    const std::vector<std::vector<BossType>> expected{{BossType::QuilloBird},
                                                      {BossType::Sivvy},
                                                      {BossType::KrondoBront},
                                                      {BossType::QuilloBird, BossType::KrondoBront, BossType::Sivvy}};
    for (int night = 0; night < 4; ++night) {
        SCOPED_TRACE(night);
        SetUp();
        Start(night, 7);
        NightRun run = Play(12);
        auto& monsters = LevelController::Instance()->listMonster;
        ASSERT_EQ(monsters.size(), expected[size_t(night)].size());
        for (size_t i = 0; i < monsters.size(); ++i) {
            ASSERT_TRUE(monsters[i] != nullptr);
            EXPECT_EQ(monsters[i]->typeBoss, expected[size_t(night)][i]);
            EXPECT_TRUE(monsters[i]->GetGameObject()->CompareTag("Boss"));
            EXPECT_EQ(monsters[i]->nightKind, GameTool::NightKind(night));
        }
        EXPECT_LE(run.longestStop, 5.f);
        TearDown();
    }
}

// The strikers' attack clip calls the dummy up at the blow: it shows up, armed once, where the
// monster strikes. Nothing in code summons it, so a dummy in the night came from the clip.
TEST_F(MonsterNightTest, AStrikerSummonsTheDummyAtItsBlow) {
    using GameTool::ePrefabPool;
    using GameTool::PoolingManager;
    for (int night : {0, 1}) {
        SCOPED_TRACE(night);
        SetUp();
        Start(night, 3);
        engine::Ref<Monsters::DummyController> dummy;
        engine::Ref<Monsters::BossManager> monster;
        for (int frame = 0; frame < 50 * 60 && dummy == nullptr; ++frame) {
            Frames(1);
            if (!PoolingManager::IsInstanceValid() || !LevelController::IsInstanceValid()) continue;
            for (auto& item : PoolingManager::Instance()->ListObj[ePrefabPool::DummyBoss])
                if (item != nullptr && item->GetGameObject()->ActiveSelf())
                    dummy = item->GetGameObject()->GetComponent<Monsters::DummyController>();
            if (!LevelController::Instance()->listMonster.empty())
                monster = LevelController::Instance()->listMonster.front();
        }
        ASSERT_TRUE(dummy != nullptr);
        ASSERT_TRUE(monster != nullptr);
        EXPECT_EQ(monster->stateAnim, Monsters::STATE_ANIM_BOSS::ATTACKEXACTLY);
        EXPECT_EQ(dummy->appearCount, 1);
        EXPECT_EQ(dummy->currentState, Monsters::DummyState::Idle);
        engine::Vector3 at = dummy->GetTransform()->Position(), feet = monster->GetTransform()->Position();
        EXPECT_NEAR(at.x, feet.x, 0.01f);
        EXPECT_NEAR(at.y, feet.y, 0.01f);
        TearDown();
    }
}

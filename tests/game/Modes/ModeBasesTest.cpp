/*
 * Checks the rules that the mode base classes share: health and invulnerability, state entry, the
 * single revive offer and the saved level's cap. Walker replaces the entry hooks with a recorder,
 * so a test can tell a state that was entered from one that was merely asked for. MakeWalker and
 * MakeManager each run a frame before handing their object over, so that it has started when the
 * test calls it. From there the tests call the public methods directly and read fields or pending
 * invokes, with frames stepped where time matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Data/Profile/GameData.h"
#include "Modes/Base/CharacterBase.h"
#include "Modes/Base/GameManager.h"
#include "engine/core/GameObject.h"
#include "game/GameTool/SaveFixture.h"

using Modes::CharacterState;

namespace {

// A character that records the entry hooks it runs.
class Walker : public Modes::CharacterBase {
public:
    // In order of entry, repeats included, so a second entry into the same state shows.
    std::vector<CharacterState> entered;
    void IdleState() override { entered.push_back(CharacterState::Idle); }
    void MoveState() override { entered.push_back(CharacterState::Move); }
    void DeadState() override { entered.push_back(CharacterState::Dead); }
};

class ModeBasesTest : public SaveFixture {
protected:
    engine::Ref<Walker> MakeWalker(int maxHealth) {
        auto go = engine::GameObject::Create("Walker");
        auto walker = go->AddComponent<Walker>();
        // The stats must be in place before the frame below, since starting is what fills the
        // health from them. The 0.5 is the invulnerability time in seconds.
        walker->characterStats = Modes::CharacterStats(maxHealth, 1, 5, 0.5f);
        Frames(1);  // started: full health
        return walker;
    }
    engine::Ref<Modes::GameManager> MakeManager() {
        // Victory raises the level kept in GameData, so the profile object is created ahead of the
        // manager.
        engine::GameObject::Create("GameData")->AddComponent<GameTool::GameData>();
        auto manager = engine::GameObject::Create("GameManager")->AddComponent<Modes::GameManager>();
        Frames(1);
        return manager;
    }
};

TEST_F(ModeBasesTest, HitTakesHealthKillsAtZeroAndIgnoresHitsWhileUntouchable) {
    struct Case {
        int maxHealth;
        std::vector<int> hits;      // one frame apart, inside the 0.5 s of invulnerability
        int health;
        bool dead;
    };
    const Case cases[] = {
        {3, {1}, 2, false},      // a hit that leaves health
        {3, {3}, 0, true},       // exactly to 0
        {2, {5}, 0, true},       // more than is left: 0, never negative
        {3, {1, 1}, 2, false},   // the second hit lands inside the invulnerability
    };
    for (const Case& c : cases) {
        // A new walker per case, so neither lost health nor running invulnerability carries over.
        auto walker = MakeWalker(c.maxHealth);
        for (int damage : c.hits) {
            walker->Hit(damage);
            Frames(1);
        }
        EXPECT_EQ(walker->currentHealth, c.health) << "max " << c.maxHealth << ", first hit " << c.hits[0];
        EXPECT_EQ(walker->currentState == CharacterState::Dead, c.dead) << "max " << c.maxHealth;
    }
    // Invulnerability ends after inviolableTime; a dead character takes no more hits.
    auto walker = MakeWalker(3);
    walker->Hit(1);
    EXPECT_TRUE(walker->isInviolable);
    // 32 frames at 60 a second are 0.53 s, just past the 0.5 s. The three spaced hits then take
    // the health from 3 to 2, 1 and 0.
    Frames(32);
    EXPECT_FALSE(walker->isInviolable);
    walker->Hit(1);
    EXPECT_EQ(walker->currentHealth, 1);
    Frames(32);
    walker->Hit(1);
    EXPECT_EQ(walker->currentState, CharacterState::Dead);
    EXPECT_FALSE(walker->isInviolable) << "death stops the invulnerability routine";
    walker->Hit(1);
    EXPECT_EQ(walker->currentHealth, 0);
}

// The first change to Idle runs its hook and the second is dropped. With reset the hook runs again
// although the state stays the same, and a real change needs no reset.
TEST_F(ModeBasesTest, ChangeStateToTheSameStateRunsItsEntryOnlyWithReset) {
    auto walker = MakeWalker(1);
    walker->ChangeState(CharacterState::Idle);
    walker->ChangeState(CharacterState::Idle);
    EXPECT_EQ(walker->entered, (std::vector<CharacterState>{CharacterState::Idle}));
    walker->ChangeState(CharacterState::Idle, true);
    walker->ChangeState(CharacterState::Move);
    EXPECT_EQ(walker->entered,
              (std::vector<CharacterState>{CharacterState::Idle, CharacterState::Idle, CharacterState::Move}));
    EXPECT_EQ(walker->currentState, CharacterState::Move);
}

TEST_F(ModeBasesTest, CheckReviveOffersTheFirstDeathAndLosesTheSecond) {
    auto manager = MakeManager();
    manager->CheckRevive();
    // The status is already lose while the offer is still pending; Revive is what sets it back to
    // playing.
    EXPECT_EQ(manager->gameplayStatus, Modes::GameManager::GamePlayState::lose);
    EXPECT_TRUE(manager->IsInvoking("ShowRevivePopup"));
    EXPECT_FALSE(manager->IsInvoking("ShowLosePopup"));
    // Clears the pending popup, so that a later IsInvoking answers for the second death and not
    // for a leftover of the first.
    manager->CancelInvoke();
    manager->Revive();
    EXPECT_EQ(manager->gameplayStatus, Modes::GameManager::GamePlayState::playing);
    manager->CheckRevive();
    EXPECT_FALSE(manager->IsInvoking("ShowRevivePopup")) << "one offer per play";
    EXPECT_TRUE(manager->IsInvoking("ShowLosePopup"));
    // The second death is not counted, as no offer was made for it.
    EXPECT_EQ(manager->currentCountShowRevive, 1);
}

TEST_F(ModeBasesTest, VictoryRaisesTheSavedLevelByOneUntilItsCap) {
    auto manager = MakeManager();
    auto data = GameTool::GameData::Instance();
    std::vector<int> levels;
    // Six wins from level 0: four of them raise it to 4, and the last two must leave it there.
    for (int i = 0; i < 6; ++i) {
        manager->Victory();
        levels.push_back(data->CurrentLevel());
    }
    EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 4, 4}));
    // Ties the 4 written above to TotalLevel, since levels count from 0: a changed total fails
    // here too.
    EXPECT_EQ(GameTool::GameData::TotalLevel - 1, 4);
    EXPECT_EQ(manager->gameplayStatus, Modes::GameManager::GamePlayState::win);
}

}  // namespace

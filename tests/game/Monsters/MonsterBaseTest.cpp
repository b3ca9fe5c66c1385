#include <gtest/gtest.h>

#include <algorithm>

#include "GameTool/Events/EventDispatcher.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Monsters/Base/BossColliderAttackController.h"
#include "Monsters/Hunters/BossQuilloBird.h"
#include "Monsters/Hunters/BossSivvy.h"
#include "Monsters/Hunters/BossWobbo.h"
#include "engine/core/Log.h"
#include "game/Monsters/MonsterFixture.h"

using namespace Monsters;
using GameTool::BossType;
using GameTool::eSoundName;

class MonsterBaseTest : public MonsterFixture {
protected:
    // A Wobbo that has grabbed `victim` and stands carrying it (the grab always hits).
    engine::Ref<BossWobbo> Carrying(const engine::Ref<TestCrew>& victim) {
        auto monster = Monster<BossWobbo>("BossWobboAI", {victim->GetTransform()->Position().x - 1.5f, 0.5f});
        monster->grab.missChance = 0;
        Begin();
        EXPECT_TRUE(Until([&] { return monster->state_machine == STATEBOSS_MACHINE::RUNCARRY; }, 2));
        return monster;
    }
};

// A strike clip that ends after the win leaves the monster stopped in its result state; more time
// lets it hunt again.
TEST_F(MonsterBaseTest, ALateStrikeEndAfterTheWinHoldsTheResultUntilMoreTime) {
    auto monster = Monster<BossSivvy>("BossSivvyAI", {0, 0.5f});
    auto victim = Crew({1.5f, 0.5f});
    Begin();
    ASSERT_TRUE(monster->isAttack);
    monster->WinState();
    ASSERT_TRUE(Until([&] { return monster->animator->IsInState("Win"); }, 2));
    Seconds(0.5f);
    EXPECT_FALSE(monster->CanMove());
    EXPECT_FALSE(monster->isAttack);
    EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::WIN);
    monster->LoseState();  // already over: nothing
    EXPECT_FALSE(monster->isLose);
    monster->MoreTime();
    EXPECT_FALSE(monster->isWin);
    EXPECT_TRUE(monster->CanMove());
    Seconds(0.5f);
    EXPECT_TRUE(monster->isWalk || monster->isRun || monster->isAttack);
}

// The same after a loss, for a missed strike and a scan.
TEST_F(MonsterBaseTest, LateMissAndScanEndsAfterTheLossLeaveTheMonsterStopped) {
    auto monster = Monster<BossQuilloBird>("BossQuilloBirdAI", {0, 0.5f});
    Begin();
    monster->LoseState();
    ASSERT_TRUE(Until([&] { return monster->animator->IsInState("Lose"); }, 1));
    monster->End_EventAttackSlip();
    monster->EndScanEvent();
    Frames(2);
    EXPECT_FALSE(monster->CanMove());
    EXPECT_TRUE(monster->animator->IsInState("Lose"));
    EXPECT_EQ(monster->stateAnim, STATE_ANIM_BOSS::LOSE);
    monster->MoreTime();
    EXPECT_FALSE(monster->isLose);
    EXPECT_TRUE(monster->CanMove());
    monster->LoseState();  // the night can end again
    EXPECT_TRUE(monster->isLose);
}

// The end of the night lets go of a carried dead victim: under the level's character parent,
// invisible after a loss, as it was after a win.
TEST_F(MonsterBaseTest, TheEndOfTheNightReleasesACarriedVictim) {
    for (bool lose : {true, false}) {
        SCOPED_TRACE(lose ? "lose" : "win");
        SetUp();
        auto victim = Crew({-2.5f, 0.5f});
        auto monster = Carrying(victim);
        lose ? monster->LoseState() : monster->WinState();
        EXPECT_EQ(victim->GetTransform()->Parent(), level->character_point.Get());
        EXPECT_EQ(victim->fell, lose ? 1 : 0);
        EXPECT_FALSE(monster->isCarry);
        EXPECT_TRUE(monster->characterCaught == nullptr);
        EXPECT_FALSE(monster->CanMove());
        TearDown();
    }
}

// The player's revive frees the player from a carrying monster; a carried bot stays carried.
TEST_F(MonsterBaseTest, ThePlayersReviveFreesOnlyTheCarriedPlayer) {
    for (int id : {0, 1}) {
        SCOPED_TRACE(id);
        SetUp();
        auto victim = Crew({-2.5f, 0.5f}, id);
        auto monster = Carrying(victim);
        GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, nullptr, 0);
        EXPECT_EQ(monster->isCarry, id != 0);
        EXPECT_EQ(victim->GetTransform()->Parent() == level->character_point.Get(), id == 0);
        if (id == 0) {
            EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::IDLE);
        }
        TearDown();
    }
}

// A victim that is destroyed while it slides into the pipe is left alone; the monster stands empty.
// After a loss the drop's end keeps the lose animation.
TEST_F(MonsterBaseTest, ThePipeDropTouchesOnlyAVictimStillThere) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "lost");
        SetUp();
        auto victim = Crew({-2.5f, 0.5f});
        Pipe({1.5f, 0.5f});
        auto monster = Carrying(victim);
        ASSERT_TRUE(Until([&] { return monster->isHole; }, 4));
        if (destroy) {
            engine::Object::Destroy(victim->GetGameObject());
        } else {
            monster->isCarry = true;  // still dropping when the crew wins
            monster->LoseState();
        }
        Seconds(0.5f);
        EXPECT_FALSE(monster->isHole);
        EXPECT_FALSE(monster->isCarry);
        if (destroy) {
            EXPECT_NE(monster->state_machine, STATEBOSS_MACHINE::RUNCARRY);  // hunting again
            EXPECT_TRUE(monster->CanMove());
        } else {
            EXPECT_EQ(monster->state_machine, STATEBOSS_MACHINE::IDLE);
            EXPECT_TRUE(monster->animator->IsInState("Lose"));
            EXPECT_EQ(victim->fell, 2);  // faded by the loss and by the drop's end, never reset
        }
        TearDown();
    }
}

// A level without vent pipes keeps the monster's move start.
TEST_F(MonsterBaseTest, WithoutPipesTheMoveStartStays) {
    auto victim = Crew({-2.5f, 0.5f});
    auto monster = Monster<BossWobbo>("BossWobboAI", {-4, 0.5f});
    monster->grab.missChance = 0;
    monster->startPosMove = {7, 7, 0};
    Begin();
    ASSERT_TRUE(Until([&] { return monster->state_machine == STATEBOSS_MACHINE::RUNCARRY; }, 2));
    EXPECT_EQ(monster->startPosMove, (engine::Vector3{7, 7, 0}));
}

// A destroyed monster takes only its own PlayerRevive listener with it.
TEST_F(MonsterBaseTest, DestroyingAMonsterKeepsTheOtherRevivesListeners) {
    auto a = Monster<BossQuilloBird>("BossQuilloBirdAI", {-8, 5});
    auto b = Monster<BossSivvy>("BossSivvyAI", {8, -5});
    static int heard = 0;
    heard = 0;
    GameTool::EventDispatcher::RegisterListener(GameTool::EventID::PlayerRevive,
                                                GameTool::EventCallback::Static([](engine::Component*, const std::any&) { ++heard; }));
    Begin();
    size_t before = GameTool::EventDispatcher::ListenerCount(GameTool::EventID::PlayerRevive);
    engine::Object::Destroy(a->GetGameObject());
    Frames(1);
    EXPECT_EQ(GameTool::EventDispatcher::ListenerCount(GameTool::EventID::PlayerRevive), before - 1);
    GameTool::EventDispatcher::PostEvent(GameTool::EventID::PlayerRevive, nullptr, 0);
    EXPECT_EQ(heard, 1);
    GameTool::EventDispatcher::ClearAllListener();
}

// The keyframe event "attack" sounds each kind's strike; the grabbing kinds are silent.
TEST_F(MonsterBaseTest, KeyframeSoundsByKind) {
    struct Case {
        const char* key;
        eSoundName sound;
    };
    engine::RigEvent attack{"attack"}, left{"l"}, other{"shout"};
    for (Case c : {Case{"BossWobboAI", eSoundName::None}, Case{"BossQuilloBirdAI", eSoundName::BossQuilloBirdAttackRunMode},
                   Case{"BossKrondoBrontAI", eSoundName::BossPunch}, Case{"BossSivvyAI", eSoundName::BossSivvyAttackRunMode}}) {
        SCOPED_TRACE(c.key);
        auto monster = Monster<BossHunter>(c.key, {0, 0});
        auto entry = monster->ske_animation->GetState()->SetAnimation(0, "idle", true);
        monster->HandleAnimationStateEvent(*entry, attack);
        monster->HandleAnimationStateEvent(*entry, other);
        monster->HandleAnimationStateEvent(*entry, left);
        std::vector<eSoundName> expected;
        if (c.sound != eSoundName::None) expected.push_back(c.sound);
        expected.push_back(eSoundName::MonsterFootStep_L);
        EXPECT_EQ(monster->soundsPlayed, expected);
    }
}

// The dump entry tells the kind, the state, the target and whether the agent may move.
TEST_F(MonsterBaseTest, TheDumpEntryTellsKindStateTargetAndMovement) {
    auto monster = Monster<BossSivvy>("BossSivvyAI", {0, 0.5f});
    Crew({1.5f, 0.5f}, 1, "Victim");
    Begin();
    auto entry = monster->DumpEntry();
    EXPECT_EQ(entry["kind"], "Sivvy");
    EXPECT_EQ(entry["state"], "attack");
    EXPECT_EQ(entry["target"], "Victim");
    EXPECT_EQ(entry["canMove"], false);
}

// A pool that answers nothing for the dummy: logged, and the monster goes on.
TEST_F(MonsterBaseTest, AnEmptyPoolAnswerSkipsOnlyTheDummy) {
    engine::GameObject::Create("Pool")->AddComponent<GameTool::PoolingManager>();
    auto monster = Monster<BossQuilloBird>("BossQuilloBirdAI", {0, 0.5f});
    Begin();
    engine::LogCapture log;
    monster->InstantiateDummyBoss();
    EXPECT_TRUE(log.Contains("DummyBoss"));
    Seconds(0.5f);
    EXPECT_TRUE(monster->CanMove());
}

// The hand's hit collider kills a crew figure tagged "Player" that enters it only while it may hit;
// a straw doll collapses instead.
TEST_F(MonsterBaseTest, TheHandColliderHitsOnlyWhileArmed) {
    auto hand = Body("Hand", root->GetTransform(), {0, 0}, engine::RigidbodyType2D::Kinematic);
    auto box = hand->AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(true);
    auto hit = hand->AddComponent<BossColliderAttackController>();
    auto crew = Crew({3, 0});
    auto doll = Straw({-3, 0});
    doll->GetGameObject()->SetTag("Player");
    Begin();
    crew->GetTransform()->SetPosition({0, 0, 0});
    Frames(2);
    EXPECT_FALSE(crew->isDead);
    crew->GetTransform()->SetPosition({3, 0, 0});
    Frames(2);
    hit->canHit = true;
    crew->GetTransform()->SetPosition({0.2f, 0, 0});
    doll->GetTransform()->SetPosition({-0.2f, 0, 0});
    Frames(2);
    EXPECT_TRUE(crew->isDead);
    EXPECT_EQ(crew->killer, BossType::KrondoBrontHand);
    EXPECT_EQ(doll->hits, 1);
}

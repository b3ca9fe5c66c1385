#include "Monsters/Level/DummyController.h"
#include "StandbyMonsterFixture.h"

using Monsters::DummyController;
using Monsters::DummyState;

class DummyTest : public StandbyMonsterFixture {
protected:
    void SetUp() override {
        StandbyMonsterFixture::SetUp();
        Grid();
    }
    static engine::Vector2 At(const engine::Ref<DummyController>& d) {
        engine::Vector3 p = d->GetTransform()->Position();
        return {p.x, p.y};
    }
    static int ActiveSouls() {
        int n = 0;
        for (auto& item : GameTool::PoolingManager::Instance()->ListObj[GameTool::ePrefabPool::SoulExplosion])
            if (item != nullptr && item->GetGameObject()->ActiveSelf()) ++n;
        return n;
    }
    // Frames until the dummy leaves the state (at most `seconds`); the frames it took.
    static int Until(const engine::Ref<DummyController>& d, DummyState leaving, float seconds) {
        int frames = 0;
        while (d->currentState == leaving && frames < int(seconds * 60)) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(DummyTest, StandsHalfASecondThenStunsEveryoneNearAndInSightCollapsesTheDollAndGoesBackToThePool) {
    auto near = Crew({1.2f, 0});
    auto other = Crew({-1, 0.8f});
    auto hidden = Crew({0, -1.5f});
    hidden->isCabinetHide = true;
    auto behindWall = Crew({0, 1.9f});
    Wall({0, 1.3f}, {3, 0.4f});
    auto doll = Straw({0.5f, -1});
    Frames(1);
    auto dummy = DummyController::Spawn({0, 0, 0});
    ASSERT_TRUE(dummy != nullptr);
    EXPECT_EQ(dummy->currentState, DummyState::Idle);
    Seconds(0.45f);
    EXPECT_EQ(dummy->currentState, DummyState::Idle);  // a figure right beside it does not matter yet
    EXPECT_EQ(At(dummy).x, 0);
    Seconds(0.1f);
    // Patrol finds a figure within reach: the chase ends at once in the strike.
    EXPECT_EQ(dummy->currentState, DummyState::Attack);
    Seconds(0.5f);
    EXPECT_FALSE(dummy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(dummy->currentState, DummyState::None);
    EXPECT_EQ(near->stuns, 1);
    EXPECT_EQ(other->stuns, 1);
    EXPECT_EQ(hidden->stuns, 0);      // in a cabinet
    EXPECT_EQ(behindWall->stuns, 0);  // out of sight
    EXPECT_TRUE(doll->caught);
    EXPECT_FALSE(near->isDead);
    EXPECT_EQ(ActiveSouls(), 1);
    EXPECT_EQ(dummy->appearCount, 1);  // the first spawn shows up once

    // Taken again: the same dummy, idle again, a full chase ahead, one more appearance.
    auto again = DummyController::Spawn({5, 5, 0});
    EXPECT_EQ(again.Get(), dummy.Get());
    EXPECT_EQ(again->currentState, DummyState::Idle);
    EXPECT_EQ(again->appearCount, 2);
    EXPECT_EQ(again->currentIdleTime, 0.5f);
}

TEST_F(DummyTest, AFigureBehindAWallIsNotChasedAndTheDummyKeepsSearching) {
    Wall({2, 0}, {0.4f, 6});
    auto crew = Crew({4, 0});
    Frames(1);
    auto dummy = DummyController::Spawn({0, 0, 0});
    Seconds(2);
    EXPECT_EQ(dummy->currentState, DummyState::Patrol);
    EXPECT_EQ(At(dummy).x, 0);
    // Out in the open it is seen at once.
    MoveTo(crew, {0, 4});
    Frames(3);
    EXPECT_EQ(dummy->currentState, DummyState::Chase);
}

TEST_F(DummyTest, AFigureKeepingThreeUnitsAwayIsStruckAtNobodyWhenTheChaseTimeRunsOut) {
    auto crew = Crew({-4, 0});
    Frames(1);
    auto dummy = DummyController::Spawn({0, 0, 0});
    Until(dummy, DummyState::Idle, 1);
    Until(dummy, DummyState::Patrol, 1);
    ASSERT_EQ(dummy->currentState, DummyState::Chase);
    EXPECT_EQ(dummy->currentTimeToChaseAttack, 5.f);
    int frames = 0;
    while (dummy->currentState == DummyState::Chase && frames < 600) {
        MoveTo(crew, At(dummy) + engine::Vector2{-3, 0});
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 5 * 60, 2);  // the whole chase time
    EXPECT_LT(At(dummy).x, -3);  // it ran after the figure
    Seconds(0.5f);
    EXPECT_FALSE(dummy->GetGameObject()->ActiveSelf());
    EXPECT_EQ(crew->stuns, 0);
    EXPECT_EQ(ActiveSouls(), 1);
}

TEST_F(DummyTest, AChasedFigureThatIsGoneLeavesItsLastPlaceWhereTheChaseEnds) {
    auto crew = Crew({-4.5f, 0});
    Frames(1);
    auto dummy = DummyController::Spawn({0, 0, 0});
    Seconds(0.6f);
    ASSERT_EQ(dummy->currentState, DummyState::Chase);
    engine::Object::Destroy(crew->GetGameObject());
    Frames(1);
    int frames = Until(dummy, DummyState::Chase, 5);
    EXPECT_LT(frames, 5 * 60);                               // well before the chase time is out
    EXPECT_LE((At(dummy) - engine::Vector2{-4.5f, 0}).Magnitude(), 2.05f);  // at 2 units of the last place
    EXPECT_EQ(dummy->currentState, DummyState::Attack);
}

TEST_F(DummyTest, ThePoolNeverHandsOutADummyThatIsOutTwice) {
    auto first = DummyController::Spawn({0, 0, 0});
    auto second = DummyController::Spawn({3, 0, 0});
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first.Get(), second.Get());
    Seconds(0.2f);
    EXPECT_EQ(first->appearCount, 1);
    EXPECT_EQ(second->appearCount, 1);
    // Sent back twice (queued twice) and taken once: the second request makes a new one.
    first->GetGameObject()->SetActive(false);
    first->GetGameObject()->SetActive(true);
    first->GetGameObject()->SetActive(false);
    auto a = DummyController::Spawn({0, 0, 0});
    auto b = DummyController::Spawn({0, 0, 0});
    EXPECT_EQ(a.Get(), first.Get());
    EXPECT_NE(b.Get(), first.Get());
    EXPECT_NE(b.Get(), second.Get());
}

// The monster base summons by the pool and the method name: armed once, idle at its spot.
TEST_F(DummyTest, ASummonByNameArmsTheDummyOnce) {
    auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::DummyBoss, nullptr, {2, 1, 0});
    ASSERT_TRUE(item != nullptr);
    EXPECT_TRUE(item->GetGameObject()->SendMessage("InitStart"));
    auto dummy = item->GetGameObject()->GetComponent<DummyController>();
    Seconds(0.2f);
    EXPECT_EQ(dummy->appearCount, 1);
    EXPECT_EQ(dummy->currentState, DummyState::Idle);
    EXPECT_EQ(At(dummy), (engine::Vector2{2, 1}));
}

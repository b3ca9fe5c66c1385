#include <set>

#include "Monsters/Level/BossCaptainZelmoAnimState.h"
#include "Night/Crew/CrewTemplates.h"
#include "StandbyMonsterFixture.h"
#include "engine/rig/SkeletonAnimation.h"

using Monsters::BossCaptainZelmo;
using Monsters::BossCaptainZelmoAnimState;

namespace {
std::set<std::string> Idles() {
    return {BossCaptainZelmoAnimState::Idles.begin(), BossCaptainZelmoAnimState::Idles.end()};
}
}  // namespace

class CaptainTest : public StandbyMonsterFixture {
protected:
    // The blood splash is the crew's template, as in the night.
    void SetUp() override {
        StandbyMonsterFixture::SetUp();
        Night::CrewTemplates::RegisterTemplates();
    }
    static std::string Playing(const engine::Ref<BossCaptainZelmo>& c) { return c->rigAnimation->currentAnimationState(); }
    static engine::TrackEntryPtr Entry(const engine::Ref<BossCaptainZelmo>& c) {
        return c->rigAnimation->rigSkeleton->GetState()->GetCurrent(0);
    }
    static float Opacity(const engine::Ref<BossCaptainZelmo>& c) {
        return c->rigAnimation->rigSkeleton->GetSkeleton()->GetColor().a;
    }
    static int ActiveBlood() {
        int n = 0;
        for (auto& item : GameTool::PoolingManager::Instance()->ListObj[GameTool::ePrefabPool::Blood])
            if (item != nullptr && item->GetGameObject()->ActiveSelf()) ++n;
        return n;
    }
};

TEST_F(CaptainTest, IdlesOneOfItsFourIdlesForThreeToFiveLoopsAndADrawOfTheSameIdleLetsItRun) {
    auto captain = Captain({0, 0});
    ASSERT_TRUE(captain != nullptr);
    Frames(1);
    EXPECT_TRUE(captain->GetGameObject()->CompareTag("CaptainZelmo"));
    std::set<std::string> idles = Idles();
    std::set<std::string> seen;
    for (int i = 0; i < 60 * 100; ++i) {
        ASSERT_TRUE(idles.count(Playing(captain))) << Playing(captain);
        ASSERT_GE(captain->timeIdle, 1);
        ASSERT_LE(captain->timeIdle, 5);
        seen.insert(Playing(captain));
        Frames(1);
    }
    EXPECT_EQ(seen.size(), 4u);

    // Draw until the running idle comes up again: the clip is not restarted, and its loops count
    // the new number down before the next draw.
    engine::TrackEntryPtr entry;
    for (int tries = 0; tries < 50; ++tries) {
        std::string before = Playing(captain);
        entry = Entry(captain);
        captain->RandomIdle();
        if (Playing(captain) == before) break;
    }
    ASSERT_EQ(Entry(captain), entry);
    int count = int(captain->timeIdle);
    std::vector<int> counts{count};
    while (counts.size() < size_t(count) + 1) {
        Frames(1);
        if (int(captain->timeIdle) != counts.back()) counts.push_back(int(captain->timeIdle));
    }
    for (int k = 1; k < count; ++k) EXPECT_EQ(counts[size_t(k)], count - k);
    EXPECT_GE(counts.back(), 3);  // the count ran out and a new idle was drawn
}

TEST_F(CaptainTest, AFigureWithoutBloodTakesItsBloodOnceAndTheCaptainBleedsFadesAndGoes) {
    auto captain = Captain({0, 0});
    auto first = Crew({3, 0.5f}, "First");
    auto second = Crew({-3, 0.5f}, "Second");
    Frames(2);
    EXPECT_FALSE(captain->isTriggerFisrt);
    // Both touch it in the same step: the first takes the blood, the second finds it retagged.
    MoveTo(first, {0, 0.5f});
    MoveTo(second, {0, 0.6f});
    Frames(1);
    EXPECT_EQ(first->currentBox + second->currentBox, 1);
    EXPECT_TRUE(captain->isTriggerFisrt);
    EXPECT_TRUE(captain->taken);
    EXPECT_TRUE(captain->GetGameObject()->CompareTag("Untagged"));
    EXPECT_FALSE(captain->myCollider->Enabled());
    EXPECT_EQ(Playing(captain), "hit");
    EXPECT_EQ(ActiveBlood(), 1);
    Seconds(0.5f);
    EXPECT_LT(Opacity(captain), 0.6f);
    EXPECT_GT(Opacity(captain), 0.0f);
    EXPECT_TRUE(captain->GetGameObject()->ActiveSelf());
    Seconds(0.55f);
    // Gone after 1 s: opacity back to 1 and the animation name forgotten for its return.
    EXPECT_FALSE(captain->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Opacity(captain), 1.0f);
    EXPECT_EQ(Playing(captain), "");
    EXPECT_EQ(captain->DumpEntry()["state"], "gone");
    Seconds(2.1f);
    EXPECT_EQ(ActiveBlood(), 0);  // the splash lives 3 s
}

TEST_F(CaptainTest, AFigureCarryingBloodChangesNothingNotEvenTheFirstTouch) {
    auto captain = Captain({0, 0});
    auto carrier = Crew({3, 0.5f});
    carrier->isGetBlood = true;
    Frames(2);
    MoveTo(carrier, {0, 0.5f});
    Seconds(0.2f);
    EXPECT_EQ(carrier->currentBox, 0);
    EXPECT_FALSE(captain->isTriggerFisrt);
    EXPECT_TRUE(captain->GetGameObject()->CompareTag("CaptainZelmo"));
    EXPECT_TRUE(captain->myCollider->Enabled());
}

// Six captains, all taken; each carrier's death brings back the first gone captain of the list,
// which the pool never hands out again while it stands.
TEST_F(CaptainTest, ADyingCarrierBringsBackTheFirstGoneCaptainOnlyAndThePoolLeavesItAlone) {
    std::vector<engine::Ref<BossCaptainZelmo>> captains;
    std::vector<engine::Ref<CrewDouble>> carriers;
    for (int i = 0; i < 6; ++i) {
        captains.push_back(Captain({float(i) * 4, 0}));
        carriers.push_back(Crew({float(i) * 4, 5}));
        carriers.back()->captains = &captains;
    }
    Frames(2);
    for (int i = 0; i < 6; ++i) MoveTo(carriers[size_t(i)], {float(i) * 4, 0.5f});
    Seconds(1.2f);
    for (auto& c : captains) ASSERT_FALSE(c->IsStanding());

    auto plain = Crew({50, 50});
    plain->captains = &captains;
    plain->DeadState(GameTool::BossType::KrondoBront, nullptr);  // no blood: nobody comes back
    for (auto& c : captains) EXPECT_FALSE(c->IsStanding());

    carriers[4]->DeadState(GameTool::BossType::KrondoBront, nullptr);
    EXPECT_TRUE(captains[0]->IsStanding());
    for (size_t i = 1; i < 6; ++i) EXPECT_FALSE(captains[i]->IsStanding());
    EXPECT_TRUE(captains[0]->GetGameObject()->CompareTag("CaptainZelmo"));
    EXPECT_TRUE(captains[0]->myCollider->Enabled());
    EXPECT_FALSE(captains[0]->taken);
    EXPECT_EQ(Opacity(captains[0]), 1.0f);
    Frames(1);
    EXPECT_TRUE(Idles().count(Playing(captains[0])));

    carriers[5]->DeadState(GameTool::BossType::KrondoBront, nullptr);
    EXPECT_TRUE(captains[1]->IsStanding());
    EXPECT_FALSE(captains[2]->IsStanding());

    // The returned captain can be taken again.
    auto next = Crew({0, 5});
    MoveTo(next, {0, 0.5f});
    Frames(2);
    EXPECT_EQ(next->currentBox, 1);
    Seconds(1.2f);

    // Each captain was queued when it went; the one standing again is passed over by the pool.
    carriers[3]->DeadState(GameTool::BossType::KrondoBront, nullptr);
    ASSERT_TRUE(captains[0]->IsStanding());
    for (int i = 0; i < 4; ++i) {
        auto fresh = Captain({-10, -10});
        ASSERT_TRUE(fresh != nullptr);
        EXPECT_NE(fresh.Get(), captains[0].Get());
        EXPECT_NE(fresh.Get(), captains[1].Get());
    }
    EXPECT_EQ(captains[0]->GetTransform()->Position().x, 0);
}

/*
 * Tests two stationary traps: a hand that runs through a timed cycle by itself, and a striker that
 * waits for a figure to come into reach. Each test sets a trap up, places or moves crew doubles
 * and dolls around it, and steps the clock to moments on either side of a change. The waits within
 * a test add up, so altering one shifts every later check. One test assembles its hand piece by
 * piece, because it needs a skeleton that lacks the smash animation.
 */
#include "Monsters/Level/BossHandKrondo.h"
#include "Monsters/Level/BossKrondo.h"
#include "Monsters/Base/MonsterLook.h"
#include "StandbyMonsterFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"

using Monsters::BossHandKrondo;
using Monsters::BossKrondo;

class TrapTest : public StandbyMonsterFixture {
protected:
    static engine::Ref<BossHandKrondo> Hand(engine::Vector2 at, float harmless = 1, float warning = 0.5f) {
        auto go = engine::Templates::Instantiate("Monsters/BossHandKrondo");
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        auto hand = go->GetComponent<BossHandKrondo>();
        // Equal limits leave one possible harmless time, so the phases fall at known moments: with
        // the defaults the warning starts at 1 s and the smash at 1.5 s.
        hand->timeMin = hand->timeMax = harmless;
        hand->timeWarning = warning;
        return hand;
    }
    static engine::Ref<BossKrondo> Krondo(engine::Vector2 at) {
        auto go = engine::Templates::Instantiate("Monsters/BossKrondo");
        go->GetTransform()->SetPosition({at.x, at.y, 0});
        return go->GetComponent<BossKrondo>();
    }
};

TEST_F(TrapTest, TheHandArmsWarnsAndSmashesKillingOnlyDuringTheSmash) {
    auto hand = Hand({0, 0});
    auto walker = Crew({4, 0.8f}, "Walker");
    auto doll = Straw({-4, 0.8f});
    Frames(1);
    EXPECT_STREQ(hand->PhaseName(), "harmless");
    // With the frame before it this makes 67 frames, about 1.12 s, which is inside the warning.
    Seconds(1.1f);
    ASSERT_STREQ(hand->PhaseName(), "warning");
    // Under the hand while it warns: nothing yet.
    MoveTo(walker, {0, 0.8f});
    // Reaches about 1.42 s, just short of the smash at 1.5 s.
    Seconds(0.3f);
    EXPECT_FALSE(walker->isDead);
    // Reaches about 1.67 s, past the start of the smash.
    Seconds(0.25f);
    // The smash: the figure standing under it dies with the trap's kind.
    EXPECT_STREQ(hand->PhaseName(), "smash");
    Frames(3);
    EXPECT_TRUE(walker->isDead);
    EXPECT_EQ(walker->killer, GameTool::BossType::KrondoBrontHand);
    // A doll entering while it is armed collapses.
    MoveTo(doll, {0.3f, 0.8f});
    Frames(3);
    EXPECT_TRUE(doll->caught);
    // The smash clip ends and the cycle starts over, harmless.
    Seconds(0.6f);
    EXPECT_STREQ(hand->PhaseName(), "harmless");
    // This figure arrives while the hand is harmless and never moves again, so its later death
    // shows that the smash also finds someone already standing there.
    auto late = Crew({0.2f, 0.6f}, "Late");
    Seconds(0.5f);
    EXPECT_FALSE(late->isDead);
    // About 4.07 s in all. The first smash was over by 2.37 s, and another 1.5 s of harmless time
    // and warning brings the next one by about 3.87 s.
    Seconds(1.2f);
    EXPECT_TRUE(late->isDead);  // the next smash
}

TEST_F(TrapTest, AHandWithoutItsSmashClipSaysSoAndStaysHarmless) {
    // Capturing starts before the hand exists, so a message logged as it starts up is caught too.
    engine::LogCapture log;
    auto go = engine::GameObject::Create("OddHand");
    auto figure = engine::GameObject::Create("Hand", go->GetTransform());
    auto box = engine::GameObject::Create("HitBox", go->GetTransform());
    auto collider = box->AddComponent<engine::BoxCollider2D>();
    collider->SetIsTrigger(true);
    // The box covers the origin, where the crew figure stands, so an armed hand would have a
    // victim.
    collider->SetSize({2, 2});
    auto hand = go->AddComponent<BossHandKrondo>();
    hand->animationControl = Monsters::MonsterLook::Skeleton(*figure, "Monsters/CaptainZelmo");  // no "attack"
    hand->colliderAttack = box->AddComponent<Monsters::BossColliderAttackController>();
    hand->timeMin = hand->timeMax = 0.2f;
    hand->timeWarning = 0.1f;
    auto crew = Crew({0, 0});
    // Ten times the 0.3 s of harmless time and warning, so a hand that still ran its cycle would
    // have struck by now.
    Seconds(3);
    EXPECT_TRUE(log.Contains("BossHandKrondo: OddHand has no \"attack\" animation; the trap is disarmed"));
    EXPECT_TRUE(hand->disarmed);
    EXPECT_FALSE(hand->colliderAttack->canHit);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(crew->isDead);
}

TEST_F(TrapTest, TheHandFacesWhereItPoints) {
    auto hand = Hand({0, 0});
    struct Case {
        Monsters::Direction direction;
        engine::Vector3 scale;
        const char* idle;
        const char* attack;
    };
    for (const Case& c : {Case{Monsters::Direction::Left, {1, 1, 0}, "idle", "attack"},
                          Case{Monsters::Direction::Right, {-1, 1, 0}, "idle", "attack"},
                          Case{Monsters::Direction::Up, {1, -1, 0}, "idle", "attack"},
                          Case{Monsters::Direction::Down, {1, 1, 0}, "idle_top", "attack_top"}}) {
        // The same hand is turned through all the cases, so each must also undo the scale left by
        // the last: x goes from -1 for Right back to 1 for Up.
        hand->direction = c.direction;
        hand->CheckDirection();
        EXPECT_EQ(hand->GetTransform()->LocalScale(), c.scale) << engine::EnumName(c.direction);
        EXPECT_EQ(hand->GetAnimIdle(), c.idle);
        EXPECT_EQ(hand->GetAnimAttack(), c.attack);
        EXPECT_TRUE(hand->animationControl->HasAnimation(c.attack));
        // The smash lands under the palm: below the root for the turned-over hand.
        auto box = hand->colliderAttack->GetGameObject()->GetComponent<engine::BoxCollider2D>();
        // Only Down moves the box below the root. Up is flipped by its y scale of -1, and its
        // offset does not turn negative.
        EXPECT_EQ(box->Offset().y < 0, c.direction == Monsters::Direction::Down);
        // The warning sign has to share the box's height, or it would mark a place other than
        // where the blow lands.
        EXPECT_EQ(hand->warning->GetTransform()->LocalPosition().y, box->Offset().y);
    }
}

TEST_F(TrapTest, TheStrikerHitsTheFirstFigureInReachOnceAStrikeAndAgainWhenTheBoxHasClosed) {
    auto krondo = Krondo({0, 0});
    auto far = Crew({3, 0}, "Far");
    Seconds(0.5f);
    // Despite its name, isAttacking is true while the striker stands ready and false during a
    // strike.
    EXPECT_TRUE(krondo->isAttacking);
    EXPECT_EQ(krondo->skeKrondo->currentAnimationState(), "idle");
    // The near edge of the figure moves from 2.7 to 1.2, which brings it into reach.
    MoveTo(far, {1.5f, 0});
    Frames(2);
    EXPECT_FALSE(krondo->isAttacking);
    EXPECT_EQ(krondo->skeKrondo->currentAnimationState(), "attack");
    EXPECT_FALSE(krondo->attackCol->Enabled());
    // A second figure walking in while it strikes does not start another strike.
    auto second = Crew({-1, 0}, "Second");
    // About 0.33 s into the strike, still short of the keyframe at 0.4 s.
    Seconds(0.3f);
    EXPECT_FALSE(krondo->attackCol->Enabled());
    // The "attack" keyframe (0.4 s in) opens the box for 0.4 s: both die.
    Seconds(0.2f);
    // About 0.53 s into the strike, between the box opening at 0.4 s and closing at 0.8 s.
    EXPECT_TRUE(krondo->attackCol->Enabled());
    EXPECT_TRUE(far->isDead);
    EXPECT_TRUE(second->isDead);
    EXPECT_EQ(far->killer, GameTool::BossType::KrondoBront);
    // About 0.93 s into the strike, after the box has closed.
    Seconds(0.4f);
    EXPECT_FALSE(krondo->attackCol->Enabled());
    // Ready again; the dead lie out of reach (their colliders are off), so it stands ready.
    Frames(2);
    EXPECT_TRUE(krondo->isAttacking);
    // A living figure with its collider on is needed to show that the striker can strike again.
    auto third = Crew({0, 1}, "Third");
    Frames(2);
    EXPECT_FALSE(krondo->isAttacking);
}

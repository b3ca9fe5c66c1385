/*
 * Puts hazards on an otherwise empty straight level and checks when they warn, strike and rest,
 * and what they do to the runner. A test builds level data, hands it to Start, then looks up the
 * live hazard, so the lookup has to follow Start. The clock is fixed at 60 frames a second, which
 * lets timings be checked as frame counts. Tests about a hazard's own clock leave the map
 * standing, while those about distance call Play first and then step until the map has moved far
 * enough.
 */
#include <gtest/gtest.h>

#include "Modes/Runner/AxePendulumRunModeController.h"
#include "Modes/Runner/FlameSewerModeRunController.h"
#include "Modes/Runner/FlyBoomController.h"
#include "Modes/Runner/LaserRunModeController.h"
#include "Modes/Runner/Projectile.h"
#include "Modes/Runner/RunModeAutoPlayer.h"
#include "Modes/Runner/RunModeHazard.h"
#include "Modes/Runner/SpawnRocketRunMode.h"
#include "Presentation/World/CameraController.h"
#include "RunnerFixture.h"
#include "GameTool/Pooling/PoolingManager.h"
#include "Modes/Runner/DamageCharacterRunModeController.h"
#include "engine/core/Object.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

using Modes::RunModeDeadType;
using Modes::TypeGamePlayStatus;

namespace {

// The runner's hazards on a short level of their own, one kind at a time.
class RunnerHazardTest : public RunnerFixture {
protected:
    // No walls, bars or coins are placed, so a lost run can be put down to the hazards or the
    // chaser. With the default finish, a hazard at 30 leaves 60 units of clear ground behind it.
    static Modes::RunModeLevelData With(std::vector<Modes::RunModeLevelItem> hazards, float finish = 90) {
        auto level = Straight(finish);
        level.hazards = std::move(hazards);
        return level;
    }
    template <class T>
    static engine::Ref<T> Find() {
        // Takes the first match, so the level should hold one object of the type asked for. An
        // empty result gives a null reference, which callers assert on before use.
        auto all = engine::Object::FindObjectsOfType<T>(true);
        return all.empty() ? engine::Ref<T>() : all.front();
    }
    // Steps until the level ends (or the time runs out).
    static void RunOut(float seconds = 30) {
        // Running out of time is not reported: the loop just ends, and the caller has to check the
        // status itself.
        for (int i = 0; i < int(seconds * 60); ++i) {
            Frames(1);
            auto status = Flow()->typeGamePlayStatus;
            if (status == TypeGamePlayStatus::Victory || status == TypeGamePlayStatus::Lose) return;
        }
    }
    // The map distance the runner has covered.
    static float Covered() { return -Level()->mapMoveTrans->LocalPosition().x; }
    // May return short of mapX if the runner dies or 20 seconds pass. Distance is tested once a
    // frame, so the stop can lie up to one frame's scroll beyond the mark.
    static void RunTo(float mapX) {
        for (int i = 0; i < 60 * 20 && Covered() < mapX && !Runner()->isDead; ++i) Frames(1);
    }
};

// Every kind kills a runner that does not answer it, naming itself and its cause, and a runner
// that jumps or slides at the right moment (the automatic player, reading it) gets past.
TEST_F(RunnerHazardTest, EachHazardKillsARunnerThatDoesNotAnswerItAndTheRightPressGetsPast) {
    struct Case {
        const char* kind;
        RunModeDeadType cause;
    };
    // All eight share one cause of death, so killedBy is what tells them apart. The flame has its
    // own cause and is tested separately below.
    const Case cases[] = {
        {"knife", RunModeDeadType::Knife},     {"laser", RunModeDeadType::Knife},
        {"laser_sweep", RunModeDeadType::Knife}, {"rocket", RunModeDeadType::Knife},
        {"boomerang", RunModeDeadType::Knife},  {"thrower", RunModeDeadType::Knife},
        {"bomb", RunModeDeadType::Knife},      {"axe", RunModeDeadType::Knife},
    };
    for (const Case& c : cases) {
        for (bool answer : {false, true}) {
            SCOPED_TRACE(std::string(c.kind) + (answer ? ", answered" : ", not answered"));
            Start(Setup().Play(With({Item(c.kind, 30)})).Chaser("RunModeBoss/Sivvy"));
            // Play() is not called here, so starting the run is also left to the automatic player.
            // With readHazards false it still plays, but does not answer the hazard.
            auto player = engine::GameObject::Create("AutoPlayer")->AddComponent<Modes::RunModeAutoPlayer>();
            player->readHazards = answer;
            RunOut();
            if (answer) {
                EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Victory) << Dump().dump();
            } else {
                EXPECT_EQ(Flow()->typeGamePlayStatus, TypeGamePlayStatus::Lose);
                EXPECT_EQ(Flow()->runModeDeadType, c.cause);
                EXPECT_EQ(Dump()["killedBy"], c.kind);
            }
            // The framework sets the fixture up once per test, yet this one plays 16 runs. Each
            // needs a fresh profile and scene, and the last SetUp leaves something for the
            // framework's own TearDown to take down.
            TearDown();
            SetUp();
        }
    }
}

TEST_F(RunnerHazardTest, FlameZoneOpensOnlyInTheHotMiddleOfEachBurstAfterTheGrateGlows) {
    Start(Setup().Play(With({Item("flame", 30)})));
    auto flame = Find<Modes::FlameSewerModeRunController>();
    ASSERT_NE(flame, nullptr);
    // Each entry is the frame at which a new state was first seen, so subtracting two entries
    // gives a duration in frames.
    std::vector<std::pair<int, std::string>> states;
    int opened = -1, closed = -1, frames = 0;
    for (; frames < 60 * 6; ++frames) {
        // Sampled before stepping, so the state and the collider are read at the same frame
        // number.
        if (states.empty() || states.back().second != flame->hazard->state) states.push_back({frames, flame->hazard->state});
        bool open = flame->colliderDamage->Enabled();
        if (open && opened < 0) opened = frames;
        if (!open && opened >= 0 && closed < 0) closed = frames;
        Frames(1);
    }
    // Glow 0.4 s before the burst, then the burst; the zone opens 0.1 s in, for 0.5 s.
    ASSERT_GE(states.size(), 4u);
    EXPECT_EQ(states[1].second, "warning");
    EXPECT_EQ(states[2].second, "burst");
    EXPECT_EQ(states[3].second, "idle");
    // 0.4 s is 24 frames, 0.1 s is 6 and 0.5 s is 30; the slack of 2 absorbs rounding to whole
    // frames.
    EXPECT_NEAR(states[2].first - states[1].first, 24, 2);
    EXPECT_NEAR(opened - states[2].first, 6, 2);
    EXPECT_NEAR(closed - opened, 30, 2);
    // The next burst follows after two seconds of idling.
    ASSERT_GE(states.size(), 6u);
    EXPECT_EQ(states[5].second, "burst");
    // Measured from the start of idling to the next burst, so the 120 frames include the state
    // recorded between them.
    EXPECT_NEAR(states[5].first - states[3].first, 120, 3);
}

TEST_F(RunnerHazardTest, FlameKillsByFlameOnlyWhileOpenAndAShieldTakesIt) {
    Start(Setup().Play(With({Item("flame", 30)})));
    auto flame = Find<Modes::FlameSewerModeRunController>();
    auto zone = flame->colliderDamage->GetGameObject()->GetComponent<Modes::DamageCharacterRunModeController>();
    EXPECT_EQ(zone->deadType, RunModeDeadType::Flame);
    EXPECT_FALSE(zone->isStun);
    Flow()->CheckSkillAdded(GameTool::SkillNameType::Shield);
    Play();
    auto runner = Runner();
    // Keep the grate under the runner: closed, nothing; open, the shield breaks and it lives.
    auto under = [&] { flame->GetTransform()->SetPosition({runner->GetTransform()->Position().x, 0, 0}); };
    // The grate is put back before each step because the running level would otherwise carry the
    // two apart.
    under();
    Frames(3);
    EXPECT_FALSE(runner->isDead);
    // Stops on the frame the shield breaks, so the checks below see the runner before the open
    // zone can touch it again.
    for (int i = 0; i < 60 * 3 && runner->isShieldActivated; ++i) {
        under();
        Frames(1);
    }
    EXPECT_FALSE(runner->isShieldActivated);
    EXPECT_FALSE(runner->isDead);
}

TEST_F(RunnerHazardTest, AxeRestsUntilTheRunnerComesNearThenSwingsAcrossForEver) {
    Start(Setup().Play(With({Item("axe", 30)})));
    auto axe = Find<Modes::AxePendulumRunModeController>();
    ASSERT_NE(axe, nullptr);
    Play();
    EXPECT_FLOAT_EQ(axe->childRotateTrans->LocalRotation(), 40);
    // The axe wakes when the runner is 12 units away, at map x 18; 18.5 is just past that.
    RunTo(30 - 12 + 0.5f);
    Frames(2);
    EXPECT_EQ(axe->hazard->state, "swinging");
    Seconds(1.6f);  // one swing: 80 degrees at 50 a second
    EXPECT_NEAR(axe->childRotateTrans->LocalRotation(), -40, 3);
    Seconds(1.6f);
    EXPECT_NEAR(axe->childRotateTrans->LocalRotation(), 40, 3);
}

TEST_F(RunnerHazardTest, FixedGateShinesFromHalfASecondToTwoAndAHalfOnceAndAShieldOnlyBuysAFrame) {
    Start(Setup().Play(With({Item("laser", 30)})));
    auto gate = Find<Modes::LaserRunModeController>();
    ASSERT_NE(gate, nullptr);
    auto beam = gate->listLaser.front();
    Flow()->CheckSkillAdded(GameTool::SkillNameType::Shield);
    Play();
    // Stops at 23.4, a little short of the gate's trigger at 24, so the loop below catches the
    // frame on which the warning begins.
    RunTo(30 - 6 - 0.6f);
    int entered = -1, on = -1, dead = -1, shieldGone = -1;
    for (int f = 0; f < 60 * 3; ++f) {
        if (entered < 0 && gate->hazard->state == "warning") entered = f;
        if (on < 0 && beam->IsShining()) on = f;
        if (shieldGone < 0 && !Runner()->isShieldActivated) shieldGone = f;
        if (dead < 0 && Runner()->isDead) dead = f;
        Frames(1);
    }
    ASSERT_GE(entered, 0);
    EXPECT_FALSE(gate->myCollider->Enabled());  // it fires once
    EXPECT_NEAR(on - entered, 30, 2);
    // The beam reaches the standing runner: the shield breaks on the first frame, death follows.
    ASSERT_GE(dead, 0);
    // The shield absorbs a single frame of contact; the beam is still on the runner in the next
    // one, and that kills.
    EXPECT_EQ(dead - shieldGone, 1);
    EXPECT_EQ(Flow()->runModeDeadType, RunModeDeadType::Knife);
    Seconds(2);
    EXPECT_FALSE(beam->IsShining());
    EXPECT_EQ(gate->hazard->state, "spent");
}

TEST_F(RunnerHazardTest, LauncherWarnsInsideTheRightEdgeThenFiresFromBeyondItAtTheWarningsHeight) {
    Start(Setup().Play(With({Item("rocket", 30)})));
    auto launcher = Find<Modes::SpawnRocketRunMode>();
    ASSERT_NE(launcher, nullptr);
    Play();
    float edge = GameTool::CameraController::Instance()->MaxPosXWithScreen();
    // The warning comes up once the runner has crossed the launcher at 30.
    RunTo(30.5f);
    Frames(1);
    ASSERT_NE(launcher->warningObj, nullptr);
    auto warning = launcher->warningObj;
    EXPECT_NEAR(warning->GetTransform()->Position().x, edge - 2, 1e-3);
    EXPECT_NEAR(warning->GetTransform()->Position().y, launcher->posSpawnItem->Position().y, 1e-3);
    // The launch is due 12 units past the launcher, at 42. Stopping at 41.4 leaves the rocket to
    // appear within the next 30 frames.
    RunTo(30 + 12 - 0.6f);
    engine::Ref<Modes::Projectile> rocket;
    for (int i = 0; i < 30 && rocket == nullptr; ++i) {
        Frames(1);
        for (auto& p : engine::Object::FindObjectsOfType<Modes::Projectile>(false)) rocket = p;
    }
    ASSERT_NE(rocket, nullptr);
    EXPECT_FALSE(warning->GetGameObject()->ActiveSelf());
    EXPECT_LT(rocket->rigidBody->Velocity().x, -15);  // an impulse of 20 to the left
    EXPECT_NEAR(rocket->GetTransform()->Position().y, launcher->posSpawnItem->Position().y, 1e-3);
}

TEST_F(RunnerHazardTest, RocketThatMissesIsGoneAfterFiveSeconds) {
    Start(Setup().Play(With({})));
    ASSERT_TRUE(GameTool::PoolingManager::IsInstanceValid());
    auto item = GameTool::PoolingManager::Instance()->GetObject(GameTool::ePrefabPool::RocketModeRun, nullptr, {20, 8, 0});
    ASSERT_NE(item, nullptr);
    auto rocket = item->GetGameObject()->GetComponent<Modes::Projectile>();
    rocket->Setup(20);
    rocket->AddForceWithDirection(1, 0);  // away from everything
    // 294 frames, then 12 more, bracket the 300 frames of a five second life.
    Seconds(4.9f);
    EXPECT_TRUE(item->GetGameObject()->ActiveSelf());
    Seconds(0.2f);
    EXPECT_FALSE(item->GetGameObject()->ActiveSelf());
}

TEST_F(RunnerHazardTest, BombTheChaserRunsIntoGoesOffWithoutHarmingTheRunner) {
    Start(Setup().Play(With({Item("bomb", 30)})));
    auto bomb = Find<Modes::FlyBoomController>();
    ASSERT_NE(bomb, nullptr);
    Play();
    // Moving the bomb onto the chaser saves waiting for them to meet, and the following frames let
    // the physics report the overlap.
    bomb->GetTransform()->SetPosition(Chaser()->GetTransform()->Position());
    Frames(3);
    EXPECT_EQ(bomb->hazard->state, "detonated");
    EXPECT_FALSE(bomb->boxCollider->Enabled());
    EXPECT_FALSE(Runner()->isDead);
}

TEST_F(RunnerHazardTest, ZonesAndBombsIgnoreWhatIsNotTheRunnerEvenWhenTaggedPlayer) {
    Start(Setup().Play(With({Item("bomb", 30), Item("knife", 60)})));
    auto bomb = Find<Modes::FlyBoomController>();
    auto stranger = engine::GameObject::Create("Stranger");
    stranger->SetTag("Player");
    auto box = stranger->AddComponent<engine::BoxCollider2D>();
    box->SetIsTrigger(true);
    engine::Rigidbody2DDef def;
    def.bodyType = engine::RigidbodyType2D::Kinematic;
    stranger->AddComponent<engine::Rigidbody2D>()->Apply(def);
    // Uses the centre of the collider's bounds, since the box may be offset from the bomb's own
    // position.
    stranger->GetTransform()->SetPosition({bomb->boxCollider->Bounds().Center().x, bomb->boxCollider->Bounds().Center().y, 0});
    Frames(3);
    EXPECT_EQ(bomb->hazard->state, "detonated");  // a thing tagged "Player" sets it off
    EXPECT_FALSE(Runner()->isDead);                // but only a runner is killed
    EXPECT_TRUE(Level()->killedBy.empty());
}

TEST_F(RunnerHazardTest, DumpListsTheHazardsInView) {
    // The run is not started, so the map has not moved and the knife's reported x is still the 6
    // it was placed at. The bomb at 40 is out of view and must be left out.
    Start(Setup().Play(With({Item("knife", 6), Item("bomb", 40)})));
    auto hazards = Dump()["hazards"];
    ASSERT_EQ(hazards.size(), 1u) << hazards.dump();
    EXPECT_EQ(hazards[0]["kind"], "knife");
    EXPECT_EQ(hazards[0]["state"], "armed");
    EXPECT_NEAR(hazards[0]["x"].get<float>(), 6, 1e-3);
}

}  // namespace

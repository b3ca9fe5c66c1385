/*
 * Plays whole nights in a running scene and checks how keys, tasks, blood, race checkpoints,
 * coins, doors, pipes, cabinets, ropes and machines change the state of the game. A night test
 * first calls Start with the night's index and lets a second pass, because the level, player and
 * HUD are read through the running scene. It then moves the figure with WalkOnto, posts events or
 * calls an object's methods directly, and reads the outcome from the controllers' fields and the
 * Night() snapshot. Time moves through Seconds and Frames, so an assertion depends on the waits
 * before it. The particle tint test at the end needs no night.
 */
#include <gtest/gtest.h>

#include "GameTool/Events/EventDispatcher.h"
#include "Night/Level/LevelController.h"
#include "Night/Level/LevelObjects.h"
#include "Night/Objects/Pickups/CoinIngameController.h"
#include "Night/Objects/Pickups/ItemCollectDisplayController.h"
#include "Night/Objects/MachineController.h"
#include "Night/Objects/Race/RaceCheckpoint.h"
#include "Night/Objects/RopeControl.h"
#include "Night/Objects/TriggerScript.h"
#include "Presentation/Effects/EffectParticles.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/physics/Physics2D.h"
#include "game/Night/NightSceneFixture.h"
#include "support/RenderTest.h"

using GameTool::EventDispatcher;
using GameTool::EventID;
using GameTool::MissionIngameName;

// The objects of a running night, driven through the player's figure.
class LevelObjectsTest : public NightSceneTest {
protected:
    // Looked up on each call instead of being cached, so a test gets the level and player of the
    // night it has just started.
    static engine::Ref<LevelController> Level() { return LevelController::Instance(); }
    static engine::Ref<CharacterManager> Player() { return Game()->_charControl; }
    // Puts the player's figure on a point (its feet) and lets the physics see it there.
    static void WalkOnto(engine::Vector3 at) {
        // The transform goes 0.25 below the point: a target at y 3 places it at y 2.75. The z of
        // the target is dropped and replaced by 0.
        Player()->GetTransform()->SetPosition({at.x, at.y - 0.25f, 0});
        engine::Physics2D::SyncTransforms();
        // Pickups and deliveries are checked straight after this helper returns, so it must run
        // some frames for the contact to be handled.
        Seconds(0.1f);
    }
    // Stops 4 units below the start point, not on it. Deliveries happen at the start point, so
    // stepping away first makes the next WalkOnto(StartPoint()) a fresh arrival.
    static void BackToStart() { WalkOnto(Level()->startPoint + engine::Vector3{0, -4, 0}); }
    static engine::Vector3 StartPoint() { return Level()->startPoint; }
};

// Six rounds of pick up, step away and deliver. The night counts as won on the sixth delivery,
// while the Victory event and the result popup follow later, so the three moments are checked
// separately.
TEST_F(LevelObjectsTest, KeyNightIsWonBySixDeliveriesAndTheVictoryWaitsForTheCamera) {
    Start(0);
    Seconds(1);
    ASSERT_EQ(Level()->lstKey.size(), 6u);
    int victories = 0;
    // The callback holds a reference to the local counter, which is why the listener is taken off
    // again at the end of the test.
    auto listener = GameTool::EventCallback::Of(nullptr, [&](engine::Component*, const std::any&) { ++victories; });
    EventDispatcher::RegisterListener(EventID::Victory, listener);
    for (size_t i = 0; i < 6; ++i) {
        auto key = Level()->lstKey[i];
        WalkOnto(key->GetTransform()->Position());
        ASSERT_EQ(Player()->keyDrop, key) << "key " << i;
        EXPECT_FALSE(key->GetGameObject()->ActiveSelf());
        // The snapshot names the carrier by id, and the player's id is 0, as the ranking check in
        // the race test also shows.
        EXPECT_EQ(Night()["keys"][i]["carriedBy"], 0);
        // Picking a key up removes it from this list at once, before delivery: with the first key
        // in hand, 5 are left, with the sixth, 0.
        EXPECT_EQ(Level()->lstCurrentKeyAIMove.size(), 5 - i);
        // A second key is refused while the hands are full.
        if (i < 5) {
            WalkOnto(Level()->lstKey[i + 1]->GetTransform()->Position());
            EXPECT_EQ(Player()->keyDrop, key);
        }
        BackToStart();
        WalkOnto(StartPoint());
        EXPECT_EQ(Player()->keyDrop, nullptr);
        EXPECT_EQ(Player()->currentBox, 0);
        EXPECT_TRUE(Night()["keys"][i]["delivered"]);
        EXPECT_EQ(Game()->currentCollectObject, int(i + 1));
        // A delivered key shows its HUD slot at full alpha, unlike a finished task, whose slot
        // goes to 0.5 with a check mark.
        EXPECT_FLOAT_EQ(Hud()->slotItemList[i]->Alpha(), 1);
        // The sixth delivery wins the night, so the "not yet won" check and the step away apply to
        // the first five rounds.
        if (i < 5) {
            EXPECT_FALSE(Game()->isWin);
            BackToStart();
        }
    }
    EXPECT_TRUE(Game()->isWin);
    EXPECT_EQ(Night()["delivered"], 6);
    // The camera first travels to the start point; Victory is posted on its arrival.
    EXPECT_EQ(victories, 0);
    auto camera = engine::Camera::Main();
    int frames = 0;
    // The limit of 600 frames makes a camera that never arrives fail the assertion below instead
    // of hanging the test.
    while (victories == 0 && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(victories, 1);
    engine::Vector3 seen = camera->GetTransform()->Position();
    EXPECT_NEAR(seen.x, StartPoint().x, 0.01f);
    EXPECT_NEAR(seen.y, StartPoint().y, 0.01f);
    // The popup is bracketed: still absent 2.9 s after Victory was seen, present at 3.1 s.
    Seconds(2.9f);
    EXPECT_EQ(Night()["resultPopup"], "");
    Seconds(0.2f);
    EXPECT_EQ(Night()["resultPopup"], "VictoryPopup");
    EventDispatcher::RemoveListener(EventID::Victory, listener);
}

// Each key wears the skin of its piece; each delivery bursts the point's collect sparkle, and the
// player's first-night delivery floats the "+1" diamond badge over the figure for 2 s.
TEST_F(LevelObjectsTest, KeysWearTheirPieceSkinsAndADeliverySparklesAndShowsTheDiamondBadge) {
    Start(0);
    Seconds(1);
    ASSERT_EQ(Level()->lstKey.size(), 6u);
    for (auto& key : Level()->lstKey) {
        ASSERT_NE(key->animationControl, nullptr);
        auto* skeleton = key->animationControl->rigSkeleton->GetSkeleton();
        ASSERT_TRUE(skeleton != nullptr && skeleton->GetSkin() != nullptr);
        // The skin is chosen by the key's id, so a key with id 3 has to wear "Bird/I3".
        EXPECT_EQ(skeleton->GetSkin()->Name(), "Bird/I" + std::to_string(key->GetID()));
    }
    auto point = Level()->targetKey;
    ASSERT_NE(point->collect, nullptr);
    // The zero count before the delivery shows that the particles found afterwards come from the
    // delivery itself.
    EXPECT_EQ(point->collect->ParticleCount(), 0);
    ASSERT_EQ(Game()->percentHaveDiamondCollect, 1.0f);  // the night never won yet: every delivery pays
    WalkOnto(Level()->lstKey[0]->GetTransform()->Position());
    BackToStart();
    WalkOnto(StartPoint());
    ASSERT_EQ(Game()->currentCollectObject, 1);
    EXPECT_GT(point->collect->ParticleCount(), 0);
    EXPECT_EQ(Game()->DiamondValueIngame, 1);
    // The badge is searched for among the figure's children, since it has to move along with the
    // player.
    auto badge = Player()->GetGameObject()->GetComponentInChildren<ItemCollectDisplayController>();
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->itemType, GameTool::ItemResourceType::Diamond);
    EXPECT_EQ(badge->valueItemText->Text(), "+1");
    EXPECT_EQ(badge->displaySprite->SpriteName(), "Icons/Diamond");
    EXPECT_GT(badge->GetTransform()->LocalPosition().y, 1.5f);  // over the name
    EXPECT_EQ(badge->GetTransform()->LocalPosition().x, 0);
    Seconds(0.5f);
    EXPECT_GT(badge->GetTransform()->Find("Body")->LocalPosition().y, 0.3f);  // rising
    // With the 0.5 s above this comes to kShowTime + 0.1 s, just past the end of the badge's
    // display.
    Seconds(ItemCollectDisplayController::kShowTime - 0.4f);
    EXPECT_FALSE(badge->GetGameObject()->ActiveSelf());
    Seconds(1.0f);
    EXPECT_EQ(point->collect->ParticleCount(), 0);  // a burst, not a stream
}

TEST_F(LevelObjectsTest, ADeadFigureDeliversNothingAndTheKeyArrowsFollowTheCountdown) {
    Start(0);
    Seconds(1);
    auto key = Level()->lstKey[0];
    WalkOnto(key->GetTransform()->Position());
    ASSERT_EQ(Player()->keyDrop, key);
    // Set directly, with the key already in hand, so that the refusal below can be put down to the
    // death alone. The key stays in hand, nothing is counted and no sparkle is emitted.
    Player()->isDead = true;
    BackToStart();
    WalkOnto(StartPoint());
    EXPECT_EQ(Player()->keyDrop, key);
    EXPECT_EQ(Game()->currentCollectObject, 0);
    EXPECT_EQ(Level()->targetKey->collect->ParticleCount(), 0);
    Player()->isDead = false;
    // Above 30 s an arrow stays hidden; from 30 s on the rule shows it; the night's end hides it.
    auto other = Level()->lstKey[1];
    // The countdown is written by hand and the rule called directly, with no frame in between, so
    // the clock cannot drift off the tested value. 31 hides the arrow and 30 already shows it: the
    // limit is inclusive.
    Hud()->currentTimeCountdown = 31;
    other->CheckWaypoint();
    EXPECT_FALSE(other->waypoint->ActiveSelf());
    Hud()->currentTimeCountdown = 30;
    other->CheckWaypoint();
    EXPECT_TRUE(other->waypoint->ActiveSelf());
    // Ending the night hides the arrow within this call; no frame runs before the check.
    Game()->CheckLose(false);
    EXPECT_FALSE(other->waypoint->ActiveSelf());
}

// Completions arrive as events carrying the task in a std::any. A station must react to its own
// task, once, and a payload of another type must leave both the count and the listeners as they
// were.
TEST_F(LevelObjectsTest, TaskNightIsWonByFiveCompletionsAndIgnoresRepeatsAndWrongPayloads) {
    Start(1);
    Seconds(1);
    auto& stations = Level()->listMissionIngame;
    ASSERT_EQ(stations.size(), 5u);
    for (auto& s : stations) EXPECT_EQ(s.station->StateName(), "idle");
    // The player at a station is offered its task through the mission button.
    WalkOnto(stations[0].station->GetTransform()->Position());
    EXPECT_EQ(Game()->activeMission, stations[0].station->missionIngameName);
    EXPECT_TRUE(Hud()->missionButton->GetGameObject()->ActiveSelf());
    {
        engine::LogCapture log;
        // The payload is a string, not a MissionIngameName. The next post has the right type but
        // names a task that no station holds, so neither may raise the count.
        EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, std::string("Wiring"));
        EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, MissionIngameName::FindBear);  // no station has it
    }
    EXPECT_EQ(Game()->currentCollectObject, 0);
    // The five stations' listeners and the player's (its task bonus).
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::MissionCompleled), 6u) << "a wrong payload drops no listener";
    for (size_t i = 0; i < stations.size(); ++i) {
        MissionIngameName task = stations[i].station->missionIngameName;
        EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, task);
        // The repeat finds the station already done, so after round i the count is i + 1 and not
        // twice that.
        EventDispatcher::PostEvent(EventID::MissionCompleled, nullptr, task);  // counted once
        EXPECT_EQ(Night()["stations"][i]["state"], "done");
        EXPECT_EQ(Game()->currentCollectObject, int(i + 1));
        EXPECT_FLOAT_EQ(Hud()->slotItemList[i]->Alpha(), 0.5f);
        EXPECT_TRUE(Hud()->slotItemList[i]->checkDone->ActiveSelf());
    }
    EXPECT_TRUE(Game()->isWin);
    Seconds(1.6f);
    EXPECT_EQ(Night()["resultPopup"], "VictoryPopup");
}

// A key night still lists its stations, but switched off, with their boxes disabled so that the
// player cannot trigger them.
TEST_F(LevelObjectsTest, KeyNightStationsAreDeadSceneryAndATaskWithoutATableEntryIsLeftOut) {
    Start(0);
    Seconds(1);
    for (auto& s : Level()->listMissionIngame) {
        EXPECT_EQ(s.station->StateName(), "off");
        EXPECT_FALSE(s.station->myBox->Enabled());
        // 10 s lies well inside the last 30 s in which a key's arrow appears, so the arrow stays
        // hidden because the station is off, not because it is too early.
        Hud()->currentTimeCountdown = 10;
        s.station->CheckPointMission();
        EXPECT_FALSE(s.station->waypoint->ActiveSelf());
    }
    auto stray = MissionInGameController::Create(Level()->GetTransform(), {0, 0}, MissionIngameName::None, false);
    // Opened after Create, so the message looked for below comes from SetupStart. A failed setup
    // returns false, logs and deactivates its object.
    engine::LogCapture log;
    EXPECT_FALSE(stray->SetupStart());
    EXPECT_TRUE(log.Contains("has no task table entry"));
    EXPECT_FALSE(stray->GetGameObject()->ActiveSelf());
}

// The gathering point swaps its picture for a gauge on this night. Each delivery empties the
// figure's hands, adds one to the count and lifts the gauge by the same step.
TEST_F(LevelObjectsTest, BloodNightIsWonByCarryingBloodAndTheGaugeRisesBySixths) {
    Start(2);
    Seconds(1);
    auto point = Level()->targetKey;
    ASSERT_TRUE(point != nullptr);
    EXPECT_TRUE(point->targetGatheringPointZelmo->ActiveSelf());
    EXPECT_FALSE(point->target->ActiveSelf());
    EXPECT_FLOAT_EQ(point->fillZelmoSpriteRender->Size().y, 0.5f);
    for (int i = 1; i <= 6; ++i) {
        BackToStart();
        // What a captain hands over: the figure carries one blood.
        Player()->isGetBlood = true;
        // Both the flag and the box count make up the load; a delivery has to clear the two
        // together.
        Player()->currentBox = 1;
        WalkOnto(StartPoint());
        EXPECT_FALSE(Player()->isGetBlood);
        EXPECT_EQ(Player()->currentBox, 0);
        // The gauge starts at a height of 0.5 and gains 0.1 per delivery: 0.8 after the third, 1.1
        // after the sixth.
        EXPECT_NEAR(point->fillZelmoSpriteRender->Size().y, 0.5f + 0.1f * float(i), 1e-5f) << i;
        EXPECT_EQ(Game()->currentCollectObject, i);
    }
    EXPECT_TRUE(Game()->isWin);
    EXPECT_EQ(Hud()->numberDisplaytask, 6);
}

// Progress is held in currentRoomTarget, which a checkpoint may raise but not lower. Crossing the
// finish sets it to 4 and wins the night.
TEST_F(LevelObjectsTest, RaceNightIsFinishedByThePlayerThroughTheCheckpoints) {
    Start(3);
    Seconds(1);
    ASSERT_EQ(Level()->listRoomcontrol.size(), 5u);  // the start's room and one behind each checkpoint
    std::map<std::string, engine::Vector3> lines;
    // Keyed by object name, so the test does not depend on the order in which the search returns
    // the checkpoints.
    for (auto& point : engine::Object::FindObjectsOfType<RaceCheckpoint>(false))
        lines[point->GetGameObject()->Name()] = point->GetTransform()->Position();
    ASSERT_EQ(lines.size(), 5u);
    for (const char* n : {"1", "2", "3"}) {
        WalkOnto(lines[n]);
        // The checkpoint's name doubles as its room number: the line called "2" sets the target to
        // 2.
        EXPECT_EQ(Player()->currentRoomTarget, std::atoi(n));
        EXPECT_FALSE(Game()->isWin);
    }
    EXPECT_EQ(Hud()->listRanking[0]->id_player, 0) << "first through room 3";
    WalkOnto(lines["1"]);  // back through an earlier checkpoint: only upwards
    EXPECT_EQ(Player()->currentRoomTarget, 3);
    WalkOnto(lines["finish"]);
    EXPECT_EQ(Player()->currentRoomTarget, 4);
    EXPECT_TRUE(Game()->isWin);
    Seconds(1.6f);
    // The race ends in its own popup, not the VictoryPopup of the key and task nights.
    EXPECT_EQ(Night()["resultPopup"], "WinModeRunTopDownPopup");
}

TEST_F(LevelObjectsTest, RaceRoomsScatterTheirCoinsAndThePlayerEarnsWhatABotWouldNot) {
    Start(3);
    Seconds(1);
    int placed = 0;
    for (auto& room : Level()->listRoomcontrol) {
        ASSERT_FALSE(room->listPosFree.empty());
        // Summed over the rooms because a single room may place no coin; the night as a whole must
        // place some.
        placed += room->coinsPlaced;
        // Compares each pair of coins in the room once. Two coins must lie at least 2 units apart,
        // with exactly 2 allowed.
        for (size_t a = 0; a < room->listPosCoin.size(); ++a)
            for (size_t b = a + 1; b < room->listPosCoin.size(); ++b)
                EXPECT_GE((room->listPosCoin[a] - room->listPosCoin[b]).Magnitude(), 2.f);
    }
    EXPECT_GT(placed, 0);
    auto coins = engine::Object::FindObjectsOfType<CoinIngameController>(false);
    ASSERT_FALSE(coins.empty());
    int before = Game()->coinValue;
    // Noted before the pickup, since the sparkle is later compared with the place where the coin
    // lay.
    engine::Vector3 at = coins[0]->GetTransform()->Position();
    WalkOnto(at);
    EXPECT_TRUE(coins[0]->credited);
    // One coin is worth 5, measured against the value before the pickup so that the starting
    // amount does not matter.
    EXPECT_EQ(Game()->coinValue, before + 5);
    // The player's pickup sparkles where the coin lay, then the sparkle goes back to its pool.
    auto sparkle = coins[0]->coinVFX;
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->poolName, GameTool::ePrefabPool::VfxCollectCoin);
    EXPECT_NEAR(sparkle->GetTransform()->Position().x, at.x, 1e-4f);
    EXPECT_NEAR(sparkle->GetTransform()->Position().y, at.y, 1e-4f);
    int sparks = 0;
    // Particles are added up over the systems found under the sparkle, so it does not matter which
    // of them emits.
    for (auto& system : sparkle->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>()) sparks += system->ParticleCount();
    EXPECT_GT(sparks, 0);
    Seconds(0.6f);
    EXPECT_FALSE(coins[0]->GetGameObject()->ActiveSelf());
    Seconds(GameTool::EffectParticles::kCollectCoinLife);
    EXPECT_FALSE(sparkle->GetGameObject()->ActiveSelf());
}

// The scatter places what the spacing allows, returns that number and logs the shortfall instead
// of failing.
TEST_F(LevelObjectsTest, ACoinScatterThatCannotFitPlacesWhatFitsAndLogsTheRest) {
    Start(0);
    Seconds(1);
    auto go = engine::GameObject::Create("Room", Level()->GetTransform());
    auto room = go->AddComponent<RoomControl>();
    room->idRoom = 7;
    room->totalCoinRoom = 3;
    // The last two spots are 0.1 apart and exclude each other, while both are at least 2 from the
    // first. Whichever is drawn first, the result is the first spot plus one of the pair.
    room->listPosFree = {{0, 0, 0}, {2, 0, 0}, {2, 0.1f, 0}};  // two fit in any draw order
    engine::LogCapture log;
    EXPECT_EQ(room->GetPosInstanceCoin(), 2);  // 2.0 apart is accepted; nothing fits a third
    EXPECT_TRUE(log.Contains("holds 2 of its 3 coins"));
    room->listPosFree.clear();
    // With no free spot at all the scatter returns 0, although three coins are still asked for.
    EXPECT_EQ(room->GetPosInstanceCoin(), 0);
}

// Each cycle must restore both sides of the door: the path grid has to see it blocked again, and
// its switches have to accept another trigger.
TEST_F(LevelObjectsTest, ASwitchDoorCycledTwiceLetsABotRouteThroughItAfterEachCycle) {
    Start(0);
    Seconds(1);
    auto& doors = Level()->listDoor;
    ASSERT_FALSE(doors.empty());
    auto door = doors[0];
    EXPECT_FALSE(door->doorModeRun);
    engine::Vector3 at = door->GetTransform()->Position();
    // A walker's route across the door's own cells: blocked while closed, open while it is open.
    auto grid = Level()->pathGrid;
    engine::Vector2 size = door->myBox->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Size();
    // The route crosses the door's thin side. A box 2 wide and 0.5 high at the origin gives a =
    // (0, -1.5) and b = (0, 1.5); an upright box gives points to its left and right.
    bool across = size.x >= size.y;
    engine::Vector2 a{at.x - (across ? 0.f : 1.5f), at.y - (across ? 1.5f : 0.f)};
    engine::Vector2 b{at.x + (across ? 0.f : 1.5f), at.y + (across ? 1.5f : 0.f)};
    auto throughDoor = [&] {
        engine::Physics2D::SyncTransforms();
        // The grid is scanned again before each query, so that the route reflects whether the door
        // is open or closed now.
        grid->Rescan();
        std::vector<engine::Vector2> path;
        if (!grid->FindPath(a, b, path)) return false;
        // A found path is not enough, as it could lead around the door. Some point of it must come
        // within 0.6 of the door's centre.
        for (auto p : path)
            if ((engine::Vector2{p.x - at.x, p.y - at.y}).Magnitude() < 0.6f) return true;
        return false;
    };
    EXPECT_FALSE(throughDoor());
    for (int cycle = 1; cycle <= 2; ++cycle) {
        // Despite its name, this flag is true while the door is closed and ready to be triggered;
        // IsOpen() tells whether one can pass.
        EXPECT_TRUE(door->opened) << "closed and armed before cycle " << cycle;
        door->ActivatedDoor();
        Seconds(0.4f);
        EXPECT_TRUE(door->IsOpen());
        EXPECT_FALSE(door->opened);
        // The tag sits on the switch's parent. It is taken away while the door is open, so the
        // switch is no target then, and returns with the closing.
        EXPECT_EQ(door->switchDoor[0]->GetTransform()->Parent()->GetGameObject()->Tag(), "Untagged");
        EXPECT_TRUE(throughDoor()) << "cycle " << cycle;
        // Together with the 0.4 s above, the door has to be shut again 5.8 s after its activation.
        Seconds(5.4f);
        EXPECT_FALSE(door->IsOpen());
        // Closed again: bumping walkers re-route, and the switches can be triggered again.
        EXPECT_TRUE(door->opened) << "after cycle " << cycle;
        EXPECT_EQ(door->switchDoor[0]->GetTransform()->Parent()->GetGameObject()->Tag(), "ItemActivated");
        EXPECT_FALSE(throughDoor());
    }
    EXPECT_EQ(door->cycles, 2);
}

// Counts are compared with those taken before, so other objects' listeners need not be known. The
// end target accounts for one Victory and one Lose listener, the pipe for one more Victory
// listener.
TEST_F(LevelObjectsTest, ObjectsRemoveOnlyTheirOwnListenersWhenDestroyed) {
    Start(3);
    Seconds(1);
    size_t victory = EventDispatcher::ListenerCount(EventID::Victory);
    size_t lose = EventDispatcher::ListenerCount(EventID::Lose);
    ASSERT_TRUE(Level()->targetMoveEnd != nullptr);
    engine::Object::Destroy(Level()->targetMoveEnd->GetGameObject());
    // Some time runs before counting, so the removal is checked after the destruction has been
    // processed.
    Seconds(0.1f);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), victory - 1);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Lose), lose - 1);
    ASSERT_FALSE(Level()->holepipelist.empty());
    engine::Object::Destroy(Level()->holepipelist[0]->GetGameObject());
    Seconds(0.1f);
    EXPECT_EQ(EventDispatcher::ListenerCount(EventID::Victory), victory - 2);
}

TEST_F(LevelObjectsTest, APipeClosesFiveSecondsAfterItsLastDropAndACabinetTakesOneFigure) {
    Start(0);
    Seconds(1);
    auto pipe = Level()->holepipelist[0];
    pipe->OpenHolepipe();
    Seconds(3);
    // The second drop restarts the five seconds. Four seconds later, 7 s after the first, the pipe
    // is still open; at 5.2 s after the second it is closed.
    pipe->OpenHolepipe();
    Seconds(4);
    EXPECT_EQ(pipe->state_holepipe, HolepipeControl::STATE_HOLEPIPE::OPEN);
    Seconds(1.2f);
    EXPECT_EQ(pipe->state_holepipe, HolepipeControl::STATE_HOLEPIPE::CLOSE);
    auto cabinet = Level()->listCabinet[0];
    // Init takes true for "free" and false for "taken", while stateCabinet runs the other way: it
    // is true when the cabinet is occupied. A taken cabinet also disables its box, which keeps a
    // second figure out.
    cabinet->Init(true);  // already free: nothing changes
    EXPECT_FALSE(cabinet->stateCabinet);
    EXPECT_TRUE(cabinet->mybox->Enabled());
    cabinet->Init(false);
    EXPECT_TRUE(cabinet->stateCabinet);
    EXPECT_FALSE(cabinet->mybox->Enabled());
    EXPECT_TRUE(cabinet->closeCabinet->ActiveSelf());
}

TEST_F(LevelObjectsTest, ARopeShotTakesAKeyOpensASwitchDoorAndHitsAMachine) {
    Start(0);
    Seconds(1);
    auto rope = RopeControl::Create(*Player());
    // Fires one shot and waits until the rope is home, so the next shot is not refused. The wait
    // is capped at 600 frames, and a rope that never returns fails the check after it.
    auto shoot = [&](engine::Vector3 at) {
        rope->ShootTheRope({at.x, at.y});
        EXPECT_TRUE(rope->isRopeShot);
        rope->ShootTheRope({at.x + 1, at.y});  // ignored while one is under way
        Seconds(0.35f);
        for (int i = 0; i < 600 && rope->isRopeShot; ++i) Frames(1);
        EXPECT_FALSE(rope->isRopeShot) << "the tip came home";
    };
    // A key: taken into the hand when the tip lands on it; the hand drag ends when the rope is home.
    auto key = Level()->lstKey[0];
    auto guide = Level()->targetKey->waystartpoint;
    ASSERT_FALSE(guide->ActiveSelf());
    // Set by hand to stand for the attack that normally accompanies a shot; it must stay set
    // during the pull and be cleared once the rope is home.
    Player()->isAttack = true;
    // Fired without the helper, which would wait for the rope's return and miss the state in
    // between, when the key is held but still being pulled in.
    rope->ShootTheRope({key->GetTransform()->Position().x, key->GetTransform()->Position().y});
    for (int i = 0; i < 60 && Player()->keyDrop == nullptr; ++i) Frames(1);
    ASSERT_EQ(Player()->keyDrop, key);
    ASSERT_TRUE(rope->isRopeShot) << "still pulling back";
    // During the pull the key hangs on the rope's hand and is already off the list of loose keys.
    // Once home it is hidden and the player counts as carrying.
    EXPECT_EQ(key->GetTransform()->Parent(), rope->hand.Get());
    EXPECT_EQ(Level()->lstCurrentKeyAIMove.size(), 5u);
    EXPECT_TRUE(Player()->isAttack);
    EXPECT_FALSE(guide->ActiveSelf());
    for (int i = 0; i < 600 && rope->isRopeShot; ++i) Frames(1);
    ASSERT_FALSE(rope->isRopeShot);
    EXPECT_FALSE(key->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Player()->isAttack);
    EXPECT_TRUE(Player()->isCarry);
    EXPECT_TRUE(guide->ActiveSelf()) << "the player's hand drag is done: the way to the delivery point shows";
    auto door = Level()->listDoor[0];
    shoot(door->switchDoor[0]->GetTransform()->Position());
    EXPECT_TRUE(door->IsOpen());
    // A machine needing two hits, hit three times: two count, the third only sounds.
    auto machine = MachineController::Create(Level()->GetTransform(), {StartPoint().x + 3, StartPoint().y + 3}, 2);
    // The machine gets two frames to set itself up before its lever's resting height is read.
    Frames(2);
    float lever = machine->control->GetTransform()->LocalPosition().y;
    for (int i = 0; i < 2; ++i) shoot(machine->GetTransform()->Position());
    machine->UpdateProcess();  // done: its box is off, so only a direct hit reaches it
    // One shot at the key, one at the switch and two at the machine. The extra calls made inside
    // the helper were refused and are not counted.
    EXPECT_EQ(rope->shots, 4);
    // The third hit is still recorded here, but progress stops at two. The key was never
    // delivered, so the collected count of 2 comes from the machine alone.
    EXPECT_EQ(machine->hits, 3);
    EXPECT_TRUE(machine->Done());
    EXPECT_FALSE(machine->myBox->Enabled());
    EXPECT_TRUE(machine->electric->ActiveSelf());
    EXPECT_EQ(Game()->currentCollectObject, 2);
    EXPECT_EQ(Hud()->numberDisplaytask, 2);
    // Two counted hits lower the lever by 0.2 each; the third does not move it.
    EXPECT_NEAR(machine->control->GetTransform()->LocalPosition().y, lever - 0.4f, 1e-4f);
}

TEST_F(LevelObjectsTest, AMachineLeverStopsAtItsFloorAndItsArrowFollowsTheNight) {
    Start(0);
    Seconds(1);
    // Twenty hits are needed, so the two below cannot finish the machine and hide the lever's
    // floor behind the "done" state.
    auto machine = MachineController::Create(Level()->GetTransform(), {0, 0}, 20);
    // Emptied before the first frame, so that setup meets the mismatch.
    machine->spr_done.clear();  // fewer done pictures than pictures: logged, the pictures are skipped
    engine::LogCapture log;
    Frames(2);
    EXPECT_TRUE(log.Contains("done sprites for 2 pictures"));
    // Placed one step above the floor: the first hit takes it from -1.5 to -1.7, and the second,
    // which would reach -1.9, leaves it there.
    machine->control->GetTransform()->SetLocalPosition({0, -1.5f, 0});
    machine->UpdateProcess();
    Seconds(0.3f);
    EXPECT_NEAR(machine->control->GetTransform()->LocalPosition().y, -1.7f, 1e-4f);
    machine->UpdateProcess();
    Seconds(0.3f);
    EXPECT_NEAR(machine->control->GetTransform()->LocalPosition().y, -1.7f, 1e-4f);
    Hud()->currentTimeCountdown = 25;
    machine->CheckPointMachine();
    EXPECT_TRUE(machine->waypoint->ActiveSelf());
    // Wins the night directly, without twenty hits, to check that the arrow shown above goes away
    // with Victory.
    Game()->CheckWin(1, 10);
    Seconds(1.5f);  // Victory comes when the camera is at the start point
    EXPECT_FALSE(machine->waypoint->ActiveSelf());
}

// Built on the plain render fixture, because the tint handler needs a particle system but no
// running night.
class TriggerScriptTest : public RenderTest {};

TEST_F(TriggerScriptTest, EnteringParticlesTurnRedAndLeavingOnesGreen) {
    auto go = engine::GameObject::Create("Sparks");
    auto system = go->AddComponent<engine::ParticleSystem>();
    auto tint = go->AddComponent<TriggerScript>();
    engine::Particle a, b, c;
    engine::ParticleTriggerEvents events;
    // The events hold pointers to the local particles, so the handler's colours can be read from
    // a, b and c afterwards.
    events.enter = {&a, &b};
    events.exit = {&c};
    engine::LogCapture log;
    // Called directly with prepared events, so no simulation has to bring particles into or out of
    // a trigger.
    tint->OnParticleTrigger(*system, events);
    EXPECT_TRUE(log.Contains("2 particles entered"));
    EXPECT_EQ(a.startColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(b.startColor, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(c.startColor, engine::Color(0, 1, 0, 1));
}

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeinfo>

#include "Monsters/Base/BossManager.h"
#include "Monsters/Level/BossCaptainZelmo.h"
#include "Monsters/Level/BossDorvo.h"
#include "Monsters/Level/BossHandKrondo.h"
#include "Monsters/Level/BossKrondo.h"
#include "Night/Level/LevelController.h"
#include "Presentation/World/OnScreenBubble.h"
#include "Night/Objects/Pickups/TargetKeyLevel.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/Night/NightSceneFixture.h"

using Monsters::BossCaptainZelmo;

// The night scene with drawing installed, for the captains' view callbacks.
class CaptainNightTest : public NightSceneTest {
protected:
    void SetUp() override {
        NightSceneTest::SetUp();
        engine::RenderSystem::Install(std::make_unique<engine::NullRenderer>());
    }
    void TearDown() override {
        engine::InputFeed::ClearAxisOverride();
        NightSceneTest::TearDown();
        engine::RenderSystem::Shutdown();
    }
    static engine::Ref<LevelController> Level() { return LevelController::Instance(); }
    static engine::Vector2 PlayerAt() {
        engine::Vector3 p = GameController::Instance()->_charControl->GetTransform()->Position();
        return {p.x, p.y};
    }
    static void Place(const engine::Ref<BossCaptainZelmo>& c, engine::Vector2 at) {
        c->GetTransform()->SetPosition({at.x, at.y, 0});
    }

    // Steers the player with the joystick axes along the level's path grid to `to`; false when it
    // does not get there within `seconds` (or `giveUp` says stop).
    static bool WalkTo(engine::Vector2 to, float seconds, const std::function<bool()>& giveUp = nullptr) {
        std::vector<engine::Vector2> path;
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            engine::Vector2 at = PlayerAt();
            if ((to - at).Magnitude() < 0.25f) {
                engine::InputFeed::SetAxisOverride(0, 0);
                Frames(2);
                return true;
            }
            if (giveUp && giveUp()) break;
            if (frame % 30 == 0) {
                path.clear();
                Level()->pathGrid->FindPath(at, to, path);
            }
            while (path.size() > 1 && (path.front() - at).Magnitude() < 0.3f) path.erase(path.begin());
            engine::Vector2 next = path.empty() ? to : path.front();
            engine::Vector2 d = next - at;
            float m = d.Magnitude();
            if (m > 0) d = d / m;
            engine::InputFeed::SetAxisOverride(d.x, d.y);
            Frames(1);
        }
        engine::InputFeed::SetAxisOverride(0, 0);
        return false;
    }
};

// The captains stand on the night's drawn key cells: free cells farther than 8 from the start
// point and at least 2 apart.
TEST_F(CaptainNightTest, TheBloodNightPutsSixCaptainsOnTheDrawnKeyCells) {
    Start(2);
    Seconds(1);
    auto captains = Night()["captains"];
    ASSERT_EQ(captains.size(), 6u);
    const auto& cells = Level()->lstPosKey;
    ASSERT_EQ(cells.size(), 6u);
    const auto& free = Level()->listPosGrid;
    engine::Vector2 start{Level()->startPoint.x, Level()->startPoint.y};
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(captains[i]["x"], cells[i].x);
        EXPECT_EQ(captains[i]["y"], cells[i].y);
        EXPECT_NE(std::find(free.begin(), free.end(), cells[i]), free.end());
        EXPECT_GT(engine::Vector2::Distance(cells[i], start), 8.f);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(engine::Vector2::Distance(cells[i], cells[j]), 2.f);
        EXPECT_EQ(captains[i]["state"], "standing");
        EXPECT_TRUE(Level()->listBossCapatin[i]->GetGameObject()->CompareTag("CaptainZelmo"));
        EXPECT_EQ(Level()->listBossCapatin[i]->GetTransform()->Parent(), Level()->boss_point.Get());
    }
}

TEST_F(CaptainNightTest, TheKeyNightHasNoCaptains) {
    Start(0);
    Seconds(1);
    EXPECT_TRUE(Night()["captains"].empty());
    EXPECT_EQ(engine::Object::FindObjectOfType<BossCaptainZelmo>(), nullptr);
}

TEST_F(CaptainNightTest, InTheLastSecondsAnOffScreenCaptainShowsItsArrow) {
    Start(2);
    Seconds(1);
    for (auto& figure : Level()->listCharacter)  // no crew-mate takes these captains' blood meanwhile
        if (figure != nullptr && !figure->IsPlayer()) figure->GetGameObject()->SetActive(false);
    auto hud = GamePlayMenu::Instance();
    auto captain = Level()->listBossCapatin[0];
    auto other = Level()->listBossCapatin[1];
    engine::Vector2 far{-9.5f, 11.5f};
    // In view beside the player, out of its reach (a touch would take the captain's blood).
    auto InView = [] { return PlayerAt() + engine::Vector2{2.5f, 0}; };
    // With 40 s left a captain leaving the view shows nothing.
    Place(captain, InView());
    Frames(2);
    ASSERT_TRUE(captain->rigAnimation->rigSkeleton->IsVisible());
    Place(captain, far);
    Frames(2);
    EXPECT_FALSE(captain->WayPointShown());
    // With 25 s left it does; back in view it hides.
    Place(captain, InView());
    Frames(2);
    hud->currentTimeCountdown = 25;
    Place(captain, far);
    Frames(2);
    EXPECT_TRUE(captain->WayPointShown());
    EXPECT_FALSE(other->WayPointShown());  // never seen, never left the view
    Place(captain, InView());
    Frames(2);
    EXPECT_FALSE(captain->WayPointShown());
    // Below 20 s the countdown shows every standing captain's arrow each second, even in view.
    hud->currentTimeCountdown = 20;
    Seconds(1.05f);
    EXPECT_LT(hud->currentTimeCountdown, 20);
    EXPECT_TRUE(captain->WayPointShown());
    EXPECT_TRUE(other->WayPointShown());
    EXPECT_TRUE(Night()["captains"][1]["arrow"]);
    // The end of the night hides them at the next tick.
    GameController::Instance()->isLose = true;
    captain->CheckWaypoint();
    EXPECT_FALSE(captain->WayPointShown());
}

TEST_F(CaptainNightTest, PlayingAMonsterSideTheRuleShowsNoArrowButShowWayPointStillDoes) {
    Start(2);
    Seconds(1);
    GameController::Instance()->typeCharacter = GameTool::TypeCharacter::WobboMonster;
    GamePlayMenu::Instance()->currentTimeCountdown = 15;
    Seconds(1.05f);
    auto captain = Level()->listBossCapatin[0];
    EXPECT_FALSE(captain->WayPointShown());
    captain->ShowWayPoint(true);
    EXPECT_TRUE(captain->WayPointShown());
}

// The wanderer of the level: its bubble as the night starts, by night.
TEST_F(CaptainNightTest, TheWandererNamesTheTaskNightsObjectiveThenWalksBetweenItsPoints) {
    Start(1);
    Frames(2);
    auto dorvo = engine::Object::FindObjectOfType<Monsters::BossDorvo>();
    ASSERT_TRUE(dorvo != nullptr);
    EXPECT_EQ(dorvo->listPoint.size(), 4u);
    Seconds(0.7f);
    auto bubble = dorvo->canvasControl;
    EXPECT_TRUE(bubble->BoxChatShown());
    EXPECT_EQ(bubble->chatText->Text(), "MISSION");
    EXPECT_FALSE(bubble->iconObject->ActiveSelf());
    Seconds(4.9f);
    EXPECT_FALSE(bubble->BoxChatShown());
    // It walks: within 10 s it has stood at more than one of its points.
    std::set<int> reached;
    for (int i = 0; i < 10 * 60; ++i) {
        for (size_t k = 0; k < dorvo->listPoint.size(); ++k)
            if ((dorvo->listPoint[k]->Position() - dorvo->GetTransform()->Position()).Magnitude() < 0.3f)
                reached.insert(int(k));
        Frames(1);
    }
    EXPECT_GE(reached.size(), 2u);
}

TEST_F(CaptainNightTest, TheWandererSaysFindWithTheBloodIconOnTheBloodNight) {
    Start(2);
    Seconds(0.8f);
    auto bubble = engine::Object::FindObjectOfType<Monsters::BossDorvo>()->canvasControl;
    EXPECT_TRUE(bubble->BoxChatShown());
    EXPECT_EQ(bubble->chatText->Text(), "FIND");
    EXPECT_TRUE(bubble->iconObject->ActiveSelf());
    EXPECT_EQ(bubble->iconObjectImage->GetColor(), bubble->iconWinMode2.color);
}

// Near every edge of the 540 x 960 screen the bubble slides in: its box stays inside the screen
// and its word inside the box.
TEST_F(CaptainNightTest, TheWanderersBubbleStaysOnTheScreenWithItsWordWholeNearTheEdges) {
    Start(2);
    Seconds(0.8f);
    auto dorvo = engine::Object::FindObjectOfType<Monsters::BossDorvo>();
    ASSERT_TRUE(dorvo != nullptr);
    dorvo->moveSpeed = 0;
    dorvo->Idling();
    auto bubble = dorvo->canvasControl;
    auto onScreen = bubble->GetGameObject()->GetComponent<GameTool::OnScreenBubble>();
    ASSERT_TRUE(onScreen != nullptr);
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vector2 edges[] = {{0.02f, 0.5f}, {0.98f, 0.5f}, {0.5f, 0.97f}, {0.01f, 0.99f}, {0.99f, 0.9f}, {0.5f, 0.5f}};
    for (engine::Vector2 edge : edges) {
        SCOPED_TRACE(std::to_string(edge.x) + ", " + std::to_string(edge.y));
        engine::Vector3 at = camera->ViewportToWorldPoint({edge.x, edge.y, 0});
        dorvo->GetTransform()->SetPosition({at.x, at.y, 0});
        Frames(1);
        ASSERT_TRUE(bubble->BoxChatShown());
        EXPECT_EQ(bubble->chatText->Text(), "FIND");
        engine::Rect box = onScreen->WorldBox();
        engine::Vector3 low = camera->WorldToScreenPoint({box.x, box.y, 0});
        engine::Vector3 high = camera->WorldToScreenPoint({box.x + box.width, box.y + box.height, 0});
        EXPECT_GE(low.x, 0);
        EXPECT_GE(low.y, 0);
        EXPECT_LE(high.x, 540);
        EXPECT_LE(high.y, 960);
        engine::Rect word = bubble->chatText->Bounds();
        EXPECT_GT(word.width, 0);
        EXPECT_TRUE(box.Contains(word.Min()) && box.Contains(word.Max()));
    }
    // In the middle of the view it stands at its place over the head.
    engine::Vector3 head = dorvo->GetTransform()->Position() + engine::Vector3{0, 1.9f, 0};
    EXPECT_NEAR(bubble->GetTransform()->Position().x, head.x, 1e-4f);
    EXPECT_NEAR(bubble->GetTransform()->Position().y, head.y, 1e-4f);
}

TEST_F(CaptainNightTest, OnANightBeyondTheFourTheWandererSaysNothing) {
    Start(4);  // saved night 4: the night scene plays the key night, the wanderer stays quiet
    Seconds(0.8f);
    auto dorvo = engine::Object::FindObjectOfType<Monsters::BossDorvo>();
    ASSERT_TRUE(dorvo != nullptr);
    EXPECT_FALSE(dorvo->canvasControl->BoxChatShown());
}

TEST_F(CaptainNightTest, AWandererWithoutPointsStaysIdle) {
    Start(1);
    auto lonely = engine::Templates::Instantiate("Monsters/BossDorvo")->GetComponent<Monsters::BossDorvo>();
    lonely->GetTransform()->SetPosition({-0.5f, -0.5f, 0});
    Seconds(5);
    EXPECT_EQ(lonely->GetTransform()->Position(), (engine::Vector3{-0.5f, -0.5f, 0}));
    EXPECT_FALSE(lonely->walking);
    EXPECT_EQ(lonely->skeDorvo->currentAnimationState(), "idle");
}

TEST_F(CaptainNightTest, TheTemplatesWithTrapsHoldAStrikerAndASmashTrap) {
    GameTool::RegisterGameScenes();
    for (int number : {4, 5}) {
        auto level = LevelController::Instantiate(number);
        ASSERT_TRUE(level != nullptr);
        int krondos = 0, hands = 0;
        for (int i = 0; i < level->GetTransform()->ChildCount(); ++i) {
            engine::Transform* t = level->GetTransform()->GetChild(i);
            if (t->GetGameObject()->GetComponent<Monsters::BossKrondo>()) ++krondos;
            if (auto hand = t->GetGameObject()->GetComponent<Monsters::BossHandKrondo>()) {
                ++hands;
                EXPECT_EQ(hand->direction, Monsters::Direction::Down);
            }
        }
        EXPECT_EQ(krondos, 1) << number;
        EXPECT_EQ(hands, 1) << number;
        engine::Object::Destroy(level);
    }
}

// The blood night played through the joystick axes, as a script's `axis` lines do: to the nearest
// standing captain, then back to the delivery point, which counts one more blood. The bots and the
// monster are kept out of the way.
TEST_F(CaptainNightTest, WalkingThePlayerToACaptainAndToTheDeliveryPointCountsOneBlood) {
    Start(2);
    Seconds(1);
    for (auto& monster : Level()->listMonster)
        if (monster != nullptr) monster->GetGameObject()->SetActive(false);
    auto player = GameController::Instance()->_charControl;
    engine::Vector2 start{Level()->startPoint.x, Level()->startPoint.y};
    int before = Night()["objective"];
    // To the nearest standing captain by path length; another one if a crew-mate is faster.
    bool reached = false;
    for (int attempt = 0; attempt < 3 && !player->isGetBlood; ++attempt) {
        engine::Ref<BossCaptainZelmo> target;
        size_t best = SIZE_MAX;
        for (auto& captain : Level()->listBossCapatin) {
            std::vector<engine::Vector2> path;
            engine::Vector3 p = captain->GetTransform()->Position();
            if (!captain->IsStanding() || captain->taken ||
                !Level()->pathGrid->FindPath(PlayerAt(), {p.x, p.y}, path))
                continue;
            if (path.size() < best) {
                best = path.size();
                target = captain;
            }
        }
        ASSERT_TRUE(target != nullptr);
        engine::Vector3 c = target->GetTransform()->Position();
        reached = WalkTo({c.x, c.y + 0.5f}, 20, [&] { return target->taken; });
        Seconds(0.2f);
        // The stand-in crew figure has no trigger reactions: at the captain it takes the blood
        // here, as the crew figure's own trigger does.
        if (reached && !target->taken && std::string(typeid(*player).name()).find("CrewStandIn") != std::string::npos) {
            target->GetGameObject()->SetTag("Untagged");
            player->SetPickBlood(target);
            player->isGetBlood = true;
        }
    }
    ASSERT_TRUE(player->isGetBlood);
    EXPECT_EQ(player->currentBox, 1);
    ASSERT_TRUE(engine::Object::FindObjectOfType<::Night::TargetKeyLevel>() != nullptr);
    ASSERT_TRUE(WalkTo(start, 25));
    Seconds(0.5f);
    EXPECT_GE(int(Night()["objective"]), before + 1);
    EXPECT_FALSE(player->isGetBlood);
}

// An agent that stops short of the point (farther than the 0.3 the walk waits for) would hold the
// walk for ever: the wanderer gives it up after a second without moving and picks again.
TEST_F(CaptainNightTest, AWandererThatCannotGetCloseEnoughPicksAgain) {
    Start(1);
    Frames(2);
    auto dorvo = engine::Templates::Instantiate("Monsters/BossDorvo")->GetComponent<Monsters::BossDorvo>();
    dorvo->GetTransform()->SetPosition({-0.5f, -2.5f, 0});
    dorvo->pathAgent->SetEndReachedDistance(0.6f);
    std::vector<engine::Vector3> points{{-2.5f, -2.5f, 0}, {-2.5f, -5.5f, 0}};
    ASSERT_FALSE(Level()->level.IsWall(17, 24));
    ASSERT_FALSE(Level()->level.IsWall(17, 27));
    for (engine::Vector3 at : points) {
        auto point = engine::GameObject::Create("Point", dorvo->GetTransform());
        point->GetTransform()->SetPosition(at);
        dorvo->listPoint.emplace_back(point->GetTransform());
    }
    std::set<int> near;
    for (int i = 0; i < 20 * 60 && near.size() < 2; ++i) {
        Frames(1);

        for (size_t k = 0; k < points.size(); ++k)
            if ((dorvo->GetTransform()->Position() - points[k]).Magnitude() < 0.7f) near.insert(int(k));
    }
    EXPECT_EQ(near.size(), 2u);
}

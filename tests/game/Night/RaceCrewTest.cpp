#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <set>

#include "Monsters/Hunters/BossHunter.h"
#include "Night/Objects/DoorObject.h"
#include "Night/Objects/Race/RaceCheckpoint.h"
#include "Night/Objects/Race/RoomControl.h"
#include "Night/Objects/Race/TargetMoveEndLevel.h"
#include "engine/physics/Physics2D.h"
#include "game/Night/CrewFixture.h"

// Crew-mates on the race course: the rooms by number, their doors and the finish.
class RaceCrewTest : public CrewTest {
protected:
    static std::vector<engine::Ref<Night::RoomControl>>& Rooms() { return Level()->listRoomcontrol; }
    static engine::Vector3 End() { return Level()->targetMoveEnd->GetTransform()->Position(); }
    static bool InRoom(int room, engine::Vector3 p) {
        auto& points = Rooms()[size_t(room)]->listPosFree;
        return std::find(points.begin(), points.end(), p) != points.end();
    }
    static bool AcrossTheFinish(engine::Vector3 p) {
        return p.y == End().y && std::abs(p.x - End().x) <= Night::CharacterAI::kRaceSpread;
    }
    // The bot stands on its marker in a room it has reached (off the finish line); returns the
    // marker it picks next.
    static engine::Vector3 Arrive(const engine::Ref<Night::CharacterAI>& bot, int room) {
        bot->currentRoomTarget = room;
        engine::Vector3 at = Rooms()[size_t(room)]->GetPosRoom();
        while (std::abs(at.y - End().y) < 2) at = Rooms()[size_t(room)]->GetPosRoom();
        Hold(bot, at);
        bot->pathAgent->Teleport({at.x, at.y});
        engine::Physics2D::SyncTransforms();
        bot->aiDestination->SetPosition(at);
        bot->state_machine = Night::CharacterAI::STATECHARACTER_MACHINE::MOVEAI;
        Frames(1);
        engine::Vector3 next = bot->aiDestination->Position();
        Hold(bot, at);
        return next;
    }
};

// Every room but the finish's has its door on toward the finish, between it and the next room.
// A crew-mate at its marker makes for the finish (spread along it) while its room's door stands
// open, and from the finish's room at any time; while the door is closed it keeps to its room.
TEST_F(RaceCrewTest, ACrewMateMakesForTheFinishOnlyWhileItsRoomsDoorIsOpen) {
    Start(3);
    QuietCell();
    auto& rooms = Rooms();
    ASSERT_EQ(rooms.size(), 5u);
    for (int n = 0; n < 5; ++n) EXPECT_EQ(rooms[size_t(n)]->idRoom, n);
    for (int n = 0; n < 4; ++n) {
        auto door = rooms[size_t(n)]->doorRoom;
        ASSERT_TRUE(door != nullptr) << "room " << n;
        float y = door->GetTransform()->Position().y;
        EXPECT_GT(y, rooms[size_t(n)]->GetTransform()->Position().y) << "room " << n;
        EXPECT_LT(y, rooms[size_t(n) + 1]->GetTransform()->Position().y) << "room " << n;
    }
    EXPECT_TRUE(rooms[4]->doorRoom == nullptr);
    auto bot = Bot(1);
    ASSERT_TRUE(rooms[0]->doorRoom->opened && !rooms[0]->doorRoom->IsOpen()) << "the doors start closed";
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(InRoom(n, Arrive(bot, n))) << "room " << n << ", door closed";
    std::set<float> spread;
    for (int i = 0; i < 8; ++i) {
        engine::Vector3 next = Arrive(bot, 4);
        EXPECT_TRUE(AcrossTheFinish(next)) << next.x << ", " << next.y;
        spread.insert(next.x);
        EXPECT_EQ(bot->posEndRandom.x, next.x);
    }
    EXPECT_GT(spread.size(), 4u);
    for (int f = 0; f < 60 * 6 && !rooms[0]->doorRoom->IsOpen(); ++f) Frames(1);
    ASSERT_FALSE(rooms[0]->doorRoom->opened);
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(AcrossTheFinish(Arrive(bot, n))) << "room " << n << ", door open";
}

// Past the last checkpoint a crew-mate's room is the finish's own: its roaming and escape points
// stay there, never anywhere on the map; and a room count the level has no room for leaves only
// the finish.
TEST_F(RaceCrewTest, PastTheLastCheckpointACrewMateKeepsToTheFinishRoom) {
    Start(3);
    QuietCell();
    auto bot = Bot(1);
    bot->currentRoomTarget = 4;
    engine::Vector3 monster = End() + engine::Vector3{3, -4, 0};
    for (int i = 0; i < 20; ++i) {
        engine::Vector3 p = bot->GetPosMove();
        EXPECT_TRUE(InRoom(4, p)) << p.x << ", " << p.y;
        EXPECT_TRUE(InRoom(4, bot->GetPosEscape(monster)));
    }
    bot->currentRoomTarget = 5;
    EXPECT_EQ(bot->GetPosMove(), End());
    EXPECT_TRUE(AcrossTheFinish(Arrive(bot, 4)));
}

// The finish ranks whoever crosses it, but only a figure that may still win wins: one that has
// lost (time up) stays lost and walks on after more time, while a racer still running dances.
TEST_F(RaceCrewTest, TheFinishWinsOnlyAFigureThatMayStillWin) {
    Start(3);
    QuietCell();
    engine::Ref<Night::RaceCheckpoint> finish;
    for (auto& point : engine::Object::FindObjectsOfType<Night::RaceCheckpoint>(false))
        if (point->GetGameObject()->Name() == "finish") finish = point;
    ASSERT_TRUE(finish != nullptr);
    engine::Vector3 line = finish->GetTransform()->Position();
    auto cross = [&](const engine::Ref<Night::CharacterAI>& bot, float dx) {
        Hold(bot, line + engine::Vector3{dx, 0, 0});
        engine::Physics2D::SyncTransforms();
        Frames(3);
    };
    auto lost = Bot(1);
    lost->LoseState();
    cross(lost, -6);
    EXPECT_FALSE(lost->isWin);
    EXPECT_TRUE(lost->isLose);
    EXPECT_EQ(lost->currentRoomTarget, 4);
    lost->MoreTime();
    EXPECT_FALSE(lost->isLose);
    EXPECT_TRUE(lost->pathAgent->CanMove()) << "a lost racer walks on after more time";
    auto running = Bot(2);
    cross(running, 6);
    EXPECT_TRUE(running->isWin);
    EXPECT_EQ(running->currentRoomTarget, 4);
    EXPECT_FALSE(Game()->isWin) << "a crew-mate's finish does not count";
}

// The race night played headless over five seeds with the player standing at the start and the
// night's monsters stepped aside: every one of the fourteen crew-mates works its way through the
// rooms and their doors and crosses the finish well inside the 50 s, on both race templates.
TEST_F(NightSceneTest, EveryCrewMateFinishesTheRaceOnEverySeed) {
    std::set<int> levels;
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        settings.Seed(uint32_t(seed));
        Start(3);
        int bots = 0, finished = 0, passed = 0;
        float at = 0;
        for (int frame = 0; frame < 60 * 50 && GameController::IsInstanceValid() && !Game()->isLose; ++frame) {
            Frames(1);
            auto level = Night::LevelController::Instance();
            for (auto& monster : level->listMonster)
                if (monster != nullptr) monster->GetGameObject()->SetActive(false);
            bots = finished = passed = 0;
            for (auto& figure : level->listCharacter) {
                if (figure == nullptr || figure->IsPlayer()) continue;
                ++bots;
                finished += figure->isWin ? 1 : 0;
                passed += figure->currentRoomTarget == 4 ? 1 : 0;
            }
            levels.insert(Game()->levelNumber);
            at = float(frame + 1) / 60;
            if (bots > 0 && finished == bots) break;
        }
        EXPECT_EQ(bots, 14);
        EXPECT_EQ(finished, bots) << "by " << at << " s";
        EXPECT_EQ(passed, bots);
        EXPECT_LT(at, 40.f);
        EXPECT_FALSE(Game()->isWin) << "only the player's finish counts";
        if (getenv("NC_RACE_FIGURES")) printf("seed %d: %d of %d finished by %.1f s\n", seed, finished, bots, at);
        TearDown();
    }
    EXPECT_EQ(levels, (std::set<int>{8, 9})) << "both race templates played";
}

// The race night as it comes, over five seeds: the night's three monsters, each hunting in a room
// of its own, and the player standing at the start. Crew-mates flee a monster once and then run
// on, so the monsters take some of them; at least half of the seventy cross the finish before the
// countdown runs out.
TEST_F(NightSceneTest, HalfTheCrewMatesFinishTheRaceAmongTheNightsMonsters) {
    int bots = 0, finished = 0;
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SetUp();
        settings.Seed(uint32_t(seed));
        Start(3);
        Seconds(0.6f);
        auto level = Night::LevelController::Instance();
        std::set<int> rooms;
        for (auto& monster : level->listMonster)
            if (auto hunter = monster->GetGameObject()->GetComponent<Monsters::BossHunter>())
                rooms.insert(hunter->currentRoomTarget);
        EXPECT_EQ(rooms, (std::set<int>{1, 2, 3})) << "one room per monster";
        Seconds(float(GameTool::NightRules::For(GameTool::NightKind::Race).countdownSeconds) + 1);
        int here = 0, won = 0;
        for (auto& figure : level->listCharacter) {
            if (figure == nullptr || figure->IsPlayer()) continue;
            ++here;
            won += figure->isWin ? 1 : 0;
        }
        EXPECT_EQ(here, 14);
        bots += here;
        finished += won;
        if (getenv("NC_RACE_FIGURES")) printf("seed %d (level %d): %d of %d finished\n", seed, Game()->levelNumber, won, here);
        TearDown();
    }
    EXPECT_GE(finished * 2, bots) << finished << " of " << bots << " crossed the finish";
}

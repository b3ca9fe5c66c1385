#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Night/Crew/CrewLevel.h"
#include "Night/Crew/MissionOccupant.h"
#include "Night/Objects/CabinetItem.h"
#include "engine/core/Random.h"
#include "engine/core/Log.h"
#include "game/Night/CrewFixture.h"

using namespace Night;
using GameTool::BossType;
using GameTool::MissionIngameName;
using Machine = CharacterAI::STATECHARACTER_MACHINE;

namespace {
engine::Vector3 MarkerOf(const engine::Ref<CharacterAI>& bot) { return bot->aiDestination->Position(); }
}  // namespace

// Ten seconds into the key night with no input, the five crew-mates are spread over the level,
// each walking a path of its own.
TEST_F(CrewTest, CrewMatesLeaveTheStartAndSpreadOut) {
    Start(0);
    std::vector<engine::Vector3> spawn;
    std::vector<float> farthest(5, 0);
    std::set<std::pair<float, float>> destinations;
    for (int id = 1; id <= 5; ++id) spawn.push_back(Bot(id)->GetTransform()->Position());
    for (int step = 0; step < 18; ++step) {
        Seconds(0.5f);
        for (int id = 1; id <= 5; ++id) {
            engine::Vector3 p = Bot(id)->GetTransform()->Position(), s0 = spawn[size_t(id - 1)];
            farthest[size_t(id - 1)] = std::max(farthest[size_t(id - 1)], std::hypot(p.x - s0.x, p.y - s0.y));
            engine::Vector3 m = MarkerOf(Bot(id));
            destinations.insert({m.x, m.y});
        }
    }
    auto crew = Night()["crew"];
    ASSERT_EQ(crew.size(), 6u);
    std::map<std::pair<int, int>, nlohmann::ordered_json> standing;  // cell -> the destination of who stands there
    for (int id = 1; id <= 5; ++id) {
        const auto& bot = crew[size_t(id)];
        SCOPED_TRACE(bot["name"].get<std::string>());
        EXPECT_EQ(bot["kind"], "bot");
        EXPECT_GT(farthest[size_t(id - 1)], 3);  // none stuck at the spawn
        EXPECT_GT(bot["searches"].get<int>(), 0);
        EXPECT_EQ(bot["skin"].get<std::string>().rfind("Char/B", 0), 0u);
        // Two crew-mates share a cell only on the way to the same drawn destination.
        std::pair<int, int> cell{int(std::floor(bot["x"].get<float>())), int(std::floor(bot["y"].get<float>()))};
        auto [it, alone] = standing.emplace(cell, bot["marker"]);
        if (!alone) EXPECT_EQ(it->second, bot["marker"]) << "two crew-mates bunched in one cell";
    }
    EXPECT_GE(destinations.size(), 5u) << "each crew-mate roams to cells of its own";
    EXPECT_NE(crew[1]["pet"], -1);  // the first two have pets
    EXPECT_NE(crew[2]["pet"], -1);
}

// In the last 28 s, with keys on the floor, an arriving crew-mate heads for a key.
TEST_F(CrewTest, KeyRushStartsAtTwentyEightSeconds) {
    Start(0);
    auto bot = Bot(1);
    auto onAKey = [&](engine::Vector3 at) {
        for (auto& key : CrewLevel::KeysLying())
            if (key->GetTransform()->Position() == at) return true;
        return false;
    };
    auto arriving = [&] {
        Hold(bot, Level()->startPoint);
        bot->state_machine = Machine::MOVEAI;
        bot->aiDestination->SetPosition(bot->GetTransform()->Position());
        bot->MoveAI();
        return MarkerOf(bot);
    };
    ASSERT_FALSE(CrewLevel::KeysLying().empty());
    int keyed = 0;
    Hud()->currentTimeCountdown = 29;
    for (int i = 0; i < 8; ++i) keyed += onAKey(arriving());
    EXPECT_LT(keyed, 8);  // free cells, a key cell now and then
    Hud()->currentTimeCountdown = 28;
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(onAKey(arriving()));
    // Keys carried off are no longer on the list.
    for (auto& key : Level()->lstKey) key->GetGameObject()->SetActive(false);
    CrewLevel::RebuildKeyList();
    EXPECT_TRUE(CrewLevel::KeysLying().empty());
    engine::Vector3 next = arriving();
    EXPECT_NE(next, Level()->startPoint);
}

// A monster in sight sends a crew-mate to its far side; one carrying a victim does not. When no
// cell lies on the far side the draw gives up and keeps the candidate farthest from the monster.
TEST_F(CrewTest, CrewMatesFleeToTheFarSideWithABoundedDraw) {
    Start(0);
    auto bot = Bot(1);
    engine::Vector3 at = Level()->startPoint;
    Hold(bot, at);
    bot->state_machine = Machine::MOVEAI;
    auto carrier = Monster(at + engine::Vector3{2, 0, 0}, Monsters::STATE_ANIM_BOSS::RUNCARRY);
    Frames(1);
    bot->FindTarget();
    EXPECT_FALSE(bot->runEscape);
    engine::Object::Destroy(carrier->GetGameObject());
    auto monster = Monster(at + engine::Vector3{2, 0, 0}, Monsters::STATE_ANIM_BOSS::RUN);
    Frames(1);
    bot->FindTarget();
    EXPECT_TRUE(bot->runEscape);
    EXPECT_LT(MarkerOf(bot).x, monster->GetTransform()->Position().x);

    // Every free cell lies left of a monster at the right edge, and the bot stands beyond it.
    float edge = -1e9f;
    for (auto c : Level()->listPosGrid) edge = std::max(edge, c.x);
    engine::Vector3 boss{edge + 1, 0, 0};
    bot->GetTransform()->SetPosition({edge + 2, 0, 0});
    engine::Random::Seed(5);
    engine::Vector3 p = bot->GetPosEscape(boss);  // returns: the draw is bounded
    engine::Random::Seed(5);
    float farthest = 0;
    for (int i = 0; i < CharacterAI::kEscapeDraws; ++i) {
        engine::Vector3 q = bot->GetPosMove();
        farthest = std::max(farthest, std::hypot(q.x - boss.x, q.y - boss.y));
    }
    EXPECT_FLOAT_EQ(std::hypot(p.x - boss.x, p.y - boss.y), farthest);
}

// A crew-mate works a free station for 2.5 s and the task is announced; a busy or finished
// station sends it on; a station it leaves unfinished is free again.
TEST_F(CrewTest, CrewMatesWorkTaskStations) {
    Start(1);
    engine::Vector3 spot = QuietCell();
    auto station = Station(spot);
    int objective = Game()->currentCollectObject;
    auto bot = Bot(1);
    Hold(bot, spot);
    Frames(2);
    EXPECT_TRUE(station->waiting);
    EXPECT_TRUE(bot->IsWorkingStation());
    EXPECT_EQ(MissionOccupant::Of(station), bot);
    // A busy station sends the next one on at once, and its arrival changes nothing.
    auto next = Bot(2);
    Hold(next, spot);
    Frames(2);
    EXPECT_FALSE(next->IsWorkingStation());
    EXPECT_TRUE(next->pathAgent->CanMove());
    EXPECT_EQ(MissionOccupant::Of(station), bot);
    Seconds(2.3f);
    EXPECT_FALSE(station->completed);
    Seconds(0.2f);
    EXPECT_TRUE(station->completed);
    EXPECT_EQ(Game()->currentCollectObject, objective + 1);  // without the player
    EXPECT_FALSE(station->waiting);
    EXPECT_TRUE(bot->pathAgent->CanMove());
}

// Whatever ends a crew-mate's work (death, stun, the night lost, walking off), the station is
// free again and the task is never announced.
TEST_F(CrewTest, AStationIsFreedWhenItsCrewMateStopsWorking) {
    Start(1);
    engine::Vector3 spot = QuietCell();
    enum class Stop { Dies, Stunned, Loses, Leaves };
    int id = 1;
    for (Stop stop : {Stop::Dies, Stop::Stunned, Stop::Loses, Stop::Leaves}) {
        SCOPED_TRACE(int(stop));
        auto station = Station(spot, id);
        auto bot = Bot(id++);
        Hold(bot, spot);
        Frames(2);
        ASSERT_TRUE(station->waiting);
        Seconds(1);
        switch (stop) {
            case Stop::Dies: bot->DeadState(BossType::Sivvy, nullptr); break;
            case Stop::Stunned: bot->StunnedState(); break;
            case Stop::Loses: bot->LoseState(); break;
            case Stop::Leaves: bot->GetTransform()->SetPosition(spot + engine::Vector3{6, 0, 0}); break;
        }
        Frames(2);
        EXPECT_FALSE(station->waiting);
        EXPECT_FALSE(bot->IsWorkingStation());
        Seconds(3);
        EXPECT_FALSE(station->completed);
        EXPECT_FALSE(station->waiting);  // a stunned one back on its feet walks on
        engine::Object::Destroy(station->GetGameObject());
        bot->GetTransform()->SetPosition(Level()->startPoint);
        Frames(2);
    }
}

// The player's station: a crew-mate leaves it alone, the player's death frees it, and a task the
// player walked away from pays the player nothing when a crew-mate finishes it.
TEST_F(CrewTest, ThePlayersStationIsItsOwnUntilItLeavesOrDies) {
    Start(1);
    engine::Vector3 spot = QuietCell();
    auto station = Station(spot);
    auto player = Player();
    player->GetTransform()->SetPosition(spot);
    Frames(3);
    ASSERT_TRUE(station->waiting);
    EXPECT_EQ(player->currentMissionTrigger, station->missionIngameName);
    EXPECT_EQ(Game()->activeMission, station->missionIngameName);
    auto bot = Bot(1);
    Hold(bot, spot);
    Frames(2);
    EXPECT_FALSE(bot->IsWorkingStation());
    bot->GetTransform()->SetPosition(Level()->startPoint);  // and walks off again
    Frames(2);
    EXPECT_TRUE(station->waiting);
    // The player walks off: the bonus claim goes with it.
    player->GetTransform()->SetPosition(spot + engine::Vector3{6, 0, 0});
    Frames(3);
    EXPECT_FALSE(station->waiting);
    EXPECT_EQ(player->currentMissionTrigger, MissionIngameName::None);
    int diamonds = Game()->DiamondValueIngame;
    Hold(bot, spot);
    Seconds(2.7f);
    EXPECT_TRUE(station->completed);
    EXPECT_EQ(Game()->DiamondValueIngame, diamonds);
    // A player who dies at a station frees it.
    auto other = Station(spot + engine::Vector3{0, 4, 0}, 1);
    player->GetTransform()->SetPosition(spot + engine::Vector3{0, 4, 0});
    Frames(3);
    ASSERT_TRUE(other->waiting);
    player->DeadState(BossType::Sivvy, nullptr);
    EXPECT_FALSE(other->waiting);
}

// The player walking into a station a crew-mate is working is offered nothing; once the crew-mate
// walks off the station offers its task again, and once it is finished never.
TEST_F(CrewTest, OnlyAStationNeitherBusyNorDoneOffersThePlayerItsTask) {
    Start(1);
    engine::Vector3 spot = QuietCell();
    auto station = Station(spot);
    auto player = Player();
    auto bot = Bot(1);
    auto button = Hud()->missionButton->GetGameObject();
    auto walk = [&](engine::Vector3 to) {
        player->GetTransform()->SetPosition(to);
        Frames(3);
    };
    engine::Vector3 away = spot + engine::Vector3{6, 0, 0};
    Hold(bot, spot);
    Frames(2);
    ASSERT_EQ(MissionOccupant::Of(station), bot);
    walk(spot);
    EXPECT_FALSE(button->ActiveSelf());
    EXPECT_EQ(Game()->activeMission, MissionIngameName::None);
    EXPECT_EQ(player->currentMissionTrigger, MissionIngameName::None);
    EXPECT_EQ(MissionOccupant::Of(station), bot);
    walk(away);
    // The crew-mate walks off: the next visit is offered the task.
    bot->GetTransform()->SetPosition(Level()->startPoint);
    Frames(2);
    ASSERT_FALSE(station->waiting);
    walk(spot);
    EXPECT_TRUE(button->ActiveSelf());
    EXPECT_EQ(Game()->activeMission, station->missionIngameName);
    walk(away);
    EXPECT_FALSE(button->ActiveSelf());
    // The crew-mate finishes it, the player watching from inside: no button then or later.
    Hold(bot, spot);
    Frames(2);
    walk(spot);
    EXPECT_FALSE(button->ActiveSelf());
    Seconds(2.7f);
    ASSERT_TRUE(station->completed);
    EXPECT_FALSE(button->ActiveSelf());
    walk(away);
    walk(spot);
    EXPECT_FALSE(button->ActiveSelf());
}

// A crew-mate carrying a key never hides; one carrying blood may.
TEST_F(CrewTest, CrewMatesHideInFreeCabinetsUnlessCarryingAKey) {
    Start(0);
    engine::Vector3 spot = QuietCell();
    auto cabinet = Thing("Cabinet", "Cabinet", spot, 0.6f)->AddComponent<CabinetItem>();
    auto carrier = Bot(1);
    carrier->isCarry = true;
    Hold(carrier, spot);
    Frames(2);
    EXPECT_FALSE(carrier->isCabinetHide);
    carrier->isCarry = false;
    carrier->GetTransform()->SetPosition(Level()->startPoint);
    Frames(2);
    auto bot = Bot(2);
    bot->isGetBlood = true;
    Hold(bot, spot);
    Frames(2);
    EXPECT_TRUE(bot->isCabinetHide);
    EXPECT_TRUE(cabinet->occupied);
    EXPECT_EQ(bot->DumpEntry()["hidden"], true);
    bot->StunnedState();  // refused in a cabinet
    EXPECT_FALSE(bot->isStunned);
    Seconds(2.6f);
    EXPECT_FALSE(cabinet->occupied);
    EXPECT_TRUE(bot->shadow->ActiveSelf());
    EXPECT_TRUE(bot->isCanCabinet);  // the cool-down
    Seconds(2.6f);
    EXPECT_FALSE(bot->isCanCabinet);
}

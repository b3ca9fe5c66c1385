#include <gtest/gtest.h>
#include <cmath>
#include <functional>

#include "Night/Objects/DoorObject.h"
#include "Monsters/Hunters/BossHunter.h"
#include "Night/Level/LevelBuilder.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/Night/CrewFixture.h"

// A crew bot sent across a switch door's passage after each of two open-and-close cycles: it
// walks through the doorway while the door stands open and keeps off it once it has closed.
TEST_F(CrewTest, ABotWalksThroughASwitchDoorWhileItIsOpenAndKeepsOffItOnceItCloses) {
    Start(0);
    ASSERT_FALSE(Level()->listDoor.empty());
    auto door = Level()->listDoor[0];
    ASSERT_FALSE(door->doorModeRun);
    QuietCell();  // the crew held at the start: only our bot walks
    auto bot = Bot(1);
    ASSERT_TRUE(bot != nullptr && bot->aiDestination != nullptr);
    engine::Vector3 at = door->GetTransform()->Position();
    engine::Vector2 size = door->myBox->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Size();
    bool across = size.x >= size.y;
    engine::Vector2 a{at.x - (across ? 0.f : 1.5f), at.y - (across ? 1.5f : 0.f)};
    engine::Vector2 b{at.x + (across ? 0.f : 1.5f), at.y + (across ? 1.5f : 0.f)};
    auto nearDoor = [&](engine::Vector2 p) { return engine::Vector2::Distance(p, {at.x, at.y}) < 0.6f; };
    struct Walk { bool pathThrough = false, walkedThrough = false; float left = 0; };
    // The bot put on one side, its marker on the other, and 1.5 s of its own walking.
    auto send = [&] {
        bot->state_machine = Night::CharacterAI::STATECHARACTER_MACHINE::IDLE;  // no roaming re-marks
        bot->aiDestination->SetPosition({b.x, b.y, 0});
        bot->pathAgent->Teleport(a);
        bot->pathAgent->SetCanMove(true);
        Frames(1);
        Walk w;
        for (auto p : bot->pathAgent->Path()) w.pathThrough |= nearDoor(p);
        for (int f = 0; f < 90; ++f) {
            Frames(1);
            engine::Vector3 me = bot->GetTransform()->Position();
            w.walkedThrough |= nearDoor({me.x, me.y});
        }
        engine::Vector3 me = bot->GetTransform()->Position();
        w.left = engine::Vector2::Distance({me.x, me.y}, b);
        bot->pathAgent->SetCanMove(false);
        return w;
    };
    Walk closed = send();
    EXPECT_FALSE(closed.pathThrough);
    EXPECT_FALSE(closed.walkedThrough);
    for (int cycle = 1; cycle <= 2; ++cycle) {
        ASSERT_TRUE(door->opened) << "closed before cycle " << cycle;
        door->ActivatedDoor();
        Seconds(0.4f);
        ASSERT_TRUE(door->IsOpen()) << "cycle " << cycle;
        Walk open = send();
        EXPECT_TRUE(open.pathThrough) << "cycle " << cycle;
        EXPECT_TRUE(open.walkedThrough) << "cycle " << cycle;
        EXPECT_LT(open.left, 0.5f) << "cycle " << cycle;
        EXPECT_TRUE(door->IsOpen()) << "still open after the walk, cycle " << cycle;
        Seconds(4);
        ASSERT_FALSE(door->IsOpen()) << "closed after cycle " << cycle;
        Walk shut = send();
        EXPECT_FALSE(shut.pathThrough) << "after cycle " << cycle;
        EXPECT_FALSE(shut.walkedThrough) << "after cycle " << cycle;
    }
    EXPECT_EQ(door->cycles, 2);
}

// Walkers pushed into doors.
class DoorBumpTest : public CrewTest {
protected:
    // The passage a door closes: a point 1.5 before it, one 1.5 beyond, and a step of 0.05 across.
    struct Passage {
        engine::Vector3 at, a, b, step;
    };
    static Passage PassageOf(const engine::Ref<Night::DoorObject>& door) {
        Passage p;
        p.at = door->GetTransform()->Position();
        engine::Vector2 size = door->myBox->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Size();
        bool across = size.x >= size.y;  // the leaf lies along x, its passage runs along y
        engine::Vector3 dir{across ? 0.f : 1.f, across ? 1.f : 0.f, 0};
        p.a = p.at - dir * 1.5f;
        p.b = p.at + dir * 1.5f;
        p.step = dir * 0.05f;
        return p;
    }
    // Moves a walker held at the near side across the passage a step a frame, until its marker
    // leaves the far side or a second has passed; returns the marker.
    static engine::Vector3 Push(engine::Transform* walker, const Passage& p, const std::function<engine::Vector3()>& marker) {
        for (int f = 0; f < 60 && marker() == p.b; ++f) {
            walker->SetPosition(walker->Position() + p.step);
            Frames(1);
        }
        return marker();
    }
    static bool ARoomPoint(int room, engine::Vector3 point) {
        auto& rooms = Level()->listRoomcontrol;
        if (room < 0 || size_t(room) >= rooms.size()) return false;
        auto& points = rooms[size_t(room)]->listPosFree;
        return std::find(points.begin(), points.end(), point) != points.end();
    }
    static float Distance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }
};

// On the race night a crew-mate pushed into a closed timed door heads for a new point of its room;
// pushed through the same doorway while the door stands open, it keeps its marker beyond it.
TEST_F(DoorBumpTest, OnTheRaceNightABotBumpingIntoAClosedDoorHeadsForANewPointOfItsRoom) {
    Start(3);
    ASSERT_FALSE(Level()->listDoor.empty());
    auto door = Level()->listDoor[0];
    ASSERT_TRUE(door->doorModeRun);
    QuietCell();
    auto bot = Bot(1);
    ASSERT_TRUE(bot != nullptr && bot->aiDestination != nullptr && bot->boxCollision->Enabled());
    Passage p = PassageOf(door);
    auto marker = [&] { return bot->aiDestination->Position(); };
    // Held where the roaming does not re-mark it, its marker beyond the door.
    auto send = [&] {
        Hold(bot, p.a);
        bot->aiDestination->SetPosition(p.b);
        Frames(1);
        return Push(bot->GetTransform(), p, marker);
    };
    ASSERT_TRUE(door->opened && !door->IsOpen());
    engine::Vector3 to = send();
    ASSERT_NE(to, p.b) << "no re-route at the closed door";
    EXPECT_LT(Distance(bot->GetTransform()->Position(), p.at), 1.f) << "re-routed before reaching it";
    EXPECT_TRUE(ARoomPoint(bot->currentRoomTarget, to));

    for (int f = 0; f < 60 * 8 && !door->IsOpen(); ++f) Frames(1);
    ASSERT_TRUE(door->IsOpen() && !door->opened);
    EXPECT_EQ(send(), p.b);
    EXPECT_LT(Distance(bot->GetTransform()->Position(), p.b), 0.1f) << "through the doorway";
}

// A race-night monster's body box meets a closed door the same way: it heads for a new point of
// its own room.
TEST_F(DoorBumpTest, OnTheRaceNightAMonsterBumpingIntoAClosedDoorHeadsForANewPointOfItsRoom) {
    Start(3);
    auto door = Level()->listDoor[0];
    QuietCell();
    ASSERT_FALSE(Level()->listMonster.empty());
    auto monster = Level()->listMonster[0].As<Monsters::BossHunter>();
    ASSERT_TRUE(monster != nullptr);
    monster->GetGameObject()->SetActive(true);
    monster->isStopMove = true;  // its hunting step stands still: only the push moves it
    monster->pathAgent->SetCanMove(false);
    Passage p = PassageOf(door);
    monster->GetTransform()->SetPosition(p.a);
    monster->Marker()->SetPosition(p.b);
    Frames(1);
    ASSERT_TRUE(monster->boxCollision->Enabled());
    ASSERT_TRUE(door->opened && !door->IsOpen());
    engine::Vector3 to = Push(monster->GetTransform(), p, [&] { return monster->Marker()->Position(); });
    ASSERT_NE(to, p.b) << "no re-route at the closed door";
    EXPECT_LT(Distance(monster->GetTransform()->Position(), p.at), 1.f);
    EXPECT_TRUE(ARoomPoint(monster->currentRoomTarget, to));
}

// A door stands across part of its passage, the passage's open lane beside one end: crew-mates
// walking that lane past the closed door keep their way, however it stands.
TEST_F(CrewTest, ABotWalkingTheOpenLaneBesideAClosedDoorKeepsItsWay) {
    Start(1);
    QuietCell();
    auto bot = Bot(1);
    uint32_t walls = engine::LayerMask::Bit(Night::LevelBuilder::kWallLayer);
    auto free = [&](engine::Vector3 p) { return engine::Physics2D::OverlapCircleAll({p.x, p.y}, 0.4f, walls).empty(); };
    int lanes = 0, standing = 0;
    for (auto& door : Level()->listDoor) {
        ASSERT_TRUE(door->opened && !door->IsOpen());
        engine::Vector3 at = door->GetTransform()->Position();
        engine::Vector2 size = door->myBox->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Size();
        bool across = size.x >= size.y;  // the leaf lies along x, its passage runs along y
        float reach = std::round(std::max(size.x, size.y)) / 2 + 0.5f;  // the centre of the cell beside its end
        engine::Vector3 dir{across ? 0.f : 1.f, across ? 1.f : 0.f, 0};
        for (float end : {-1.f, 1.f}) {
            engine::Vector3 lane{at.x + (across ? end * reach : 0.f), at.y + (across ? 0.f : end * reach), 0};
            engine::Vector3 a = lane - dir * 1.5f, b = lane + dir * 1.5f;
            if (!free(lane) || !free(a) || !free(b)) continue;
            ++lanes;
            standing += across ? 0 : 1;
            Hold(bot, a);
            bot->aiDestination->SetPosition(b);
            for (int f = 0; f < 60; ++f) {
                bot->GetTransform()->SetPosition(bot->GetTransform()->Position() + dir * 0.05f);
                Frames(1);
            }
            EXPECT_EQ(bot->aiDestination->Position(), b) << "turned back at the door at " << at.x << ", " << at.y;
        }
    }
    EXPECT_GT(lanes, 0);
    EXPECT_GT(standing, 0) << "no lane below or above a standing leaf";
}

// A switch door opening and closing tests again only the path-grid cells under its leaf and
// leaves the grid exactly as a whole scan would.
TEST_F(CrewTest, ADoorOpeningOrClosingRescansOnlyTheCellsUnderItsLeaf) {
    Start(0);
    QuietCell();
    ASSERT_FALSE(Level()->listDoor.empty());
    auto door = Level()->listDoor[0];
    auto grid = Level()->pathGrid;
    engine::Vector2 size = door->myBox->GetGameObject()->GetComponent<engine::BoxCollider2D>()->Size();
    uint64_t footprint = uint64_t((std::ceil(size.x) + 2) * (std::ceil(size.y) + 2));
    auto changeOnlyItsCells = [&](const std::function<void()>& change, bool open, const char* what) {
        uint64_t tested = grid->NodesTested(), scans = grid->ScanCount();
        change();
        ASSERT_EQ(door->IsOpen(), open) << what;
        EXPECT_EQ(grid->ScanCount(), scans) << what << ": no whole scan";
        EXPECT_GT(grid->NodesTested(), tested) << what;
        EXPECT_LE(grid->NodesTested() - tested, footprint) << what;
        std::vector<uint8_t> partial = grid->Map().walkable;
        grid->Scan();
        EXPECT_EQ(partial, grid->Map().walkable) << what;
    };
    changeOnlyItsCells(
        [&] {
            door->ActivatedDoor();
            Seconds(0.4f);
        },
        true, "opening");
    changeOnlyItsCells([] { Seconds(5.4f); }, false, "closing");
}

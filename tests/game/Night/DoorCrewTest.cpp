#include <gtest/gtest.h>

#include "Night/Objects/DoorObject.h"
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

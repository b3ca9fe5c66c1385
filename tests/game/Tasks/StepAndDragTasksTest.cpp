/*
 * Tests tasks made of ordered steps or of pieces dragged to a target. Drag tests take start and
 * target from the live objects, let go at chosen distances, and check whether the drop counts,
 * what the piece does next and when the report reaches recorder->posts. Some tests call
 * CheckSuccess or set a field directly where an exact distance or a fixed count is needed. Each
 * task treats a lost night in its own way: the washing machine keeps its steps, the beverage task
 * starts afresh, and settled boxes still finish at the next showing.
 */
#include "Tasks/Drag/BeverageTaskPopup.h"
#include "Tasks/Drag/CloseBoxManager.h"
#include "Tasks/Drag/PutBoxManager.h"
#include "Tasks/Drag/WashingMachineManager.h"
#include "TaskTest.h"

using namespace engine;
using GameTool::eUIName;
using GameTool::MissionIngameName;
using Tasks::WashingMachineManager;

namespace {
class StepTaskTest : public TaskTest {};
class DragTasksTest : public TaskTest {};
}  // namespace

TEST_F(StepTaskTest, WashingMachineTakesEachStepOnlyAfterTheOneBefore) {
    auto wash = Open<WashingMachineManager>(eUIName::WashingMachinePopup);
    ASSERT_EQ(wash->notifyText->GetText(), WashingMachineManager::kOpenDoor);
    const Vector2 outside = At(wash->clothesRct);
    // Both lambdas read the positions when they run, so they work wherever the clothes were left
    // by the row before; only outside is fixed at the start.
    auto drop = [&] { Drag(At(wash->clothesRct), At(wash->zone)); };
    auto takeOut = [&] { Drag(At(wash->clothesRct), outside); };
    // One row of the walk: an action and the whole state expected after it. The guide is the text
    // shown once the action is done, so a refused action repeats the one before.
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* guide;
        bool open, clothesOut;
        std::vector<bool> flags;  // 2, 3, 4
    };
    // The rows build on each other, as each acts on the state left by the one above. Moving or
    // removing one changes what the later rows should expect. Clothes dropped on the closed door,
    // for instance, stay out by the flag but lie at the door, so the next row has to take them
    // back.
    const std::vector<Step> steps = {
        {"water first", [&] { wash->OnClidkWateraBTN(); }, WashingMachineManager::kOpenDoor, false, true, {0, 0, 0}},
        {"time first", [&] { wash->OnClidkTimeraBTN(); }, WashingMachineManager::kOpenDoor, false, true, {0, 0, 0}},
        {"start first", [&] { wash->OnlickStartBTN(); }, WashingMachineManager::kOpenDoor, false, true, {0, 0, 0}},
        {"clothes on the closed door", drop, WashingMachineManager::kOpenDoor, false, true, {0, 0, 0}},
        {"clothes taken back", takeOut, WashingMachineManager::kOpenDoor, false, true, {0, 0, 0}},
        {"open", [&] { wash->OnClickOpenOrCloseDoor(); }, WashingMachineManager::kPutClothes, true, true, {0, 0, 0}},
        {"close empty", [&] { wash->OnClickOpenOrCloseDoor(); }, WashingMachineManager::kDontClose, false, true, {0, 0, 0}},
        {"open again", [&] { wash->OnClickOpenOrCloseDoor(); }, WashingMachineManager::kPutClothes, true, true, {0, 0, 0}},
        {"clothes in", drop, WashingMachineManager::kPutClothes, true, false, {0, 0, 0}},
        {"close full", [&] { wash->OnClickOpenOrCloseDoor(); }, WashingMachineManager::kSelectWater, false, false, {1, 0, 0}},
        {"door stays shut", [&] { wash->OnClickOpenOrCloseDoor(); }, WashingMachineManager::kSelectWater, false, false, {1, 0, 0}},
        {"time before water", [&] { wash->OnClidkTimeraBTN(); }, WashingMachineManager::kSelectWater, false, false, {1, 0, 0}},
        {"water", [&] { wash->OnClidkWateraBTN(); }, WashingMachineManager::kChooseTime, false, false, {1, 1, 0}},
        {"time", [&] { wash->OnClidkTimeraBTN(); }, WashingMachineManager::kChooseStart, false, false, {1, 1, 1}},
    };
    for (const Step& s : steps) {
        s.act();
        Frames(1);
        EXPECT_EQ(wash->notifyText->GetText(), s.guide) << s.what;
        EXPECT_EQ(wash->openOrClose, s.open) << s.what;
        EXPECT_EQ(wash->buttonManager[0]->GetGameObject()->ActiveSelf(), s.open) << s.what;
        EXPECT_EQ(wash->buttonManager[1]->GetGameObject()->ActiveSelf(), !s.open) << s.what;
        EXPECT_EQ(wash->clothesActive, s.clothesOut) << s.what;
        // The flags sit at indices 2 to 4 of listButtonOff, and each opens the next step: closing
        // the full door sets 2, water sets 3 and time sets 4.
        for (int f = 0; f < 3; ++f) EXPECT_EQ(wash->listButtonOff[size_t(f + 2)], s.flags[size_t(f)]) << s.what << " flag " << f + 2;
    }
    EXPECT_EQ(wash->waterLevelText->GetText(), "1200ML");
    EXPECT_EQ(wash->timeSetText->GetText(), "05:00");
    wash->OnlickStartBTN();
    EXPECT_TRUE(recorder->posts.empty()) << "reported when the close animation ends";
    Frames(20);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::WashingMachine});
    EXPECT_FALSE(Showing(eUIName::WashingMachinePopup));
}

TEST_F(StepTaskTest, WashingMachineLostDuringItsCloseReportsNothingAndKeepsItsSteps) {
    auto wash = Open<WashingMachineManager>(eUIName::WashingMachinePopup);
    wash->OnClickOpenOrCloseDoor();
    // Stands for dragging the clothes in: with the flag off, the next door press closes a full
    // machine and moves on to the water step.
    wash->clothesActive = false;
    wash->OnClickOpenOrCloseDoor();
    wash->OnClidkWateraBTN();
    wash->OnClidkTimeraBTN();
    wash->OnlickStartBTN();
    // Three frames leave the close animation unfinished; the test above needs up to 20 before the
    // report is there.
    Frames(3);
    LoseNight();
    Frames(30);
    EXPECT_TRUE(recorder->posts.empty());
    lost = false;
    Open<WashingMachineManager>(eUIName::WashingMachinePopup);
    EXPECT_EQ(wash->notifyText->GetText(), WashingMachineManager::kChooseStart) << "continues from its step";
    wash->OnlickStartBTN();
    Frames(20);
    EXPECT_EQ(Posts(MissionIngameName::WashingMachine), 1u);
}

TEST_F(DragTasksTest, BeverageFullSwipesCountAndAHalfSwipeWarns) {
    auto drink = Open<Tasks::BeverageTaskPopup>(eUIName::BeverageTaskPopup);
    // The number of swipes varies from showing to showing, so it is fixed here. Two leaves room
    // for one counted swipe that does not finish the task.
    drink->checkCount = 2;
    Vector2 top = At(drink->cardStartPos), bottom = At(drink->cardEndPos);
    // Half way: the warning, the count unchanged, the card sent back.
    DragPiece(top, top + (bottom - top) * 0.5f);
    EXPECT_TRUE(drink->warning->ActiveSelf());
    EXPECT_EQ(drink->checkCount, 2);
    EXPECT_FALSE(drink->card->canCheck);
    // A drag while the card returns is ignored.
    Drag(top, bottom + Vector2{0, -100});
    EXPECT_EQ(drink->checkCount, 2);
    // Long enough for the card to travel back and accept a drag again; a swipe made sooner would
    // be ignored.
    Seconds(0.6);
    EXPECT_TRUE(drink->card->canCheck);
    EXPECT_NEAR(At(drink->card).y, top.y, 0.5f);
    // Past the end of the reader the card stops at the end and the swipe counts.
    DragPiece(top, bottom + Vector2{0, -200}, 8, false);
    EXPECT_NEAR(At(drink->card).y, bottom.y, 0.5f) << "held at the end of the reader";
    PointerUp(bottom + Vector2{0, -200});
    EXPECT_EQ(drink->checkCount, 1);
    EXPECT_FALSE(drink->warning->ActiveSelf());
    EXPECT_EQ(drink->notiTxt->GetText(), "SWIPE CARD 1 TIMES");
    Seconds(0.6);
    DragPiece(top, bottom);
    EXPECT_EQ(drink->notiTxt->GetText(), "ACCEPTED. THANK YOU.");
    ASSERT_TRUE(drink->bottleRand != nullptr);
    // The report comes between 1.4 s and 2 s after the accepted swipe, once the bottle is done.
    Seconds(1.4);
    EXPECT_TRUE(recorder->posts.empty()) << "the bottle still shakes";
    Seconds(0.6);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::Beverage});
}

TEST_F(DragTasksTest, BeverageLostWhileTheBottleFallsPutsItBack) {
    auto drink = Open<Tasks::BeverageTaskPopup>(eUIName::BeverageTaskPopup);
    // With one swipe left, the next full one releases the bottle.
    drink->checkCount = 1;
    DragPiece(At(drink->cardStartPos), At(drink->cardEndPos));
    // Bottle and origin are read before the loss, so the checks do not depend on what hiding does
    // to the popup's fields.
    auto bottle = drink->bottleRand;
    ASSERT_TRUE(bottle != nullptr);
    Vector2 origin = drink->bottleOriginPos;
    Seconds(1);
    LoseNight();
    // Checked without stepping a frame, so the bottle has to be back under its parent and in place
    // as soon as the night is lost.
    EXPECT_TRUE(bottle->GetTransform()->Parent() == drink->bottlePar.Get());
    EXPECT_NEAR(At(bottle->GetTransform()).x, origin.x, 0.01f);
    EXPECT_NEAR(At(bottle->GetTransform()).y, origin.y, 0.01f);
    Seconds(3);
    EXPECT_TRUE(recorder->posts.empty());
    lost = false;
    Open<Tasks::BeverageTaskPopup>(eUIName::BeverageTaskPopup);
    // The count had reached zero, so a value from 1 to 3 shows that a new one was drawn for this
    // showing.
    EXPECT_GE(drink->checkCount, 1);
    EXPECT_LE(drink->checkCount, 3);
    EXPECT_TRUE(drink->card->canCheck);
}

TEST_F(DragTasksTest, BoxesSnapWithinTwoUnitsOfTheirOwnSlotOnly) {
    auto boxes = Open<Tasks::PutBoxManager>(eUIName::PutBox);
    ASSERT_EQ(boxes->listBox.size(), 3u);
    const float unit = Tasks::TaskDragItem::kWorldUnit;
    auto& box0 = *boxes->listBox[0];
    Vector3 snap0 = boxes->SnapPoint(0), snap1 = boxes->SnapPoint(1);
    // Called directly to hit the limit exactly: a distance of 2.0 units is refused, while 1.9
    // units below is accepted.
    boxes->CheckSuccess(box0, snap0.x + 2.0f * unit, snap0.y);  // 2.0 away: stays
    EXPECT_TRUE(box0.canCheck);
    boxes->CheckSuccess(box0, snap1.x, snap1.y);  // on another box's slot: stays
    EXPECT_TRUE(box0.canCheck);
    EXPECT_EQ(boxes->donePutBox, 0);
    // Dragged by the pointer to 1.9 units off its snap point: it snaps and settles there.
    Vector2 from = At(box0.GetTransform());
    DragPiece(from, {snap0.x - 1.9f * unit, snap0.y});
    EXPECT_FALSE(box0.canCheck);
    // The box counts as placed at the drop, before it has slid to its snap point; the slide is
    // checked after the wait.
    EXPECT_EQ(boxes->donePutBox, 1);
    Seconds(0.3);
    EXPECT_NEAR(At(box0.GetTransform()).x, snap0.x, 0.5f);
    EXPECT_NEAR(At(box0.GetTransform()).y, snap0.y, 0.5f);
    DragPiece(At(box0.GetTransform()), from);  // a placed box no longer drags
    EXPECT_NEAR(At(box0.GetTransform()).x, snap0.x, 0.5f);
    for (int i = 1; i < 3; ++i) {
        Vector3 snap = boxes->SnapPoint(i);
        // Drops each remaining box exactly on its own slot. The count is complete at once, but the
        // report waits for the last box to settle.
        boxes->CheckSuccess(*boxes->listBox[size_t(i)], snap.x, snap.y);
    }
    EXPECT_TRUE(recorder->posts.empty()) << "reported when the third box has settled";
    Seconds(0.3);
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::PutBox});
}

TEST_F(DragTasksTest, BoxesSettledWhileTheNightWasLostFinishAtTheNextShowing) {
    auto boxes = Open<Tasks::PutBoxManager>(eUIName::PutBox);
    for (int i = 0; i < 3; ++i) {
        Vector3 snap = boxes->SnapPoint(i);
        boxes->CheckSuccess(*boxes->listBox[size_t(i)], snap.x, snap.y);
    }
    // Must follow the third drop without a wait, as the boxes settle within 0.3 s and the report
    // would then be out already.
    ExpectHeldBackSuccessFinishes(eUIName::PutBox, MissionIngameName::PutBox);  // lost while the last box settles
}

TEST_F(DragTasksTest, TapeCountsOnlyOnTheSeamOfAClosedCarton) {
    auto carton = Open<Tasks::CloseBoxManager>(eUIName::CloseBox);
    Vector2 rest = At(carton->tape), seam = At(carton->targetPos);
    DragPiece(rest, seam);
    EXPECT_TRUE(recorder->posts.empty()) << "the lids are still open";
    EXPECT_TRUE(carton->tape->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(At(carton->tape).y, seam.y, 1.f) << "left where it was dropped";
    // One tap on a single lid closes them all. The tape is already lying on the seam at this
    // point, yet that alone seals nothing: the task wants a drop made after the closing.
    Tap(At(carton->listLidOpen[1]));
    EXPECT_TRUE(carton->canCheck);
    for (auto& lid : carton->listLidOpen) EXPECT_FALSE(lid->GetGameObject()->ActiveSelf());
    for (auto& lid : carton->listLidClose) EXPECT_TRUE(lid->GetGameObject()->ActiveSelf());
    // Off the seam by 2.5 units: nothing; then a drop on the seam seals it.
    Vector2 off = seam + Vector2{2.5f * Tasks::TaskDragItem::kWorldUnit + 5, 0};
    DragPiece(At(carton->tape), off);
    EXPECT_TRUE(recorder->posts.empty());
    // Starts from where the last drop left the tape, because a missed tape is not sent back to its
    // rest. The report follows the drop directly, with no animation to wait for.
    DragPiece(At(carton->tape), seam);
    EXPECT_FALSE(carton->tape->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(carton->tapeLine->ActiveSelf());
    EXPECT_EQ(recorder->posts, std::vector<MissionIngameName>{MissionIngameName::CloseBox});
}

/*
 * Checks the prize wheel from its layout to the end of a spin. Reward rows go in through
 * `SetData`, which builds or refreshes the pieces; a spin then draws a piece by weight, turns the
 * circle and reports the winner through the end callback. Most tests fix the outcome by giving
 * chances of zero, so the angles can be compared exactly. The resting angle is saved in the
 * profile, which is why the fixture creates one before it builds the wheel.
 */
#include <gtest/gtest.h>

#include "Data/Profile/GameData.h"
#include "Home/Wheel/PickerWheel.h"
#include "Home/Wheel/PieceController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace GameTool;

namespace {

RewardConfig Coins(int amount, float rate) {
    RewardConfig row;
    row.rate = rate;
    row.rewardType = RewardType::Item;
    row.itemResourceType = ItemResourceType::Coin;
    row.listRewardValue = {amount};
    return row;
}

class PickerWheelTest : public EngineTest {
protected:
    // Some tests call this again in their loops to get a new profile object and a new wheel, so
    // pieces built for one case do not carry over into the next. The temporary folder stays the
    // same.
    void SetUp() override {
        EngineTest::SetUp();
        settings.Setting(TestSettings::kDataDir, folder.Path());
        profile = engine::GameObject::Create("GameData")->AddComponent<GameData>();
        auto canvas = engine::ui::MakeCanvas("Canvas");
        wheel = PickerWheel::Build(canvas);
    }
    // Rows of the given chances, 100 coins each.
    static std::vector<RewardConfig> Rows(const std::vector<float>& chances) {
        std::vector<RewardConfig> rows;
        for (float c : chances) rows.push_back(Coins(100, c));
        return rows;
    }
    // Spins and lets the whole spin play; the won piece's index.
    int SpinToTheEnd() {
        // Stays -1 if the end callback does not come, which cannot be mistaken for a piece index.
        int won = -1;
        wheel->OnSpinEnd([&](const WheelPiece& piece) { won = piece.Index; });
        wheel->Spin();
        // The duration is in seconds and the tests run 60 frames to the second; the five extra
        // frames let the ending finish.
        Frames(wheel->spinDuration * 60 + 5);
        return won;
    }

    TempFolder folder;
    engine::Ref<GameData> profile;
    engine::Ref<PickerWheel> wheel;
};

TEST_F(PickerWheelTest, EightPiecesLayOutTheirAnglesAndContentSize) {
    wheel->SetData(Rows({10, 10, 10, 10, 10, 10, 10, 10}));
    EXPECT_FLOAT_EQ(wheel->pieceAngle, 45);
    EXPECT_FLOAT_EQ(wheel->halfPieceAngle, 22.5f);
    // Each piece sits one slice further round, at -(45 * i) - 22.5, kept within half a turn either
    // way. Piece 4 would be at -202.5 and is therefore listed as 157.5.
    std::vector<float> expected = {-22.5f, -67.5f, -112.5f, -157.5f, 157.5f, 112.5f, 67.5f, 22.5f};
    ASSERT_EQ(wheel->listSpinAngle.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(wheel->listSpinAngle[i], expected[i], 1e-3) << i;
    auto* content = dynamic_cast<engine::RectTransform*>(wheel->listPieceController[0]->GetTransform()->GetChild(1));
    ASSERT_NE(content, nullptr);
    EXPECT_NEAR(content->SizeDelta().x, 106.2f, 1e-3);
    EXPECT_NEAR(content->SizeDelta().y, 172.8f, 1e-3);
    EXPECT_NEAR(wheel->WheelAngle(), 22.5f, 1e-3);  // the saved default: piece 0 at the top
    EXPECT_EQ(wheel->listPieceController[3]->amountText->GetText(), "100");
}

TEST_F(PickerWheelTest, ContentSizeFollowsThePieceCount) {
    struct Case {
        int pieces;
        float w, h;
    };
    // The size shrinks evenly from 144 x 213 at 2 pieces to 81 x 146 at 12 and stays there beyond
    // that. Eight pieces are 6/10 of the way: 144 - 0.6 * 63 = 106.2, the width expected in the
    // test above.
    for (Case c : {Case{2, 144, 213}, Case{12, 81, 146}, Case{14, 81, 146}}) {
        SetUp();
        wheel->SetData(Rows(std::vector<float>(c.pieces, 1)));
        auto* content = dynamic_cast<engine::RectTransform*>(wheel->listPieceController[0]->GetTransform()->GetChild(1));
        EXPECT_NEAR(content->SizeDelta().x, c.w, 1e-3) << c.pieces;
        EXPECT_NEAR(content->SizeDelta().y, c.h, 1e-3) << c.pieces;
    }
}

TEST_F(PickerWheelTest, ASpinLandsTheWonPieceAtTheTopAndSavesTheAngle) {
    struct Case {
        int winner;
        float turned, rest;
    };
    // 5400 is fifteen full turns, which brings piece 0 back to 22.5. Piece 2 lies two slices of 45
    // further on, so the wheel turns 90 less and rests at 22.5 + 90 = 112.5.
    for (Case c : {Case{0, 5400, 22.5f}, Case{2, 5310, 112.5f}}) {
        SetUp();
        std::vector<float> chances(8, 0);
        // All the weight is on one piece, so the random draw has a single possible result.
        chances[c.winner] = 100;
        wheel->SetData(Rows(chances));
        float start = wheel->wheelCircle->LocalRotation();
        int ticksBefore = wheel->TickCount();
        EXPECT_EQ(SpinToTheEnd(), c.winner);
        EXPECT_FALSE(wheel->IsSpinning());
        // The raw rotation is compared here because it keeps the full turns; `WheelAngle` gives
        // the same position within one turn.
        EXPECT_NEAR(start - wheel->wheelCircle->LocalRotation(), c.turned, 1e-2);
        EXPECT_NEAR(wheel->WheelAngle(), c.rest, 1e-2);
        EXPECT_NEAR(profile->StartAngleSpin(), c.rest, 1e-2);
        // About one tick per piece passed, never more than one a frame.
        int ticks = wheel->TickCount() - ticksBefore;
        EXPECT_GT(ticks, 40);
        EXPECT_LE(ticks, 8 * 60);
    }
}

TEST_F(PickerWheelTest, ZeroChancePiecesAreNeverWonAndAllZeroLandsOnPieceZero) {
    wheel->SetData(Rows({0, 0, 50, 50}));
    for (int i = 0; i < 40; ++i) {
        int won = -1;
        wheel->OnSpinEnd([&](const WheelPiece& piece) { won = piece.Index; });
        wheel->Spin();
        // Completes the turn at once, end callback included, so forty draws need no frames.
        engine::Tweens::KillByTarget(wheel->wheelCircle, true);
        EXPECT_TRUE(won == 2 || won == 3) << won;
    }
    // The capture starts before the new wheel gets its data, because the warning is logged when
    // the chances are set and again when the wheel spins.
    engine::LogCapture log;
    SetUp();
    wheel->SetData(Rows({0, 0, 0}));
    EXPECT_TRUE(log.Contains("You can't set all pieces chance to zero"));
    EXPECT_EQ(SpinToTheEnd(), 0);
    EXPECT_GE(log.CountContaining("You can't set all pieces chance to zero"), 2);
}

TEST_F(PickerWheelTest, ASecondSpinWhileSpinningDoesNothingAndLaterDataOnlyRefreshes) {
    wheel->SetData(Rows({1, 1, 1, 1}));
    int starts = 0;
    wheel->OnSpinStart([&] { ++starts; });
    wheel->Spin();
    wheel->Spin();
    EXPECT_EQ(starts, 1);
    Frames(wheel->spinDuration * 60 + 5);
    EXPECT_FALSE(wheel->IsSpinning());
    // With the same number of rows the piece objects are kept and just their contents change, so a
    // reference taken before the second `SetData` stays good.
    auto first = wheel->listPieceController[0];
    auto rows = Rows({1, 1, 1, 1});
    rows[0].listRewardValue = {777};
    wheel->SetData(rows);
    EXPECT_EQ(wheel->listPieceController.size(), 4u);
    EXPECT_EQ(wheel->listPieceController[0], first);
    EXPECT_EQ(first->amountText->GetText(), "777");
}

TEST_F(PickerWheelTest, TheDrawFollowsTheWeights) {
    wheel->SetData(Rows({1, 3}));
    wheel->CalculateWeightsAndIndices();
    // Weights are running totals: 1 for the first piece, then 1 + 3 = 4. A draw across that total
    // should pick the second piece 3 times in 4. Over 4000 draws chance moves the share by about
    // 0.007, so a margin of 0.03 leaves ample room.
    EXPECT_DOUBLE_EQ(wheel->wheelPieces[1]._weight, 4);
    int second = 0;
    for (int i = 0; i < 4000; ++i) second += wheel->GetRandomPieceIndex() == 1;
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
}

}  // namespace

namespace {
TEST_F(PickerWheelTest, PiecesShowTheirItemsIcon) {
    auto rows = Rows({1, 1, 1});
    rows[1].itemResourceType = ItemResourceType::Diamond;
    rows[2].rewardType = RewardType::Skin;
    // For a skin the value is its number and not an amount: 3 selects the icon, and the label
    // shows a fixed word.
    rows[2].listRewardValue = {3};
    wheel->SetData(rows);
    EXPECT_EQ(wheel->listPieceController[0]->iconImage->SpriteName(), "Icons/Coin");
    EXPECT_EQ(wheel->listPieceController[1]->iconImage->SpriteName(), "Icons/Diamond");
    EXPECT_EQ(wheel->listPieceController[2]->iconImage->SpriteName(), "Icons/Skin_B3");
    EXPECT_EQ(wheel->listPieceController[2]->amountText->GetText(), "SKIN");
}
}  // namespace

namespace {
TEST_F(PickerWheelTest, AnotherRowCountBuildsThePiecesAgain) {
    wheel->SetData(Rows({1, 1, 1, 1}));
    wheel->SetData(Rows({1, 1, 1, 1, 1, 1}));
    // The replaced pieces and lines get a frame to leave their parents, so the child counts below
    // see the new six alone.
    Frames(1);
    EXPECT_EQ(wheel->listPieceController.size(), 6u);
    EXPECT_EQ(wheel->listSpinAngle.size(), 6u);
    EXPECT_FLOAT_EQ(wheel->pieceAngle, 60);
    EXPECT_EQ(wheel->wheelPiecesParent->ChildCount(), 6);
    EXPECT_EQ(wheel->linesParent->ChildCount(), 6);
}
}  // namespace

/*
 * Covers the challenge reels from the bottom up: the arithmetic of the picture strip, the choice
 * of table rows that may be drawn, and a single reel spun frame by frame on a bare canvas.
 * DrawableRows gives a pool of row indexes and Draw picks distinct ones from it. A reel is given
 * its strip first and its target picture in indexSlot next; StartScroll then spins it, and
 * onSettled reports the stop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "Data/Tables/MapModeResourceData.h"
#include "Modes/Challenge/ChallengeDraw.h"
#include "Modes/Challenge/ChallengeModeSlotItemController.h"
#include "Modes/Challenge/ReelStrip.h"
#include "engine/core/Random.h"
#include "engine/ui/UiBuilder.h"
#include "support/EngineTest.h"

using GameTool::InfoMap;
using GameTool::ModeGameType;
using Modes::ChallengeDraw;
using Modes::ReelStrip;

namespace {

// Sets just the two fields that these draw rules are tested on; the rest keep their defaults.
InfoMap Row(ModeGameType mode, bool soon = false) {
    InfoMap row;
    row.modeGameType = mode;
    row.isCommingSoon = soon;
    return row;
}

TEST(ChallengeReelStrip, PositionsStepDownTheStripAndPictureZeroSettlesOnItsWrapCopy) {
    // Five pictures of 330 give a height of 2310. The strip starts at 1155 and, five steps of 330
    // lower, ends at -495.
    ReelStrip strip{330, 5};
    EXPECT_FLOAT_EQ(strip.Height(), 330 * 7);
    EXPECT_FLOAT_EQ(strip.PositionY(0), 330 * 3.5f);
    EXPECT_FLOAT_EQ(strip.EndY(), strip.PositionY(5));
    // Moving the strip by a picture's position cancels that picture's own offset, which brings it
    // to the centre.
    for (int k = 0; k <= 6; ++k) EXPECT_FLOAT_EQ(strip.PictureY(k) + strip.PositionY(k), 0) << "picture " << k << " centred";
    EXPECT_FLOAT_EQ(strip.SettleY(0), strip.PositionY(5)) << "not back at the start";
    EXPECT_FLOAT_EQ(strip.SettleY(3), strip.PositionY(3));
}

TEST(ChallengeDrawRows, TheTaskNightAndTheUnplayableRowsNeverTakePart) {
    // Coming-soon and shell rows in the middle of the table as well as at its end.
    std::vector<InfoMap> rows{Row(ModeGameType::Night1), Row(ModeGameType::Night2), Row(ModeGameType::Night3, true),
                              Row(ModeGameType::Night4), Row(ModeGameType::Night5), Row(ModeGameType::Night6),
                              Row(ModeGameType::Night7, true)};
    // Plays the part of a mode whose scene can't be opened, so row 5 drops out.
    auto playable = [](ModeGameType m) { return m != ModeGameType::Night6; };
    // The results are row indexes, not mode numbers. Rows 2 and 6 are coming soon; row 1, the task
    // night, stays visible on the strip but can't be drawn.
    EXPECT_EQ(ChallengeDraw::StripRows(rows, playable), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(ChallengeDraw::DrawableRows(rows, playable), (std::vector<int>{0, 3, 4}));
    // The red-light race joins by its row once its scene is built.
    EXPECT_EQ(ChallengeDraw::DrawableRows(rows, nullptr), (std::vector<int>{0, 3, 4, 5}));
}

TEST(ChallengeDrawRows, MoreReelsThanModesShortenTheChain) {
    EXPECT_EQ(ChallengeDraw::ChainLength(3, 4), 3);
    EXPECT_EQ(ChallengeDraw::ChainLength(3, 2), 2);
    EXPECT_EQ(ChallengeDraw::ChainLength(3, 0), 0);
    // Three are asked for but the pool holds two, so both are drawn and none is repeated.
    EXPECT_EQ(ChallengeDraw::Draw({4, 7}, 3).size(), 2u);
}

TEST(ChallengeDrawRows, OverManySeedsTheDrawnModesAreDistinctAndPlayable) {
    auto table = GameTool::MapModeResourceData::Load();
    ASSERT_FALSE(table.ListInfoMap.empty());
    auto playable = ChallengeDraw::LiveScenes();
    auto pool = ChallengeDraw::DrawableRows(table.ListInfoMap, playable);
    ASSERT_GE(pool.size(), 3u);
    std::set<int> seen;
    // Fixed seeds make each draw repeatable, and a failure names the seed to run again.
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        engine::Random::Seed(seed);
        auto drawn = ChallengeDraw::Draw(pool, 3);
        ASSERT_EQ(drawn.size(), 3u);
        std::set<int> distinct(drawn.begin(), drawn.end());
        EXPECT_EQ(distinct.size(), 3u) << "seed " << seed;
        for (int row : drawn) {
            const InfoMap& info = table.ListInfoMap[size_t(row)];
            EXPECT_NE(info.modeGameType, ModeGameType::Night2) << "seed " << seed;
            EXPECT_TRUE(ChallengeDraw::IsPlayable(info, playable)) << "seed " << seed << " row " << row;
            seen.insert(row);
        }
    }
    // Equal sets show that no row of the pool is left out over the 400 draws.
    EXPECT_EQ(seen, std::set<int>(pool.begin(), pool.end())) << "every drawable mode comes up";
}

// One reel on a canvas: the spin's passes, the settle, the one completion.
class ChallengeReelTest : public EngineTest {
protected:
    // The pictures share one image and differ in their caption. The strip adds a wrap copy of the
    // first, so 5 pictures make 6 items.
    engine::Ref<Modes::ChallengeModeSlotItemController> MakeReel(int pictures) {
        auto canvas = engine::ui::MakeCanvas("Canvas");
        auto reel = Modes::ChallengeModeSlotItemController::Build(canvas, "Reel", {270, 330});
        std::vector<Modes::ChallengeModeSlotItemController::Picture> list;
        for (int i = 0; i < pictures; ++i) list.push_back({"Modes/Night1_Challenge", "", "Mode " + std::to_string(i)});
        reel->BuildStrip(list);
        reel->onSettled = [this] { ++settled; };
        return reel;
    }
    int settled = 0;
};

TEST_F(ChallengeReelTest, AReelDrawnOnTheFirstPictureSpinsItsPassesAndSettlesOnTheWrapCopy) {
    auto reel = MakeReel(5);
    ASSERT_EQ(reel->listItemDisplayModeImage.size(), 6u);
    EXPECT_FLOAT_EQ(reel->StripY(), reel->strip.PositionY(0));
    reel->indexSlot = 0;
    reel->StartScroll();
    // Five passes of 5 steps of 330 at 2000 a second, about 4.1 s, then the settle.
    Frames(60);
    EXPECT_FALSE(reel->isScrollDone());
    int frames = 0;
    // The limit of 600 frames, about 10 s, ends the test if the reel never settles.
    while (!reel->isScrollDone() && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(reel->isScrollDone());
    // With the 60 frames already pumped this is over 240, or 4 s, in line with 25 steps of 330 at
    // 2000 a second.
    EXPECT_GT(frames, 180) << "the passes take their time";
    EXPECT_NEAR(reel->StripY(), reel->strip.PositionY(5), 0.5f);
    // Pumps on after the stop, so that a second report would be counted.
    Frames(30);
    EXPECT_EQ(settled, 1);
}

TEST_F(ChallengeReelTest, AnotherPictureIsReachedAndAStoppedReelSpinsAgainFromWhereItRests) {
    auto reel = MakeReel(5);
    reel->indexSlot = 3;
    reel->StartScroll();
    for (int i = 0; i < 900 && !reel->isScrollDone(); ++i) Frames(1);
    EXPECT_NEAR(reel->StripY(), reel->strip.PositionY(3), 0.5f);
    // Set while the reel rests on picture 3, so this spin starts from there and not from the top
    // of the strip.
    reel->indexSlot = 1;
    reel->StartScroll();
    for (int i = 0; i < 900 && !reel->isScrollDone(); ++i) Frames(1);
    EXPECT_NEAR(reel->StripY(), reel->strip.PositionY(1), 0.5f);
    EXPECT_EQ(settled, 2);
    // Deactivated mid-spin, a reel stops at once.
    reel->StartScroll();
    Frames(10);
    float y = reel->StripY();
    reel->GetGameObject()->SetActive(false);
    Frames(30);
    EXPECT_FLOAT_EQ(reel->StripY(), y);
    // Being switched off is not the same as settling: the reel stays where it was and doesn't
    // count as done.
    EXPECT_FALSE(reel->isScrollDone());
}

}  // namespace

/*
 * Calls the night's rules directly, with no scene loaded: the template draw, the popup for a task,
 * crew names, key cells, rank colours and task lines. Random draws are checked by what must hold
 * for whatever comes out, such as count, distance and distinctness, and not by exact results. The
 * template draw depends on the draw before it, so the fixture resets that static first. Where poor
 * input makes a rule fall back, the captured log is checked along with the result.
 */
#include <gtest/gtest.h>

#include <set>

#include "Night/GameController.h"
#include "Night/Hud/RankSlot.h"
#include "Night/Hud/TaskSlot.h"
#include "engine/ui/UiBuilder.h"
#include "Night/Level/KeyCellDraw.h"
#include "Night/NightNames.h"
#include "support/EngineTest.h"

using namespace Night;
using GameTool::eUIName;
using GameTool::MissionIngameName;

class NightRulesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The static outlives a test, so without the reset the first draw could depend on which
        // test ran before.
        GameController::previousMapMode2 = 1;  // a fresh run
    }
};

TEST_F(NightRulesTest, TemplateChoiceNeverRepeatsNeverStartsWithOneAndRacesUseTheirOwn) {
    std::set<int> seen;
    // Holds the last template of a normal night. A race leaves the loop step before updating it,
    // so the no-repeat rule is also checked across a race: draw 4 is compared with draw 2, as draw
    // 3 is a race.
    int previous = -1;
    for (int i = 0; i < 1000; ++i) {
        using GameTool::NightKind;
        constexpr NightKind normal[] = {NightKind::Keys, NightKind::Tasks, NightKind::Blood};
        NightKind kind = i % 7 == 3 ? NightKind::Race : normal[i % 3];
        int n = GameController::InitRandomLevel(GameTool::NightRules::For(kind));
        if (i % 7 == 3) {
            EXPECT_TRUE(n == 8 || n == 9) << n;
            continue;
        }
        if (previous == -1) EXPECT_NE(n, 1);
        EXPECT_NE(n, previous) << "draw " << i;
        EXPECT_TRUE(n == 1 || n == 2 || n == 4 || n == 5) << n;
        previous = n;
        seen.insert(n);
    }
    // Every one of the four normal templates has to turn up, so a draw stuck on two alternating
    // ones would fail here.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(NightRulesTest, TaskPopupsMapByTaskAndOthersPushNothing) {
    struct Case { int mission; eUIName popup; };
    // The missions are plain numbers so that 0, 20 and -3 can be cast too; they must give None.
    for (Case c : {Case{1, eUIName::WiringTask}, Case{4, eUIName::ChangeTemperaturePopup}, Case{10, eUIName::BeverageTaskPopup},
                   Case{19, eUIName::CloseBox}, Case{0, eUIName::None}, Case{20, eUIName::None}, Case{-3, eUIName::None}})
        EXPECT_EQ(GameController::MissionPopup(static_cast<MissionIngameName>(c.mission)), c.popup) << c.mission;
}

TEST_F(NightRulesTest, AShortRepeatedNameListIsPaddedToDistinctNames) {
    engine::LogCapture log;
    // Six entries hold three distinct names once the repeats and the empty one are dropped, so 17
    // more are needed to reach 20.
    auto names = NightNames::Draw({"Rook", "Vex", "Rook", "", "Vex", "Pip"}, 20);
    ASSERT_EQ(names.size(), 20u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 20u);
    int remote = 0;
    for (const auto& n : names) remote += n == "Rook" || n == "Vex" || n == "Pip";
    EXPECT_EQ(remote, 3);
    EXPECT_TRUE(log.Contains("3 distinct names for 20 crew"));
    // A long list is cut to the count.
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i) many.push_back("N" + std::to_string(i));
    EXPECT_EQ(NightNames::Draw(many, 20).size(), 20u);
    EXPECT_TRUE(NightNames::Draw({}, 0).empty());
}

TEST_F(NightRulesTest, KeyDrawKeepsItsRulesWhenTheLevelAllowsThem) {
    std::vector<engine::Vector2> cells;
    // The grid is 2 apart, so direct neighbours sit exactly at the least spacing and are allowed.
    // The distance from the start is strict: (8, 0) is exactly 8 away and must not be chosen,
    // while (6, 6), at about 8.5, may be.
    for (int x = -20; x <= 20; x += 2)
        for (int y = -20; y <= 20; y += 2) cells.push_back({float(x), float(y)});
    std::vector<engine::Vector2> chosen;
    engine::LogCapture log;
    KeyCellDraw::Draw(cells, {0, 0}, 6, chosen);
    ASSERT_EQ(chosen.size(), 6u);
    for (size_t i = 0; i < chosen.size(); ++i) {
        EXPECT_GT(engine::Vector2::Distance(chosen[i], {0, 0}), 8);
        for (size_t j = 0; j < i; ++j) EXPECT_GE(engine::Vector2::Distance(chosen[i], chosen[j]), 2);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    // A second call adds nothing once the target is met.
    KeyCellDraw::Draw(cells, {0, 0}, 6, chosen);
    EXPECT_EQ(chosen.size(), 6u);
}

TEST_F(NightRulesTest, KeyDrawOnTooFewCellsRelaxesItsRulesAndNeverHangs) {
    // Three cells, all close to the start: the strict rules accept none of them.
    std::vector<engine::Vector2> cells{{1, 0}, {0, 1}, {-1, -1}};
    std::vector<engine::Vector2> chosen;
    engine::LogCapture log;
    KeyCellDraw::Draw(cells, {0, 0}, 6, chosen);
    EXPECT_EQ(chosen.size(), 3u);  // the last stage takes every distinct cell, then stops
    EXPECT_TRUE(log.Contains("relaxing them"));
    EXPECT_TRUE(log.Contains("found 3 of 6 cells"));

    std::vector<engine::Vector2> none;
    engine::LogCapture empty;
    // With no cells the start itself comes back and nothing is added to the list. A start off the
    // origin tells this apart from a zero vector.
    engine::Vector2 first = KeyCellDraw::Draw({}, {4, 5}, 6, none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(first.x, 4);
    EXPECT_TRUE(empty.Contains("no free cells"));
}

TEST_F(NightRulesTest, RankColoursFollowTheRankAndThePlayerStaysGreen) {
    // Id 0 is the player, whose green wins over the rank's own colour, even at rank 1.
    EXPECT_EQ(RankSlot::RankColor(0, 1), engine::Color::FromBytes(0, 255, 0));
    EXPECT_EQ(RankSlot::RankColor(0, 15), engine::Color::FromBytes(0, 255, 0));
    EXPECT_EQ(RankSlot::RankColor(3, 1), engine::Color::FromBytes(255, 206, 38));
    EXPECT_EQ(RankSlot::RankColor(3, 2), engine::Color::FromBytes(203, 85, 255));
    EXPECT_EQ(RankSlot::RankColor(3, 3), engine::Color::FromBytes(51, 186, 250));
    EXPECT_EQ(RankSlot::RankColor(3, 4), engine::Color::White());
}

TEST_F(NightRulesTest, TaskLinesCountToTheirTotalAndIgnoreFurtherUpdates) {
    auto canvas = engine::ui::MakeCanvas("Canvas");
    // The second slot needs another line above it, or its move to the top would not show.
    auto first = TaskSlot::Create(canvas, 0);
    auto slot = TaskSlot::Create(canvas, 1);
    slot->LoadDataTaskMachine(2);
    EXPECT_EQ(slot->txtTaskDes->GetText(), "Touch to machine (0/2)");
    slot->UpdateTaskMachine();
    EXPECT_EQ(slot->txtTaskDes->GetText(), "Touch to machine (1/2)");
    EXPECT_EQ(slot->txtTaskDes->GetColor(), engine::Color::White());
    slot->UpdateTaskMachine();
    EXPECT_EQ(slot->txtTaskDes->GetText(), "Touch to machine (2/2)");
    EXPECT_EQ(slot->txtTaskDes->GetColor(), engine::Color(1, 0.922f, 0.016f, 1));
    EXPECT_EQ(slot->GetTransform()->GetSiblingIndex(), 0);  // a finished line moves to the top
    slot->UpdateTaskMachine();
    EXPECT_EQ(slot->txtTaskDes->GetText(), "Touch to machine (2/2)");
    first->LoadDataCharMonster(3);
    EXPECT_EQ(first->txtTaskDes->GetText(), "Kill all characters (0/3)");
}

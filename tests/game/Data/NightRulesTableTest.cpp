/*
 * Pins down the rules table for the four night kinds and the lookups around it. One test compares
 * each kind's entry with a full row of expected values, another sends saved numbers through the
 * conversion to a kind, and the last goes from modes and levels back to kinds. Rules are read
 * straight from the table, and the profile matters only where the saved night is the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Rules/NightRules.h"
#include "ProfileFixture.h"
#include "engine/core/Log.h"

using namespace GameTool;
using Rules = NightRules;

class NightRulesTableTest : public ProfileFixture {};

TEST_F(NightRulesTableTest, EachNightKindHasItsOwnRules) {
    // The rows below fill these fields by position, so a field added or moved here must be added
    // or moved in each of them.
    struct Row {
        NightKind kind;
        ModeGameType mode;
        Rules::Objective objective;
        int crew, target;
        std::vector<std::string_view> monsters;
        bool ownPoints;
        eMusicName music;
        Rules::ResultPopup popup;
        bool cameraReturns, carries;
        Rules::HudPanel hud;
        Rules::Arrows arrows;
        bool machineArrows;
        std::vector<int> pool;
        bool avoidsRepeat, tutorial;
    };
    using O = Rules::Objective;
    using H = Rules::HudPanel;
    using A = Rules::Arrows;
    using P = Rules::ResultPopup;
    const Row rows[] = {
        {NightKind::Keys, ModeGameType::Night1, O::Keys, 5, 6, {"BossQuilloBirdAI"}, false, eMusicName::BgGameplayMode1,
         P::Victory, true, true, H::ItemSlots, A::Keys, true, {1, 2, 4, 5}, true, true},
        {NightKind::Tasks, ModeGameType::Night2, O::Tasks, 5, 5, {"BossSivvyAI"}, false, eMusicName::BgGameplayMode2,
         P::Victory, false, false, H::TaskSlots, A::Stations, false, {1, 2, 4, 5}, true, true},
        {NightKind::Blood, ModeGameType::Night3, O::Blood, 5, 6, {"BossKrondoBrontAI"}, false, eMusicName::BgGameplayMode3,
         P::Victory, true, true, H::Counter, A::Captains, true, {1, 2, 4, 5}, true, true},
        {NightKind::Race, ModeGameType::Night4, O::Finish, 14, 1, {"BossQuilloBirdAI", "BossKrondoBrontAI", "BossSivvyAI"}, true,
         eMusicName::BgGameplayMode4, P::RaceRanking, false, false, H::Ranking, A::Machines, false, {8, 9}, false, false},
    };
    for (const Row& row : rows) {
        const Rules& r = Rules::For(row.kind);
        // The assertions in the loop look alike for the four kinds, so a failure also prints the
        // kind it came from.
        SCOPED_TRACE(engine::EnumName(row.kind));
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.mode, row.mode);
        EXPECT_EQ(r.ModeIndex(), int(row.kind));  // the saved number is the kind's value
        EXPECT_EQ(r.objective, row.objective);
        EXPECT_EQ(r.crewCount, row.crew);
        EXPECT_EQ(r.targetCount, row.target);
        EXPECT_EQ(r.defaultMonsters, row.monsters);
        EXPECT_EQ(r.monstersAtOwnPoints, row.ownPoints);
        EXPECT_EQ(r.music, row.music);
        EXPECT_EQ(r.resultPopup, row.popup);
        EXPECT_EQ(r.cameraReturnsOnWin, row.cameraReturns);
        EXPECT_EQ(r.carriesItem, row.carries);
        EXPECT_EQ(r.hudPanel, row.hud);
        EXPECT_EQ(r.objectiveArrows, row.arrows);
        EXPECT_EQ(r.machineArrowsOffScreen, row.machineArrows);
        // Copied into a vector so that it can be compared with the expected list. The order of the
        // levels counts, not just which ones are there.
        EXPECT_EQ(std::vector<int>(r.levelPool.begin(), r.levelPool.end()), row.pool);
        EXPECT_EQ(r.avoidsPreviousLevel, row.avoidsRepeat);
        EXPECT_EQ(r.tutorialOnFirstPlay, row.tutorial);
        EXPECT_EQ(r.countdownSeconds, 50);
        // Only the race changes how the crew plays.
        bool race = row.kind == NightKind::Race;
        EXPECT_EQ(r.forcesCrewSide, race);
        EXPECT_EQ(r.solidCrew, race);
        EXPECT_EQ(r.crewRunsRooms, race);
        EXPECT_EQ(r.onlyPlayerWins, race);
        EXPECT_EQ(r.reviveAtStart, !race);
        EXPECT_EQ(r.boostCap.min, race ? 2 : 1);
        // The upper end is not included: in whole numbers the boost cap runs from 1 to 2 on the
        // other nights and from 2 to 4 in the race.
        EXPECT_EQ(r.boostCap.maxExclusive, race ? 5 : 3);
        EXPECT_EQ(r.strawCap.min, race ? 2 : 1);
        // By the same reading, the straw cap is 1 to 2 on the other nights and 2 to 5 in the race.
        EXPECT_EQ(r.strawCap.maxExclusive, race ? 6 : 3);
        // The mode card and the kind name each other.
        EXPECT_EQ(Rules::KindOfMode(row.mode), row.kind);
    }
}

TEST_F(NightRulesTableTest, ASavedNightOutsideTheFourIsLoggedOnceAndPlaysTheKeyNight) {
    // The four valid numbers must survive the trip to a kind and back unchanged, without logging
    // an error.
    for (int saved : {0, 1, 2, 3}) {
        engine::LogCapture log;
        EXPECT_EQ(Rules::For(Rules::KindFromSaved(saved)).ModeIndex(), saved);
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << saved;
    }
    // Covers both sides of the range: -1 just below it, 4 and 5 just above, and 7 further out.
    for (int saved : {7, -1, 4, 5}) {
        engine::LogCapture log;
        EXPECT_EQ(Rules::KindFromSaved(saved), NightKind::Keys) << saved;
        EXPECT_EQ(log.CountContaining("saved CurrentNight " + std::to_string(saved) + " is not a night"), 1) << saved;
        // Together with the line before, this shows that the message about the saved night is the
        // only error logged.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << saved;
    }
    // Read from the profile: the saved value stays as it is.
    profile->SetCurrentNight(7);
    // Starts after the value is set, so the count covers just what reading the rules logs.
    engine::LogCapture log;
    EXPECT_EQ(Rules::FromProfile().kind, NightKind::Keys);
    EXPECT_EQ(log.CountContaining("saved CurrentNight 7"), 1);
    EXPECT_EQ(profile->CurrentNight(), 7);
    // The fallback affects the rules returned and isn't written back, neither to the profile in
    // memory nor to the stored value.
    EXPECT_EQ(Saved(eData::CurrentNight), 7);
    profile->SetCurrentNight(3);
    // A valid number set after the bad one is used at once, so the fallback leaves nothing behind.
    EXPECT_EQ(Rules::FromProfile().kind, NightKind::Race);
}

TEST_F(NightRulesTableTest, OtherModesAreNoNightAndEachLevelIsDrawnByItsPoolsNights) {
    // These modes exist but have no night kind, so the lookup returns an empty optional instead of
    // falling back to the key night as a bad saved number does.
    for (ModeGameType mode : {ModeGameType::Night5, ModeGameType::Night6, ModeGameType::Night7, ModeGameType::Night10})
        EXPECT_FALSE(Rules::KindOfMode(mode).has_value()) << engine::EnumName(mode);
    using K = NightKind;
    // Levels 1 and 5 are in the pool {1, 2, 4, 5} shared by three nights, and 9 is in the race's
    // {8, 9}. The kinds come back in the order of their saved numbers.
    EXPECT_EQ(Rules::KindsPlaying(1), (std::vector<K>{K::Keys, K::Tasks, K::Blood}));
    EXPECT_EQ(Rules::KindsPlaying(5), (std::vector<K>{K::Keys, K::Tasks, K::Blood}));
    EXPECT_EQ(Rules::KindsPlaying(9), (std::vector<K>{K::Race}));
    EXPECT_TRUE(Rules::KindsPlaying(3).empty());  // the train levels are drawn by no night
}

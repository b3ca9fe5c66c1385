/*
 * Checks the game's data tables at three levels: the shipped files, the lookups and the handling
 * of damaged files. The ContentFolder tests load from table files, while the plain ones fill the
 * public lists by hand and so need no files. Lookups by key answer a pointer that is null when no
 * row fits, whereas the positional readers ending in At answer a row even for a bad position.
 * Skins, for example, must keep each row in its place, because SkinAt finds it by position alone.
 * LogCapture objects count or search the messages that go with these fallbacks.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ContentFolder.h"
#include "Data/Tables/BossResourceData.h"
#include "Data/Tables/ItemResourceData.h"
#include "Data/Tables/ItemsIngameData.h"
#include "Data/Tables/LevelRedGreenLightData.h"
#include "Data/Tables/MapModeResourceData.h"
#include "Data/Tables/MissionIngameData.h"
#include "Data/Tables/PetResourceData.h"
#include "Data/Tables/SkillInfoData.h"
#include "Data/Tables/SkinResourceData.h"
#include "Data/Tables/StatsCharacter.h"

using namespace GameTool;
using engine::LogCapture;
using engine::LogLevel;

using ShippedTables = ContentFolder;

namespace {
// Rows built field by field, as a table file would give them.
InfoMap MapRow(ModeGameType mode, const char* text = "") {
    // Only the mode and the text are set. The other fields keep the defaults of InfoMap, so a test
    // on these rows should not depend on them.
    InfoMap row;
    row.modeGameType = mode;
    row.ModeText = text;
    return row;
}
SkinResourceInfo Skin(int id, const char* icon) {
    SkinResourceInfo row;
    row.id = id;
    row.icon = icon;
    return row;
}
PetResourceInfo Pet(int id, const char* icon) {
    PetResourceInfo row;
    row.id = id;
    row.icon = icon;
    return row;
}
MissionIngameInfo Mission(MissionIngameName task, const char* name) {
    MissionIngameInfo row;
    row.missionIngameName = task;
    row.name = name;
    return row;
}
ItemResourceInfo Item(ItemResourceType type, const char* name) {
    ItemResourceInfo row;
    row.type = type;
    row.nameItem = name;
    return row;
}
ItemsIngame PictureSet(const char* piece, const char* win) {
    // The list gets exactly one piece, which tells such a row from the empty row of an empty
    // table, whose items have size 0.
    ItemsIngame row;
    row.items = {piece};
    row.iconWin = win;
    return row;
}
LevelRedGreenLightInfo Level(const char* name) {
    LevelRedGreenLightInfo row;
    row.levelName = name;
    return row;
}
}  // namespace

TEST_F(ShippedTables, CoverEveryIdTheGameUses) {
    // One report is handed to eight loads, so a single check of Ok() covers them together.
    ContentReport report;
    auto skins = SkinResourceData::Load(&report);
    auto pets = PetResourceData::Load(&report);
    auto maps = MapModeResourceData::Load(&report);
    auto missions = MissionIngameData::Load(&report);
    auto items = ItemResourceData::Load(&report);
    auto bosses = BossResourceData::Load(&report);
    auto skills = SkillInfoData::Load(&report);
    auto sets = ItemsIngameData::Load(&report);
    // This is an assertion and not an expectation because the checks below index into the lists.
    // The message is evaluated only on failure, so Problems()[0] is read only when there is a
    // problem.
    ASSERT_TRUE(report.Ok()) << report.Problems()[0].Line();

    EXPECT_EQ(skins.listSkinResource.size(), 28u);
    EXPECT_EQ(skins.listSkinBot.size(), 28u);
    EXPECT_EQ(pets.listPetResource.size(), 9u);
    EXPECT_EQ(missions.missionIngameInfo.size(), 20u);
    // Index 19 is the last of the 20 rows. MissionAt takes the mission's enum value as a position,
    // so a row inserted or moved earlier in the file would shift the ones after it, and this check
    // would notice.
    EXPECT_EQ(missions.missionIngameInfo[19].missionIngameName, MissionIngameName::CloseBox);
    EXPECT_EQ(items.listItemResource[2].type, ItemResourceType::Diamond);
    EXPECT_EQ(bosses.listBossResource.size(), 10u);
    EXPECT_EQ(skills.listSkillInfo.size(), 6u);
    // Only a lower bound: sets may be added freely, but the table needs at least one row because
    // SetAt falls back to the first.
    EXPECT_GE(sets.listItemIngame.size(), 1u);

    // Nights 1 to 6 are playable in night order, the rest announced last; only the first is free.
    ASSERT_EQ(maps.ListInfoMap.size(), 10u);
    // Nights count from 0 here: i = 5 is Night6, the last playable one, and i = 6 is the first
    // that is only announced.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(maps.IndexOfMapWithNight(i), i);
        EXPECT_EQ(maps.ListInfoMap[i].isCommingSoon, i >= 6) << i;
        EXPECT_EQ(maps.ListInfoMap[i].isUnlockFree, i == 0) << i;
    }
}

TEST_F(ShippedTables, LookupsByKey) {
    auto maps = MapModeResourceData::Load();
    EXPECT_EQ(maps.GetInfoMap(ModeGameType::Night4)->ModeText, "Room Race");
    // The overload for a number goes by position and the one for a mode searches the rows, so
    // position 5 holds Night6.
    EXPECT_EQ(maps.GetInfoMap(5)->modeGameType, ModeGameType::Night6);
    // Compares the two pointers, so both calls must lead to the same row and not merely to equal
    // ones.
    EXPECT_EQ(maps.GetInfoMapWithNight(2), maps.GetInfoMap(2));

    auto skills = SkillInfoData::Load();
    EXPECT_EQ(skills.GetSkillInfo(SkillNameType::MoreTime)->id, 3);
    EXPECT_EQ(skills.GetSkillInfo(1)->skillName, SkillNameType::BoostSpeed);
    // None is a valid enum value that has no row, so callers must be ready for null even without a
    // bad id.
    EXPECT_EQ(skills.GetSkillInfo(SkillNameType::None), nullptr);

    auto bosses = BossResourceData::Load();
    EXPECT_EQ(bosses.GetBossResourceInfo(BossType::SlowMurka)->fearSkeletonDataAsset, "Monsters/SlowMurka_Fear");
    EXPECT_EQ(bosses.GetBossResourceInfo(BossType::None), nullptr);

    auto missions = MissionIngameData::Load();
    EXPECT_EQ(missions.GetMissionIngameInfo(MissionIngameName::Camera)->name, "Security Camera");
    // The loaded table is a temporary that ends with this expression, so the row is read at once
    // and its pointer is not kept.
    EXPECT_EQ(ItemResourceData::Load().GetItemResourceInfo(ItemResourceType::Coin)->icon, "Icons/Coin");
}

TEST(MapModeResourceData, OutOfRangeIndexesAndNightsAnswerNothing) {
    MapModeResourceData maps;
    maps.ListInfoMap = {MapRow(ModeGameType::Night1), MapRow(ModeGameType::Night2),
                       MapRow(ModeGameType::Night3)};
    // With three rows the valid positions are 0 to 2, so 3 is the first one past the end. INT_MIN
    // and INT_MAX are the extremes a damaged number could reach.
    for (int index : {-1, 3, INT_MIN, INT_MAX}) EXPECT_EQ(maps.GetInfoMap(index), nullptr) << index;
    // Night 3 would be Night4, which has no row here. INT_MAX also covers arithmetic such as night
    // + 1, which would overflow.
    for (int night : {-1, 3, 9, INT_MAX}) {
        EXPECT_EQ(maps.IndexOfMapWithNight(night), -1) << night;
        EXPECT_EQ(maps.GetInfoMapWithNight(night), nullptr) << night;
    }
    // A row outside the list and a null row both give -1, the same answer as an unknown night.
    InfoMap stranger;
    EXPECT_EQ(maps.IndexOfMap(&stranger), -1);
    EXPECT_EQ(maps.IndexOfMap(nullptr), -1);
}

TEST(TableLookups, TwoRowsOfOneKeyAnswerTheFirst) {
    MapModeResourceData maps;
    maps.ListInfoMap = {MapRow(ModeGameType::Night2, "first"),
                       MapRow(ModeGameType::Night2, "second")};
    EXPECT_EQ(maps.GetInfoMap(ModeGameType::Night2)->ModeText, "first");
    // Night 1 means Night2, found at position 0. Using the night directly as a position would give
    // 1, the second row, so this shows that the modes are searched.
    EXPECT_EQ(maps.IndexOfMapWithNight(1), 0);

    PetResourceData pets;
    pets.listPetResource = {Pet(4, "a"), Pet(4, "b")};
    EXPECT_EQ(pets.GetPetResourceInfo(4)->icon, "a");
}

TEST(TableLookups, MissingIdsFromSavesOrRemoteAreLoggedAndAnswerNothing) {
    engine::Log::SetEcho(false);
    SkinResourceData skins;
    skins.listSkinResource = {Skin(0, "b0"), Skin(1, "b1")};
    skins.listSkinBot = {Skin(0, "a0"), Skin(1, "a1"), Skin(2, "a2")};
    // Starts before the first lookup, so the count below takes in the four failing lookups, with
    // one error for each.
    LogCapture log;
    EXPECT_EQ(skins.GetSkinResourceInfo(2), nullptr);  // only a bot skin has id 2
    EXPECT_EQ(PetResourceData{}.GetPetResourceInfo(0), nullptr);
    EXPECT_EQ(MissionIngameData{}.GetMissionIngameInfo(MissionIngameName::Wiring), nullptr);
    EXPECT_EQ(ItemResourceData{}.GetItemResourceInfo(ItemResourceType::Skin), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

// Direct indexing by an id that can come from the remote configuration or a saved file.
TEST(TableLookups, PositionalAccessOutOfRangeAnswersTheFirstRow) {
    engine::Log::SetEcho(false);
    SkinResourceData skins;
    skins.listSkinResource = {Skin(0, "b0"), Skin(1, "b1")};
    // The bot list has a single row, unlike the two of the player list, so a mix-up of the lists
    // would show in the icon.
    skins.listSkinBot = {Skin(0, "a0")};
    PetResourceData pets;
    pets.listPetResource = {Pet(0, "p0"), Pet(1, "p1")};
    MissionIngameData missions;
    // Row 0 has an empty name, which is what the fallback for an unknown mission has to return
    // further down.
    missions.missionIngameInfo = {Mission(MissionIngameName::None, ""),
                                  Mission(MissionIngameName::Wiring, "Fix Wiring")};
    ItemResourceData items;
    items.listItemResource = {Item(ItemResourceType::None, "None"), Item(ItemResourceType::Coin, "Coin")};
    ItemsIngameData sets;
    sets.listItemIngame = {PictureSet("k0", "win0"), PictureSet("k1", "win1")};

    EXPECT_EQ(skins.SkinAt(1).icon, "b1");
    EXPECT_EQ(pets.PetAt(1).icon, "p1");
    EXPECT_EQ(missions.MissionAt(MissionIngameName::Wiring).name, "Fix Wiring");
    EXPECT_EQ(sets.SetAt(1).iconWin, "win1");

    // Created after the valid reads above, so the total below counts the fallbacks alone.
    LogCapture log;
    // For the tables of two rows 2 is the first bad position, and 28 is the first one past the
    // shipped skin lists.
    for (int id : {-1, 2, 28, INT_MAX, INT_MIN}) {
        EXPECT_EQ(skins.SkinAt(id).icon, "b0") << id;
        EXPECT_EQ(skins.BotSkinAt(id).icon, "a0") << id;
        EXPECT_EQ(pets.PetAt(id).icon, "p0") << id;
        EXPECT_EQ(items.ItemAt(id).nameItem, "None") << id;
        EXPECT_EQ(sets.SetAt(id).iconWin, "win0") << id;
    }
    // The cast makes a mission value beyond the table, as a stored number could. The answer is row
    // 0, whose name is empty.
    EXPECT_EQ(missions.MissionAt(static_cast<MissionIngameName>(25)).name, "");
    // Five ids over five tables make 25 errors, and the mission read adds one: 26.
    EXPECT_EQ(log.Count(LogLevel::Error), 26);
    EXPECT_TRUE(log.Contains("Skin id 28 is out of range of tables/skins.json listSkinResource (2 rows)"));

    // An empty table (its file was missing) answers an empty row.
    EXPECT_EQ(SkinResourceData{}.SkinAt(3).icon, "");
    EXPECT_EQ(ItemsIngameData{}.SetAt(0).items.size(), 0u);
}

TEST(LevelRedGreenLightData, OneLevelPerWinThenTheLast) {
    LevelRedGreenLightData data;
    EXPECT_EQ(data.LevelForVictoryCount(0).levelName, "");  // empty table
    data.allLevelInfo = {Level("L1"), Level("L2"), Level("L3")};
    // The win count is used as a position limited to 0 to 2. So 2 wins give L3, 3 wins stay on L3,
    // and -1 is raised to 0 and gives L1.
    const std::pair<int, const char*> cases[] = {{-1, "L1"}, {0, "L1"}, {2, "L3"}, {3, "L3"}, {INT_MAX, "L3"}};
    for (auto [wins, level] : cases) EXPECT_EQ(data.LevelForVictoryCount(wins).levelName, level) << wins;
}

using BrokenTables = ContentFolder;

TEST_F(BrokenTables, BrokenRowsAreReplacedOrSkippedAndMissingFilesLoadEmpty) {
    auto doc = Read("tables/skins.json");
    // Two kinds of damage: row 3 is no object at all, while row 4 is a proper object with one
    // field of the wrong type.
    doc["listSkinResource"][3] = "oops";
    doc["listSkinResource"][4]["icon"] = nullptr;
    Write("tables/skins.json", doc);
    auto monsters = Read("tables/monsters.json");
    // A boss with an unknown type cannot be found by its key, so its row is dropped. The skin rows
    // cannot be dropped this way, since that would shift the ids after them.
    monsters["listBossResource"][1]["bossType"] = "Nobody";
    Write("tables/monsters.json", monsters);
    Remove("tables/pets.json");

    LogCapture log;
    auto skins = SkinResourceData::Load();
    ASSERT_EQ(skins.listSkinResource.size(), 28u);  // positions keep their ids
    // The text "oops" held no id, so the replacement row has to get its 3 from its position.
    EXPECT_EQ(skins.SkinAt(3).id, 3);
    EXPECT_EQ(skins.SkinAt(3).icon, "");
    EXPECT_EQ(skins.SkinAt(4).icon, "");
    // The row after the two damaged ones still holds its own icon, which shows that nothing moved
    // up.
    EXPECT_EQ(skins.SkinAt(5).icon, "Icons/Skin_B5");
    EXPECT_TRUE(log.Contains("tables/skins.json: listSkinResource[3]: expected a row object"));
    EXPECT_TRUE(log.Contains("tables/skins.json: listSkinResource[4].icon: expected a text"));

    auto bosses = BossResourceData::Load();
    // Ten shipped rows less the one with the unknown type. Tessla was in that row and is gone,
    // while Cratey is still found.
    EXPECT_EQ(bosses.listBossResource.size(), 9u);
    EXPECT_EQ(bosses.GetBossResourceInfo(BossType::Tessla), nullptr);
    EXPECT_NE(bosses.GetBossResourceInfo(BossType::Cratey), nullptr);

    auto pets = PetResourceData::Load();
    EXPECT_TRUE(pets.listPetResource.empty());
    // On an empty table the two kinds of access differ: the lookup by id answers null, the
    // positional one a default row.
    EXPECT_EQ(pets.GetPetResourceInfo(0), nullptr);
    EXPECT_EQ(pets.PetAt(0).id, 0);
    EXPECT_TRUE(log.Contains("tables/pets.json: file is missing"));
}

// The crew's stats record: the shipped one reads as authored; a missing file or record, or a bad
// boost, is logged by file and field and keeps the defaults.
TEST_F(BrokenTables, TheStatsRecordReadsAsAuthoredAndFallsBackToItsDefaults) {
    auto stats = StatsCharacter::Load();
    EXPECT_FLOAT_EQ(stats.skillplayer.plusSpeedMove, 3);
    EXPECT_EQ(stats.element, ELEMENT::CONTROL);
    EXPECT_EQ(stats.totalBoxBot, 1);

    // The results are compared with a default object instead of fixed numbers. Only the expected
    // messages spell out the default boost of 3, so they must change along with it.
    const StatsCharacter defaults;
    struct Case {
        const char* name;
        const char* text;  // the file's text; null: no file
        const char* line;
    };
    // Each line is only a part of the message to find. The boosts -4 and 40 both lie outside 0 to
    // 10 and both become the default 3; they are not pulled to the nearest limit, which would give
    // 0 and 10.
    const Case cases[] = {
        {"no file", nullptr, "tables/stats_character.json: file is missing"},
        {"no record", R"({"stats": {}})", "tables/stats_character.json: statsCharacter: missing; the default stats apply"},
        {"not a record", R"({"statsCharacter": [1]})", "statsCharacter: expected a record object; the default stats apply"},
        {"boost not a number", R"({"statsCharacter": {"skillplayer": {"plusSpeedMove": "fast", "plusBoxContainer": 0}}})",
         "statsCharacter.skillplayer.plusSpeedMove: expected a number"},
        {"negative boost", R"({"statsCharacter": {"skillplayer": {"plusSpeedMove": -4, "plusBoxContainer": 0}}})",
         "statsCharacter.skillplayer.plusSpeedMove: must be from 0 to 10; using 3"},
        {"boost through walls", R"({"statsCharacter": {"skillplayer": {"plusSpeedMove": 40, "plusBoxContainer": 0}}})",
         "statsCharacter.skillplayer.plusSpeedMove: must be from 0 to 10; using 3"},
        {"no skills", R"({"statsCharacter": {"speedMove": 8}})", "statsCharacter.skillplayer: missing; the default skills apply"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case replaces or removes the whole file, so nothing of the case before it remains.
        if (c.text) WriteText(StatsCharacter::kFile, c.text);
        else Remove(StatsCharacter::kFile);
        // A new capture for each case matters because the two boosts out of range expect the same
        // line. With a shared one, the second could pass on the message of the first.
        LogCapture log;
        auto broken = StatsCharacter::Load();
        EXPECT_FLOAT_EQ(broken.skillplayer.plusSpeedMove, defaults.skillplayer.plusSpeedMove);
        EXPECT_FLOAT_EQ(broken.speedMove, defaults.speedMove);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
    }
}

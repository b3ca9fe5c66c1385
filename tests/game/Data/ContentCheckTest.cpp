/*
 * Runs the content check over a copy of the shipped files, first untouched and then broken in one
 * way per test, and looks for the printed line that names the file and field. Each test edits the
 * copy before calling RunCheck, which builds a new checker and returns both its exit status and
 * its text. The registry test needs no files: it adds small checkers by name to show how names
 * that one provides are matched with names that another requires.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "ContentFolder.h"
#include "Boot/GameContentCheck.h"
#include "GameTool/Content/ContentCheck.h"

using GameTool::ContentCheck;
using nlohmann::json;

namespace {
// Builds a new checker for each call, so nothing found in an earlier run carries over. The status
// comes back through the reference and the printed report as the result.
std::string RunCheck(int& status) {
    std::ostringstream out;
    status = Boot::GameContentCheck::ForGame().Run(out);
    return out.str();
}
}  // namespace

using ShippedContentCheck = ContentFolder;

TEST_F(ShippedContentCheck, PassesWithNoProblem) {
    int status = -1;
    std::string out = RunCheck(status);
    EXPECT_EQ(status, 0) << out;
    // The number of checks is left out of the search, so adding a check doesn't break the test.
    // The comma and space before the 0 keep a count such as "10 problems" from matching.
    EXPECT_NE(out.find(" checks, 0 problems"), std::string::npos) << out;
}

// One way to break the content, and the line the check must print for it.
struct Breakage {
    // Becomes the last part of the test's name, so it must be unique among the rows and made of
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    const char* file;
    const char* pointer;  // JSON pointer of the field changed; empty: the whole file is replaced
    // Because null stands for removal, a row can't ask for a field to be set to JSON null.
    json value;           // null: the field is removed
    // Looked for anywhere in the output, so it may be part of a line, as in SongUnknown, and
    // further problems caused by the same edit are allowed.
    const char* expected;
};

class BrokenContentCheck : public ContentFolder, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenContentCheck, NamesFileAndField) {
    const Breakage& b = GetParam();
    json doc = Read(b.file);
    json::json_pointer at(b.pointer);
    if (b.value.is_null()) {
        // A value can't erase itself, so the removal goes through its parent. at() throws when
        // that parent path doesn't exist, so a row with an outdated path fails instead of passing
        // unnoticed.
        json& parent = doc.at(at.parent_pointer());
        // An array erases by number, and the pointer holds its last part as text:
        // "/listSkinBot/27" gives "27", then index 27. Later rows would move up by one. An object
        // erases by key.
        if (parent.is_array())
            parent.erase(std::stoul(at.back()));
        else
            parent.erase(at.back());
    } else {
        // An existing field is overwritten and one missing from an object is created. An empty
        // pointer refers to the document itself, so the value replaces it whole.
        doc[at] = b.value;
    }
    Write(b.file, doc);

    int status = -1;
    std::string out = RunCheck(status);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find(b.expected), std::string::npos) << "expected: " << b.expected << "\ngot:\n" << out;
}

// The line expected need not name the field that was edited. MonsterKindUncovered changes row 0 to
// another valid kind, and the complaint is that Wobbo has lost its row. PlayableAfterComingSoon
// marks row 4, and row 5 is reported because it is still playable. Several rows test position: a
// pet with id 7 in row 2 is wrong because the id must equal the row number.
INSTANTIATE_TEST_SUITE_P(
    Rows, BrokenContentCheck,
    ::testing::Values(
        Breakage{"IconNotText", "tables/skins.json", "/listSkinResource/3/icon", 5,
                 "tables/skins.json: listSkinResource[3].icon: expected a text"},
        Breakage{"BotSkinMissing", "tables/skins.json", "/listSkinBot/27", nullptr,
                 "tables/skins.json: listSkinBot: has 27 rows"},
        Breakage{"PetOutOfPlace", "tables/pets.json", "/listPetResource/2/id", 7,
                 "tables/pets.json: listPetResource[2].id: is 7 but row 2 must hold 2"},
        Breakage{"UnknownMonster", "tables/monsters.json", "/listBossResource/0/bossType", "Gobbo",
                 "tables/monsters.json: listBossResource[0].bossType: unknown value 'Gobbo'"},
        Breakage{"MonsterKindUncovered", "tables/monsters.json", "/listBossResource/0/bossType", "Tessla",
                 "tables/monsters.json: listBossResource: has no row for Wobbo"},
        Breakage{"TaskLineMissing", "tables/missions.json", "/missionIngameInfo/5/description", nullptr,
                 "tables/missions.json: missionIngameInfo[5].description: missing"},
        Breakage{"TaskOutOfOrder", "tables/missions.json", "/missionIngameInfo/7/missionIngameName", "UploadFile",
                 "tables/missions.json: missionIngameInfo[7].missionIngameName: is UploadFile but row 7 must hold 7"},
        Breakage{"PlayableAfterComingSoon", "tables/maps.json", "/ListInfoMap/4/isCommingSoon", true,
                 "tables/maps.json: ListInfoMap[5].isCommingSoon: a playable night after a coming-soon one"},
        Breakage{"RowNotObject", "tables/items.json", "/listItemResource/1", "coin",
                 "tables/items.json: listItemResource[1]: expected a row object"},
        Breakage{"PictureSetShort", "tables/item_sets.json", "/listItemIngame/0/items/5", nullptr,
                 "tables/item_sets.json: listItemIngame[0].items: has 5 pictures; the key night needs 6"},
        Breakage{"SkillIconUndrawn", "tables/skills.json", "/listSkillInfo/2/iconOff", "Skills/NoSuchIcon",
                 "tables/skills.json: listSkillInfo[2].iconOff: unknown sprite 'Skills/NoSuchIcon'"},
        Breakage{"SkillIdRepeated", "tables/skills.json", "/listSkillInfo/1/id", 1,
                 "tables/skills.json: listSkillInfo[1].id: 1 repeats row 0"},
        Breakage{"NoPlayTime", "tables/redgreenlight_levels.json", "/allLevelInfo/0/timeMaxPlay", 0,
                 "tables/redgreenlight_levels.json: allLevelInfo[0].timeMaxPlay: must be 1 second or more"},
        Breakage{"BoostNotANumber", "tables/stats_character.json", "/statsCharacter/skillplayer/plusSpeedMove", "fast",
                 "tables/stats_character.json: statsCharacter.skillplayer.plusSpeedMove: expected a number"},
        Breakage{"StatsRecordMissing", "tables/stats_character.json", "/statsCharacter", nullptr,
                 "tables/stats_character.json: statsCharacter: missing; the default stats apply"},
        Breakage{"SongsOutOfOrder", "tables/redgreenlight_levels.json",
                 "/allLevelInfo/0/listConfigTimeAttackNormal/1/endTimeOfTurnChangeSpeedAttack", 5.0,
                 "allLevelInfo[0].listConfigTimeAttackNormal[1].endTimeOfTurnChangeSpeedAttack: must be later"},
        Breakage{"MapsOutOfNightOrder", "tables/maps.json", "/ListInfoMap/5/modeGameType", "Night7",
                 "tables/maps.json: ListInfoMap[5].modeGameType: is Night7 but row 5 must hold 5"},
        Breakage{"SongUnknown", "tables/redgreenlight_levels.json", "/allLevelInfo/0/listConfigTimeAttackNormal/0/soundOfTurn",
                 "Rgl/Song_None", "soundOfTurn: unknown audio clip 'Rgl/Song_None'"}),
    [](const ::testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

using BrokenFileCheck = ContentFolder;

// Three files are broken at once, so the check has to go on after each failure and report them
// together. The last one is valid JSON but has an array at the top, which is a separate complaint
// from text that doesn't parse.
TEST_F(BrokenFileCheck, MissingAndMalformedFilesAreNamed) {
    Remove("tables/pets.json");
    WriteText("tables/maps.json", "{\"ListInfoMap\": [");
    WriteText("tables/items.json", "[1, 2]");
    int status = -1;
    std::string out = RunCheck(status);
    EXPECT_EQ(status, 1);
    EXPECT_NE(out.find("tables/pets.json: file is missing"), std::string::npos) << out;
    EXPECT_NE(out.find("tables/maps.json: not valid JSON"), std::string::npos) << out;
    EXPECT_NE(out.find("tables/items.json: expected a JSON object"), std::string::npos) << out;
}

TEST(ContentCheckRegistry, LaterContentAddsItsCheckerAndReferencesResolveAcrossFiles) {
    ContentCheck check;
    check.Add("sprites", [](GameTool::ContentReport& r) { r.Provide("sprite", "Icons/Coin"); });
    // Three requirements with three outcomes: the coin is provided, the gem is not although its
    // kind is, and the font belongs to a kind that no checker provides, so it is passed over.
    check.Add("screens", [](GameTool::ContentReport& r) {
        r.Require("sprite", "Icons/Coin", "screens/Home.json", "coinIcon");
        r.Require("sprite", "Icons/Gem", "screens/Home.json", "gemIcon");
        r.Require("font", "Bold", "screens/Home.json", "font");  // no checker provides fonts yet
    });
    check.Add("sprites", [](GameTool::ContentReport& r) {  // replaces the first of the name
        r.Provide("sprite", "Icons/Coin");
        r.Provide("sprite", "Icons/Star");
    });
    // The replaced checker keeps its first place in the order and isn't listed twice.
    EXPECT_EQ(check.Names(), (std::vector<std::string>{"sprites", "screens"}));

    std::ostringstream out;
    EXPECT_EQ(check.Run(out), 1);
    // Collect gives the findings as objects, so the test can count them. One problem, the gem,
    // shows that the font was not reported.
    GameTool::ContentReport report = check.Collect();
    // An assertion that stops the test, because the next line reads the first entry.
    ASSERT_EQ(report.Problems().size(), 1u);
    EXPECT_EQ(report.Problems()[0].Line(), "screens/Home.json: gemIcon: unknown sprite 'Icons/Gem'");
}

// Once sprites have a checker, every sprite the tables name must exist.
TEST_F(ShippedContentCheck, TableSpritesAreCheckedAgainstASpriteChecker) {
    ContentCheck check = Boot::GameContentCheck::ForGame();
    // Provides a single sprite, so the tables' other icons have nothing to match. Icons/Diamond in
    // item row 2 is the one looked for by its full line.
    check.Add("sprites.json", [](GameTool::ContentReport& r) { r.Provide("sprite", "Icons/Coin"); });
    GameTool::ContentReport report = check.Collect();
    bool found = false;
    for (const auto& p : report.Problems())
        found |= p.Line() == "tables/items.json: listItemResource[2].icon: unknown sprite 'Icons/Diamond'";
    EXPECT_TRUE(found);
    // The files themselves are unbroken, so a problem of another sort here would mean that adding
    // the checker had disturbed the others.
    for (const auto& p : report.Problems()) EXPECT_NE(p.Line().find("unknown sprite"), std::string::npos) << p.Line();
}

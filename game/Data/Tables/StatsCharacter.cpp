/*
 * Builds the crew's stats from one record, starting with the struct's defaults and overwriting
 * them field by field. Each read passes the current value as its fallback, so the defaults are
 * written down once, in the structs. The nested skills record is read separately, and a problem
 * there leaves the other stats as read.
 */
#include "Data/Tables/StatsCharacter.h"

#include "GameTool/Content/TableReader.h"

namespace GameTool {
namespace {
// A boost beyond this would carry a figure through the level's walls between two physics steps.
constexpr float kMaxPlusSpeedMove = 10;

SkillsPlayer ReadSkills(const TableRow& row) {
    SkillsPlayer skills;
    skills.plusSpeedMove = row.Float("plusSpeedMove", skills.plusSpeedMove);
    skills.plusBoxContainer = row.Float("plusBoxContainer", skills.plusBoxContainer);
    // Both ends are allowed. A value outside is replaced by the default, not clamped: 12 becomes
    // 3, not 10.
    if (skills.plusSpeedMove < 0 || skills.plusSpeedMove > kMaxPlusSpeedMove) {
        // The cast to int makes the message read 3 instead of 3.000000.
        row.Problem("plusSpeedMove", "must be from 0 to 10; using " + std::to_string(int(SkillsPlayer{}.plusSpeedMove)));
        skills.plusSpeedMove = SkillsPlayer{}.plusSpeedMove;
    }
    return skills;
}
}  // namespace

StatsCharacter StatsCharacter::Load(ContentReport* report) {
    StatsCharacter stats;
    TableReader reader(kFile, report);
    if (!reader.Open()) return stats;
    TableRow row(reader, reader.Root().Member("statsCharacter"));
    // A member of the wrong kind and an absent one both end here; Valid only picks the message.
    if (!row.IsObject()) {
        reader.Problem("statsCharacter", row.Valid() ? "expected a record object; the default stats apply"
                                                     : "missing; the default stats apply");
        return stats;
    }
    stats.idCharacter = row.Int("idCharacter", stats.idCharacter);
    stats.element = row.Enum("element", stats.element);
    stats.speedMove = row.Float("speedMove", stats.speedMove);
    stats.totalBoxPlayer = row.Int("totalBoxPlayer", stats.totalBoxPlayer);
    stats.totalBoxBot = row.Int("totalBoxBot", stats.totalBoxBot);
    TableRow skills(reader, row.Member("skillplayer"));
    if (skills.IsObject()) stats.skillplayer = ReadSkills(skills);
    else row.Problem("skillplayer", skills.Valid() ? "expected a record object; the default skills apply"
                                                   : "missing; the default skills apply");
    return stats;
}

}  // namespace GameTool

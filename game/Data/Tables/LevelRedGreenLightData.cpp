/*
 * Loads the red-light levels and the shared song list, then picks a level from a win count. Each
 * level is checked on its own while it is read. Rules that span the table, such as Random levels
 * needing songs, wait until both lists are complete. Problems are reported without dropping a
 * level, so the play order stays that of the file.
 */
#include "Data/Tables/LevelRedGreenLightData.h"

#include <algorithm>

#include "GameTool/Content/TableRules.h"

namespace GameTool {
namespace {
// Serves both as the fallback for timeMaxPlay and as the replacement for a value of zero or less.
constexpr int kDefaultPlaySeconds = 30;

// End times must rise strictly. With ends 10, 20, 20 the entry at index 2 is reported, since 20 is
// not later than 20. The loop starts at 1 because each stretch is compared with the one before, so
// a list of none or one has nothing to compare.
void ExpectStretches(const TableRow& row, const LevelRedGreenLightInfo& level) {
    const auto& stretches = level.listConfigTimeAttackNormal;
    if (level.levelType == LevelTypeRedGreenLight::Normal && stretches.empty())
        row.Problem("listConfigTimeAttackNormal", "a Normal level needs at least one stretch");
    for (size_t i = 1; i < stretches.size(); ++i)
        if (stretches[i].endTimeOfTurnChangeSpeedAttack <= stretches[i - 1].endTimeOfTurnChangeSpeedAttack)
            row.Problem("listConfigTimeAttackNormal[" + std::to_string(i) + "].endTimeOfTurnChangeSpeedAttack",
                        "must be later than the stretch before");
}

LevelRedGreenLightInfo ReadLevel(const TableRow& row) {
    LevelRedGreenLightInfo level;
    level.levelName = row.Text("levelName");
    level.levelType = row.Enum("levelType", LevelTypeRedGreenLight::Normal);
    level.timeMaxPlay = row.Int("timeMaxPlay", kDefaultPlaySeconds);
    for (const TableRow& stretch : row.Rows("listConfigTimeAttackNormal"))
        level.listConfigTimeAttackNormal.push_back(
            {stretch.Float("endTimeOfTurnChangeSpeedAttack"), stretch.Reference("audio clip", "soundOfTurn")});
    // An invalid row is returned as read, without the checks below.
    if (!row.Valid()) return level;
    if (level.timeMaxPlay <= 0) {
        row.Problem("timeMaxPlay", "must be 1 second or more; using " + std::to_string(kDefaultPlaySeconds));
        level.timeMaxPlay = kDefaultPlaySeconds;
    }
    ExpectStretches(row, level);
    return level;
}
}  // namespace

LevelRedGreenLightData LevelRedGreenLightData::Load(ContentReport* report) {
    LevelRedGreenLightData data;
    TableReader reader(kFile, report);
    if (!reader.Open()) return data;
    for (const TableRow& row : reader.Rows("allLevelInfo")) data.allLevelInfo.push_back(ReadLevel(row));
    data.listSoundOfTurnRandom = reader.Texts("listSoundOfTurnRandom");
    // An empty name gets its own message; only a real name is required as an audio clip. The index
    // goes into the field text so that the message points at the entry.
    for (size_t i = 0; i < data.listSoundOfTurnRandom.size(); ++i) {
        std::string field = "listSoundOfTurnRandom[" + std::to_string(i) + "]";
        if (data.listSoundOfTurnRandom[i].empty())
            reader.Problem(field, "needs an audio clip name");
        else
            reader.Require("audio clip", data.listSoundOfTurnRandom[i], field);
    }
    TableRules::ExpectAtLeast(reader, "allLevelInfo", data.allLevelInfo, 1, "the red-light mode");
    // An empty song list is acceptable as long as no level is Random.
    bool anyRandom = std::any_of(data.allLevelInfo.begin(), data.allLevelInfo.end(), [](const auto& level) {
        return level.levelType == LevelTypeRedGreenLight::Random;
    });
    if (anyRandom && data.listSoundOfTurnRandom.empty())
        reader.Problem("listSoundOfTurnRandom", "a Random level needs at least one song");
    return data;
}

const LevelRedGreenLightInfo& LevelRedGreenLightData::LevelForVictoryCount(int victoryCount) const {
    // Static, so the returned reference stays valid after the call.
    static const LevelRedGreenLightInfo empty{};
    // Must come before the clamp: with no levels the upper bound would be -1, below the lower
    // bound 0, which std::clamp does not allow.
    if (allLevelInfo.empty()) return empty;
    // With 5 levels the index runs from 0 to 4: 2 wins give index 2, 7 wins give 4 and -2 gives 0.
    // The signed long long keeps a negative count negative until it is clamped.
    size_t index = std::clamp<long long>(victoryCount, 0, static_cast<long long>(allLevelInfo.size()) - 1);
    return allLevelInfo[index];
}

}  // namespace GameTool

/*
 * Keeps one night's counters as a plain value that JsonFields maps to and from JSON. GameData
 * looks a record up by levelId and creates a zeroed one when none exists.
 */
#pragma once
#include <tuple>

#include "engine/json/JsonCodec.h"

namespace GameTool {

// Per-night statistics, kept in the saved list ListLevelPlayInfoData.
struct LevelPlayInfoData {
    bool levelUnlocked = false;
    int levelId = 0;
    int playCount = 0;
    int victoryCount = 0;
    int loseCount = 0;
    int deadCount = 0;
    int reviveCount = 0;
    int skipCount = 0;
    int score = 0;

    // The serializer builds records empty and fills them from the file.
    LevelPlayInfoData() = default;
    // Eight ints follow the bool, so two swapped arguments still compile; keep to the field order.
    LevelPlayInfoData(bool levelUnlocked, int levelId, int playCount, int victoryCount, int loseCount, int deadCount,
                      int reviveCount, int skipCount, int score)
        : levelUnlocked(levelUnlocked),
          levelId(levelId),
          playCount(playCount),
          victoryCount(victoryCount),
          loseCount(loseCount),
          deadCount(deadCount),
          reviveCount(reviveCount),
          skipCount(skipCount),
          score(score) {}

    // Compares the counters too, so two records of one levelId with different scores are unequal.
    bool operator==(const LevelPlayInfoData&) const = default;

    static constexpr auto JsonFields() {
        using R = LevelPlayInfoData;
        using engine::Field;
        // The quoted names are the keys in the saved JSON; a field not listed here is not stored.
        return std::make_tuple(Field("levelUnlocked", &R::levelUnlocked), Field("levelId", &R::levelId),
                               Field("playCount", &R::playCount), Field("victoryCount", &R::victoryCount),
                               Field("loseCount", &R::loseCount), Field("deadCount", &R::deadCount),
                               Field("reviveCount", &R::reviveCount), Field("skipCount", &R::skipCount),
                               Field("score", &R::score));
    }
};

}  // namespace GameTool

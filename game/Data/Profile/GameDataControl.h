#pragma once

namespace GameTool {

struct GameDataSave;

// Loads and saves every key of the profile record, in key order.
class GameDataControl {
public:
    // Every key into the live profile's record (GameData::Instance()->Data); a key without a file
    // gets its current (default) value written first.
    static void LoadAllData();
    static void SaveAllData();
    // The same on a given record.
    static void LoadAllData(GameDataSave& data);
    static void SaveAllData(const GameDataSave& data);

private:
    // A saved count below 0 is logged and read as 0.
    static void NoNegativeCounts(GameDataSave& data);
};

}  // namespace GameTool

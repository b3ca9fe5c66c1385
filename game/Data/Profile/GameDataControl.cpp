#include "Data/Profile/GameDataControl.h"

#include <type_traits>

#include "Data/Profile/GameData.h"
#include "Data/Profile/GameDataSave.h"
#include "GameTool/Save/SaveUtility.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

namespace GameTool {

void GameDataControl::LoadAllData() {
    if (auto data = GameData::Instance()) LoadAllData(data->Data);
}

void GameDataControl::SaveAllData() {
    if (auto data = GameData::Instance()) SaveAllData(data->Data);
}

void GameDataControl::LoadAllData(GameDataSave& data) {
    // A writer stopped between its temporary file and the rename leaves the temporary behind;
    // the data folder belongs to this process (DataFolder::Lock), so any such file is stale.
    engine::FileIO::RemoveStaleTemporaries(engine::DataFolder::Path());
    long writes = engine::FileIO::WriteCount();
    GameDataSave::ForEachKey(data, [](eData key, auto& field) {
        SaveUtility<std::remove_cvref_t<decltype(field)>>().LoadData(key, field);
    });
    // A first start (or a key new since the last one) wrote default files: they are made durable
    // together, in one sync of the files and the folder, not left to the first pause.
    if (engine::FileIO::WriteCount() != writes) engine::FileIO::SyncTouched();
    NoNegativeCounts(data);
}

void GameDataControl::NoNegativeCounts(GameDataSave& data) {
    // The keys that count something: a damaged or edited file can hold a negative number, which
    // would let a purse below zero buy or a counter never reach its goal.
    const std::pair<eData, int*> counts[] = {
        {eData::Coin, &data.Coin},
        {eData::Diamond, &data.Diamond},
        {eData::VictoryCount, &data.VictoryCount},
        {eData::LoseCount, &data.LoseCount},
        {eData::CountGoBackHome, &data.CountGoBackHome},
        {eData::CountWinShowMoreDiamond, &data.CountWinShowMoreDiamond},
        {eData::CountGamePlay, &data.CountGamePlay},
        {eData::CurrentWinCount, &data.CurrentWinCount},
        {eData::CountRewardLottery, &data.CountRewardLottery},
        {eData::ProgressSkinVictoryCurrentCount, &data.ProgressSkinVictoryCurrentCount},
    };
    for (auto [key, value] : counts) {
        if (*value >= 0) continue;
        engine::Log::Warning("GameData: the saved " + engine::EnumName(key) + " is " + std::to_string(*value) +
                             ", below 0; it is read as 0");
        *value = 0;
    }
}

void GameDataControl::SaveAllData(const GameDataSave& data) {
    GameDataSave::ForEachKey(data, [](eData key, const auto& field) {
        SaveUtility<std::remove_cvref_t<decltype(field)>>().SaveData(key, field);
    });
}

}  // namespace GameTool

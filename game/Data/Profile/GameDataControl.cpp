#include "Data/Profile/GameDataControl.h"

#include <type_traits>

#include "Data/Profile/GameData.h"
#include "Data/Profile/GameDataSave.h"
#include "GameTool/Save/SaveUtility.h"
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
    GameDataSave::ForEachKey(data, [](eData key, auto& field) {
        SaveUtility<std::remove_cvref_t<decltype(field)>>().LoadData(key, field);
    });
}

void GameDataControl::SaveAllData(const GameDataSave& data) {
    GameDataSave::ForEachKey(data, [](eData key, const auto& field) {
        SaveUtility<std::remove_cvref_t<decltype(field)>>().SaveData(key, field);
    });
}

}  // namespace GameTool

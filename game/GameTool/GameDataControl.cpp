/*
 * Moves the profile between memory and storage one field at a time. The calls without arguments
 * take the data of the GameData instance, or do nothing when there is none, and the overloads
 * visit each key with its field.
 */
#include "GameTool/GameDataControl.h"

#include <type_traits>

#include "Data/GameData.h"
#include "Data/GameDataSave.h"
#include "GameTool/SaveUtility.h"

namespace GameTool {

void GameDataControl::LoadAllData() {
    if (auto data = GameData::Instance()) LoadAllData(data->Data);
}

void GameDataControl::SaveAllData() {
    if (auto data = GameData::Instance()) SaveAllData(data->Data);
}

void GameDataControl::LoadAllData(GameDataSave& data) {
    GameDataSave::ForEachKey(data, [](eData key, auto& field) {
        // decltype(field) is a reference, and const as well when saving; stripping both makes
        // loading and saving use the same SaveUtility type for a field.
        SaveUtility<std::remove_cvref_t<decltype(field)>>().LoadData(key, field);
    });
}

void GameDataControl::SaveAllData(const GameDataSave& data) {
    GameDataSave::ForEachKey(data, [](eData key, const auto& field) {
        SaveUtility<std::remove_cvref_t<decltype(field)>>().SaveData(key, field);
    });
}

}  // namespace GameTool

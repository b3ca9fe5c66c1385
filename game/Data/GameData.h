#pragma once
#include "Data/GameDataSave.h"
#include "GameTool/SingletonComponent.h"
#include "GameTool/SaveUtility.h"
#include "GameTool/eData.h"

namespace GameTool {

// The player profile: owns the saved record and loads every key when it is created. It lives
// under the persistent root of the start-up scene.
class GameData : public SingletonComponent<GameData> {
public:
    GameDataSave Data;

    void LoadAllData();
    void OnAllDataLoaded();

    template <class T>
    void SaveData(eData key, const T& value) {
        SaveUtility<T>().SaveData(key, value);
    }
    template <class T>
    void LoadData(eData key, T& value) {
        SaveUtility<T>().LoadData(key, value);
    }

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace GameTool

/*
 * Holds the saved profile for as long as its object lives: Awake loads the record and publishes it
 * as a section of the state dump, and OnDestroy takes the section away again.
 */
#include "Data/GameData.h"

#include "GameTool/GameDataControl.h"
#include "engine/core/Log.h"
#include "engine/core/StateDump.h"
#include "engine/json/JsonCodec.h"

namespace GameTool {
namespace {
constexpr const char* kDumpSection = "profile";

// The live profile values by key name, for --dump-state.
nlohmann::ordered_json ProfileJson(const GameDataSave& data) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    GameDataSave::ForEachKey(data, [&](eData key, const auto& field) {
        out[engine::EnumName(key)] = engine::JsonCodec::Write(field);
    });
    return out;
}
}  // namespace

void GameData::Awake() {
    SingletonComponent<GameData>::Awake();
    if (IsDuplicate()) return;
    LoadAllData();
    // The dump function holds a Ref and tests it at each call, so it writes null once the object
    // is gone.
    engine::Ref<GameData> self(this);
    engine::StateDump::AddSection(kDumpSection, [self] {
        return self ? ProfileJson(self->Data) : nlohmann::ordered_json(nullptr);
    });
}

void GameData::OnDestroy() {
    // A duplicate never added the section, so it must not remove the live instance's.
    if (!IsDuplicate()) engine::StateDump::RemoveSection(kDumpSection);
}

void GameData::LoadAllData() {
    Data = GameDataSave();
    GameDataControl::LoadAllData();
    OnAllDataLoaded();
}

void GameData::OnAllDataLoaded() { engine::Log::Info("All Data Loaded!!!"); }

}  // namespace GameTool

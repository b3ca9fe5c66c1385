// Cost of the save store: one small key, one 50-record list key, and loading every key at start.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Data/GameDataSave.h"
#include "GameTool/GameDataControl.h"
#include "GameTool/SaveUtility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace GameTool;

namespace {
// A private data folder for the run, removed at the end.
class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "nc-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        engine::Application::SetSetting("data-dir", path_);
        engine::Application::SetSetting("device-id", "bench-device-0123456789");
        engine::Log::SetEcho(false);
    }
    ~BenchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    std::string path_;
};

BenchFolder& Folder() {
    static BenchFolder folder;
    return folder;
}

void BM_SaveIntKey(benchmark::State& state) {
    Folder();
    int coin = 0;
    for (auto _ : state) benchmark::DoNotOptimize(SaveUtility<int>().SaveData(eData::Coin, ++coin));
}
BENCHMARK(BM_SaveIntKey);

void BM_SaveListKey(benchmark::State& state) {
    Folder();
    RecordList<LevelPlayInfoData> stats;
    for (int i = 0; i < 50; ++i) stats.push_back(std::make_shared<LevelPlayInfoData>(true, i, 12, 5, 7, 1, 2, 0, 1000 + i));
    for (auto _ : state) {
        ++stats[0]->playCount;
        benchmark::DoNotOptimize(SaveUtility<RecordList<LevelPlayInfoData>>().SaveData(eData::ListLevelPlayInfoData, stats));
    }
}
BENCHMARK(BM_SaveListKey);

// A later start: every key file exists and is read, descrambled and parsed.
void BM_LoadAllKeys(benchmark::State& state) {
    Folder();
    GameDataSave saved;
    for (int i = 0; i < 10; ++i) saved.ListLevelPlayInfoData.push_back(std::make_shared<LevelPlayInfoData>(true, i, 3, 1, 2, 0, 0, 0, 0));
    GameDataControl::SaveAllData(saved);
    for (auto _ : state) {
        GameDataSave data;
        GameDataControl::LoadAllData(data);
        benchmark::DoNotOptimize(data.Coin);
    }
}
BENCHMARK(BM_LoadAllKeys);
}  // namespace

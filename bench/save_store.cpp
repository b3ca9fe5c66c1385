// Cost of the save store: one small key beside a raw write-and-rename of the same bytes, one
// 50-record list key, loading every key at start, the first start on an empty folder (every
// default written, read back and made durable) beside raw writes of as many files with one sync
// at the end, and the sync at pause.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/Profile/GameDataSave.h"
#include "Data/Profile/GameDataControl.h"
#include "GameTool/Save/SaveUtility.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"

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

// The floor under a key save: the same scrambled bytes written to a temporary file of the same
// folder and renamed over the same key file, with nothing else around it.
void BM_RawSaveIntKey(benchmark::State& state) {
    Folder();
    const std::string path = SaveFile::Path(eData::Coin);
    const std::string temp = path + ".raw.tmp";
    int coin = 0;
    for (auto _ : state) {
        auto bytes = SaveUtility<int>::ToByte("{\"value\":" + std::to_string(++coin) + "}");
        int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        bool ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        ok = ::close(fd) == 0 && ok;
        ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_RawSaveIntKey);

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

// The key files of the folder removed, so the next load is a first start.
void RemoveKeyFiles() {
    for (const std::string& name : engine::FileIO::ListFiles(engine::DataFolder::Path()))
        if (name.ends_with(SaveFile::kExtension)) engine::FileIO::Delete(engine::DataFolder::File(name));
}

void BM_FirstStart(benchmark::State& state) {
    Folder();
    for (auto _ : state) {
        state.PauseTiming();
        RemoveKeyFiles();
        engine::FileIO::SyncTouched();
        state.ResumeTiming();
        GameDataSave data;
        GameDataControl::LoadAllData(data);
        benchmark::DoNotOptimize(data.Coin);
    }
    state.counters["pendingSyncs"] = double(engine::FileIO::PendingSyncCount());
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMicrosecond);

// The floor under a first start: as many small files written and renamed raw, then each file
// and the folder flushed once.
void BM_RawFirstStart(benchmark::State& state) {
    Folder();
    std::vector<std::string> paths;
    GameDataSave defaults;
    GameDataSave::ForEachKey(defaults, [&](eData key, const auto&) { paths.push_back(SaveFile::Path(key) + ".raw"); });
    auto bytes = SaveUtility<int>::ToByte("{\"value\":0}");
    auto flush = [](const std::string& path, int flags) {
        int fd = ::open(path.c_str(), flags | O_CLOEXEC);
        bool ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        return ok;
    };
    for (auto _ : state) {
        bool ok = true;
        for (const std::string& path : paths) {
            std::string temp = path + ".tmp";
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            ok = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && ok;
            ok = ::close(fd) == 0 && ok;
            ok = ::rename(temp.c_str(), path.c_str()) == 0 && ok;
        }
        for (const std::string& path : paths) ok = flush(path, O_RDONLY) && ok;
        ok = flush(engine::DataFolder::Path(), O_RDONLY | O_DIRECTORY) && ok;
        benchmark::DoNotOptimize(ok);
    }
    for (const std::string& path : paths) engine::FileIO::Delete(path);
}
BENCHMARK(BM_RawFirstStart)->Unit(benchmark::kMicrosecond);

// What the pause costs after a typical burst of key saves.
void BM_SyncAfterTenSaves(benchmark::State& state) {
    Folder();
    int coin = 0;
    for (auto _ : state) {
        // Ten int keys in a row: CurrentLevel .. CurrentLevelRunMode.
        for (int i = 0; i < 10; ++i)
            SaveUtility<int>().SaveData(static_cast<eData>(static_cast<int>(eData::CurrentLevel) + i), ++coin);
        benchmark::DoNotOptimize(engine::FileIO::SyncTouched());
    }
}
BENCHMARK(BM_SyncAfterTenSaves);
}  // namespace

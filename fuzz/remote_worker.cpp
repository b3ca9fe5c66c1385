// The remote configuration as the game reads it: the input as the fetched source file, fetched,
// activated and parsed into every record on the service's worker thread (whose stack is the one a
// deep record would overflow), each record held to its ranges.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzSupport.h"
#include "Services/RemoteRecords.h"
#include "engine/services/RemoteConfigService.h"

using Tollvar::FirebaseService::RemoteRecords;
namespace fs = std::filesystem;

namespace {
struct Setup {
    fs::path source;
    std::unique_ptr<RemoteRecords> records;
    ~Setup() {
        std::error_code ec;
        fs::remove(source, ec);
    }
};

Setup& S() {
    static Setup s;
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    auto& s = S();
    s.source = fs::temp_directory_path() / ("nc-fuzz-remote-" + std::to_string(getpid()) + ".json");
    s.records = RemoteRecords::FromContent("remote_defaults.json");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& s = S();
    {
        std::ofstream out(s.source, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::RemoteConfigService service(s.source.string());
    RemoteRecords* records = s.records.get();
    engine::RemoteConfigService* remote = &service;
    service.SetDefaultsAsync(records->DefaultTexts(), [] {});
    service.FetchAsync(0, [remote, records](const engine::RemoteConfigService::FetchOutcome&) {
        remote->ActivateAsync([remote, records](bool) {
            records->ForEach([&](auto& slot) {
                std::string problem;
                slot.Apply(remote->GetString(slot.Key()), problem);
            });
        });
    });
    service.WaitIdle();
    (void)records->LiveJson().dump();
    return 0;
}

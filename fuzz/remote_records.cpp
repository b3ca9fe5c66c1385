// The remote-configuration records: the input as the defaults file and as each record's value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "Services/RemoteRecords.h"

using Tollvar::FirebaseService::RemoteRecords;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text = fuzz::Text(data, size);
    auto records = RemoteRecords::FromText(text, "fuzz");
    if (!records) return 0;
    records->ForEach([&](auto& slot) {
        std::string problem;
        slot.Apply(text, problem);
        (void)slot.LiveJson();
    });
    (void)records->LiveJson().dump();
    return 0;
}

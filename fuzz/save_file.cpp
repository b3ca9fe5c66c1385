// The save-file decoder: the input is a key file's plain text; it is scrambled as the store would
// write it, decoded, and read as the value of every key type of the profile. What reads writes
// again and reads back as the same value.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "Data/Profile/GameDataSave.h"
#include "FuzzSupport.h"
#include "GameTool/Save/SaveUtility.h"
#include "engine/core/Application.h"

using namespace GameTool;

namespace {
std::string_view View(const SaveFile::Bytes& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    engine::Application::SetSetting("device-id", "fuzz-device-0123456789");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveFile::Bytes bytes(data, data + size);
    auto read = SaveFile::Decode(View(SaveFile::Scramble(bytes)));
    if (read.status != SaveFile::ReadStatus::Ok) return 0;
    GameDataSave record;
    GameDataSave::ForEachKey(record, [&](eData, auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        std::string problem;
        if (!SaveUtility<T>::DecodeJson(read.json, field, problem)) return;
        auto text = engine::JsonCodec::Dump(engine::JsonCodec::Write(SaveUtility<T>{field}));
        SaveFile::Bytes again(text.begin(), text.end());
        T back{};
        if (!SaveUtility<T>::DecodeFile(View(SaveFile::Scramble(again)), back, problem)) __builtin_trap();
        if (engine::JsonCodec::Write(back) != engine::JsonCodec::Write(field)) __builtin_trap();
    });
    return 0;
}

/*
 * Maps a save key to a file and moves JSON records in and out of it. Writing goes from record to
 * compact text to scrambled bytes to an atomic file write; reading checks the kind and size of the
 * entry first and then undoes those steps in Decode. File names and contents both depend on
 * DeviceKey, so the same identifier must be returned for a file to be found and opened again. Read
 * only reports damage; the caller decides whether to call Quarantine.
 */
#include "engine/json/BoundedJson.h"
#include "GameTool/Save/SaveFile.h"
#include "GameTool/Screens/ToastMgr.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileIO.h"
#include "engine/text/Utf8.h"

namespace GameTool {
namespace {
// The reset hook clears only the key. The flag stays set, so later calls do not add the hook
// again.
struct KeyCache {
    std::string key;
    bool hookAdded = false;
};

KeyCache& Cache() {
    static KeyCache cache;
    return cache;
}

SaveFile::Bytes ToBytes(std::string_view text) { return SaveFile::Bytes(text.begin(), text.end()); }
std::string ToText(const SaveFile::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

std::string KeyName(eData key) { return engine::EnumName(key); }
}  // namespace

// The reference points at the cached string itself, which a reset empties in place, so take a copy
// if the value must outlast one.
const std::string& SaveFile::DeviceKey() {
    auto& cache = Cache();
    if (!cache.hookAdded) {
        cache.hookAdded = true;
        engine::Application::AddResetHook([] { Cache().key.clear(); });
    }
    if (cache.key.empty()) cache.key = engine::DeviceInfo::UniqueIdentifier();
    return cache.key;
}

SaveFile::Bytes& SaveFile::Scramble(Bytes& data) {
    const std::string& key = DeviceKey();
    const size_t k = key.size();
    // With the key "AB" (0x41, 0x42), the bytes 01 02 03 become 40 40 42; the third byte wraps
    // round to 'A'.
    for (size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<uint8_t>(key[i % k]);
    return data;
}

std::string SaveFile::DecimalText(const Bytes& bytes) {
    std::string text;
    // A byte has at most three decimal digits, so this space is enough.
    text.reserve(bytes.size() * 3);
    for (uint8_t b : bytes) text += std::to_string(b);
    return text;
}

// With the key "AB", a name "Co" scrambles to the bytes 2 and 45 and gives "245.dat".
std::string SaveFile::FileName(eData key) {
    Bytes name = ToBytes(KeyName(key));
    return DecimalText(Scramble(name)) + kExtension;
}

std::string SaveFile::Path(eData key) { return engine::DataFolder::File(FileName(key)); }

bool SaveFile::Write(eData key, const Json& record) {
    std::string path = Path(key);
    try {
        Bytes bytes = ToBytes(engine::JsonCodec::Dump(record));
        std::string error;
        // Scrambling works in place, but on a local copy, so the caller's record is unchanged. A
        // reported write error and a thrown exception both end at the toast below.
        if (engine::FileIO::WriteAtomic(path, ToText(Scramble(bytes)), &error)) return true;
        engine::Log::Error("Save key " + KeyName(key) + " cannot be written to " + path + ": " + error);
    } catch (const std::exception& e) {
        engine::Log::Error("Save key " + KeyName(key) + " cannot be written to " + path + ": " + e.what());
    }
    ToastSaveFailure();
    return false;
}

void SaveFile::ToastSaveFailure() {
    // Saving can happen before the toast manager exists; the failure is then only logged.
    if (ToastMgr::IsInstanceValid()) ToastMgr::Instance()->ShowOnce("save failed", kSaveFailedToast);
}

SaveFile::ReadResult SaveFile::Read(eData key) {
    ReadResult result;
    std::string path = Path(key);
    auto kind = engine::FileIO::Kind(path);
    if (kind == engine::FileIO::EntryKind::Missing) return result;
    // Set early so that the returns below report Bad; only Decode can raise the status to Ok.
    result.status = ReadStatus::Bad;
    if (kind != engine::FileIO::EntryKind::Regular) {
        result.problem = std::string("is not a regular file but ") + engine::FileIO::KindName(kind);
        return result;
    }
    std::string error;
    auto content = engine::FileIO::ReadAll(path, &error, kMaxFileBytes);
    if (!content) {
        result.problem = "cannot be read (" + error + ")";
        return result;
    }
    return Decode(*content);
}

SaveFile::ReadResult SaveFile::Decode(std::string_view fileBytes) {
    ReadResult result;
    result.status = ReadStatus::Bad;
    // A copy is needed because Scramble overwrites its argument and the input is a read-only view.
    Bytes bytes = ToBytes(fileBytes);
    std::string text = ToText(Scramble(bytes));
    if (!engine::Utf8::IsValid(text)) {
        result.problem = "does not descramble to UTF-8 text";
        return result;
    }
    try {
        result.json = engine::BoundedJson::Parse(text);
    } catch (const std::exception& e) {
        result.problem = std::string("is not valid JSON (") + e.what() + ")";
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

// The result tells the caller whether the path is free: SaveUtility writes a replacement only
// after true, so a damaged file that could not be moved is not overwritten.
bool SaveFile::Quarantine(eData key, const std::string& problem) {
    std::string error;
    std::string head = "Save key " + KeyName(key) + ": the file " + FileName(key) + " " + problem;
    if (auto moved = engine::FileIO::MoveAside(Path(key), kBadSuffix, &error)) {
        // Keeps the part after the last slash. With no slash, rfind gives npos, and adding 1 wraps
        // to 0, which keeps the whole name.
        std::string name = moved->substr(moved->rfind('/') + 1);
        engine::Log::Error(head + "; it was moved to " + name + " and the key keeps its current value");
        return true;
    }
    engine::Log::Error(head + " and cannot be moved aside (" + error +
                       "); it stays untouched and the key keeps its current value");
    return false;
}

}  // namespace GameTool
